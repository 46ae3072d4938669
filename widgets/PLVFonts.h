#pragma once

#include <QString>
#include <QStringList>

// Fonts the program draws with that a Linux system does not offer under their Windows names.
// GUI thread only; call after the application object exists.
class PLVFonts
{
public:
    PLVFonts() = delete;

    // Makes the symbol fonts Wingdings, Webdings and Symbol known to the program: Debian ships
    // them with Wine, in a folder that fontconfig does not scan. Families the system already
    // has are left alone, and later calls do nothing more. Returns how many font files were
    // added by this call.
    static int registerApplicationFonts();

    // Whether text in family is shown as intended: the system has the family, or it shows a
    // metric twin in its place (Liberation Sans for Arial, ...).
    static bool isFamilyAvailable(const QString& family);
    // The families of the list that are not available, in list order.
    static QStringList missingFamilies(const QStringList& families);
};
