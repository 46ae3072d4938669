#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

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

    // Wingdings on Linux (Wine's font) lacks most of the characters the program draws with it;
    // those are then drawn from one table of DejaVu Sans equivalents, never left blank.
    static const char* const WingdingsFamily;
    static const char* const StandInFamily;
    // The DejaVu Sans equivalent of a Wingdings character (0x20 to 0xFF, or its private-use
    // form 0xF020 to 0xF0FF); 0 when the table has none.
    static uint wingdingsStandIn(uint code);
    // Whether the Wingdings at hand draws every character of the stand-in table.
    static bool isWingdingsComplete();

    // A character as it is drawn: in its own family, or for Wingdings without all its
    // characters the stand-in in the stand-in family.
    struct Glyph
    {
        QString family;
        QString text;
    };
    static Glyph glyph(const QString& family, uint code);

    // Whether every one of the characters of family can be drawn here: by the family itself,
    // by the stand-in table (Wingdings) or by the stand-in family, from which Qt takes what
    // an ordinary font lacks.
    static bool canDrawCharacters(const QString& family, const QVector<uint>& characters);
    // The families of the list that are not available, in list order.
    static QStringList missingFamilies(const QStringList& families);
    // The warning the plan editor and the photo editor show when they open and fonts are
    // missing; nothing when missing is empty.
    static void warnAboutMissingFamilies(QWidget* parent, const QStringList& missing);
};
