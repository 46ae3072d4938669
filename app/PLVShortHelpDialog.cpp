/*
 * Builds a modal window that shows a long plain text above a close button and fills it with one of
 * two import guides. A public show function passes size, title, icon and text to showGuide, which
 * creates the dialog on the stack, overrides the constructor's defaults and blocks until the user
 * closes it. No state outlives a call: the text is fetched through tr() each time, so it follows
 * the translators installed at that moment.
 */
#include "PLVShortHelpDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

// The explicit flags replace Qt's default set for dialogs, so only the title bar and its close
// button are asked for.
PLVShortHelpDialog::PLVShortHelpDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    m_closeButton = new QPushButton(tr("Schließen"), this);
    m_textView = new QTextEdit(this);
    m_textView->setReadOnly(true);
    m_textView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Defaults that a caller may change. showGuide replaces only the minimum, so the cap of 1000
    // by 1000 still bounds the text area of a guide.
    m_textView->setMinimumSize(400, 400);
    m_textView->setMaximumSize(1000, 1000);
    // font() and palette() return copies, so each change takes effect only through the matching
    // setter call.
    QFont font = m_textView->font();
    font.setPointSizeF(9.0);
    m_textView->setFont(font);
    QPalette palette = m_textView->palette();
    // Base is the role a text edit paints its background with; setting it for all colour groups
    // keeps the same light grey when the window is inactive.
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(229, 229, 233, 255)));
    m_textView->setPalette(palette);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_textView, 0, 0);
    // Two equal spacers keep the button centred.
    auto* buttonRow = new QHBoxLayout;
    // Under the Minimum policy the 200 pixels are a lower bound and the spacer may grow. The row
    // therefore needs at least 400 pixels plus the button.
    buttonRow->addItem(new QSpacerItem(200, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttonRow->addWidget(m_closeButton);
    buttonRow->addItem(new QSpacerItem(200, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addLayout(buttonRow, 1, 0);

    connect(m_closeButton, &QPushButton::clicked, this, &PLVShortHelpDialog::closeClicked);
}

// Ends the exec() loop in showGuide, which ignores the result, so this button and the title bar's
// close button have the same effect there.
void PLVShortHelpDialog::closeClicked()
{
    accept();
}

void PLVShortHelpDialog::showGuide(QWidget* parent, const QSize& minimumTextSize,
                                   const QString& title, const QString& icon,
                                   const QString& text)
{
    PLVShortHelpDialog dialog(parent);
    dialog.m_textView->setMinimumSize(minimumTextSize);
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(QIcon(icon));
    // Plain text keeps the line breaks and the leading spaces that indent the numbered steps; as
    // HTML they would collapse.
    dialog.m_textView->setPlainText(text);
    // Every setting has to be made before this call, since it returns only after the window is
    // closed and the dialog is destroyed right afterwards.
    dialog.exec();
}

void PLVShortHelpDialog::showVelbrinImportGuide(QWidget* parent)
{
    showGuide(parent, QSize(600, 465), tr("Anleitung für den Datenimport aus einem Velbrin"),
              QStringLiteral(":/PLVMainWindow/Resources/icon-datenimport-update-import.ico"),
              velbrinImportGuideText());
}

void PLVShortHelpDialog::showMobileImportGuide(QWidget* parent)
{
    showGuide(parent, QSize(650, 570), tr("Anleitung für den Datenimport von einem Mobilgerät"),
              QStringLiteral(":/PLVMainWindow/Resources/icon-app-import.ico"),
              mobileImportGuideText());
}

// All the literals join into one source string and so into one translation entry. Changing a
// single character, even a trailing space, makes the lookup miss until the translation files are
// updated, and the whole guide then appears in German.
QString PLVShortHelpDialog::velbrinImportGuideText()
{
    return tr(
        "Datenimport aus dem Velbrin für PC und Mac\n"
        "\n"
        "Beim Datenimport in den Plenvo dient das Velbrin als Datenquelle. Mängel, Mängelfotos und Firmen werden aus dem Velbrin in den Plenvo importiert. Es werden jedoch keine Daten in das Velbrin zurückexportiert.\n"
        "\n"
        "Voraussetzungen:\n"
        "\n"
        " 1. Erstellen Sie ein Velbrin, mit dem Sie die Mängel erfassen.\n"
        "     Achten Sie darauf, dass Sie Mängelfotos einem Mangel zuordnen, da sie sonst nicht \n"
        "     in den Plenvo importiert werden.\n"
        "\n"
        " 2. Sie können das Velbrin mit einem Mobilgerät synchronisieren, um Mängel auf der Baustelle\n"
        "     einfacher erfassen zu können.\n"
        "\n"
        " 3. Erstellen Sie dann ein Plenvo Projekt und speichern Sie es.\n"
        "\n"
        "Datenimport aus dem Velbrin:\n"
        "\n"
        "  1. Wählen Sie im Menü \"Datenimport\" den Menüpunkt \"Mängel und Firmen aus einem Velbrin\n"
        "      importieren\".\n"
        "\n"
        "  2. Wählen Sie im Dateidialog die Velbrin-Datei, aus der Sie die Daten importieren wollen.\n"
        "      Das Velbrin wird dauerhaft mit dem Plenvo Projekt verbunden.\n"
        "\n"
        "  3. In der folgenden Meldung können Sie den automatischen Import einschalten. \n"
        "      In diesem Fall wird der Import bei jedem Öffnen des Projekts gestartet.\n"
        "\n"
        "  4. Die Mängel, Mängelfotos und Firmen werden aus dem Velbrin in den Plenvo importiert.\n"
        "\n"
        "  5. Speichern Sie das Projekt.\n");
}

// Line breaks and the spaces before continuation lines are set by hand, so a longer line needs a
// look at the 650 pixel minimum width in showMobileImportGuide. The steps quote menu entries by
// name and have to follow when those are renamed.
QString PLVShortHelpDialog::mobileImportGuideText()
{
    return tr(
        "Datenimport von einem Mobilgerät\n"
        "\n"
        "Sie können Mängel, Mängelfotos und Firmen mit einem Smartphone oder Tablet erfassen und in den Plenvo importieren.\n"
        "\n"
        "Nutzen Sie diese Funktion bitte nur, wenn Sie KEIN Velbrin führen möchten.\n"
        "\n"
        "Smartphone / Tablet\n"
        "\n"
        " 1. Installieren Sie die kostenlose Zorvane Velbrin App aus dem Play Store (Android)\n"
        "     oder dem AppStore (iOS) auf Ihrem Mobilgerät.\n"
        "\n"
        " 2. Starten Sie die App und legen Sie ein Velbrin an.\n"
        "\n"
        " 3. Tippen Sie auf das Seitenmenü, auf \"Velbrins\" und auf das Zahnrad neben dem neuen Velbrin.\n"
        "     Wählen Sie den Import-Export-Modus (nur Android).\n"
        "\n"
        " 4. Bauberichte\n"
        "     Legen Sie für jede Baubegehung einen neuen Baubericht an, da das Berichtsdatum als Erfassungsdatum \n"
        "     der Mängel verwendet wird.\n"
        "\n"
        " 5. Mängel erfassen\n"
        "     Tippen Sie auf das Seitenmenü, auf \"Bauberichte\" und im Baubericht auf \"Mängel\".\n"
        "     Erfassen Sie Mängel und dazugehörige Daten.\n"
        "     Auch Firmendaten können an dieser Stelle erfasst und zugeordnet werden.\n"
        "\n"
        " 6. Mangel-Fotos erfassen und einem Mangel zuordnen\n"
        "     Achten Sie darauf, dass Sie Mängelfotos einem Mangel zuordnen, da sie sonst nicht in den\n"
        "     Plenvo importiert werden!\n"
        "     Tippen Sie auf das Kamerasymbol, nehmen Sie das Foto auf und öffnen Sie dieses nach dem Speichern\n"
        "     durch Antippen. Im Feld \"Mängelbeschreibung\" können Sie entweder durch Eingabe eines Textes einen\n"
        "     neuen Mangel erfassen, dem das Foto dann zugeordnet wird, oder durch Antippen des Pfeils einen\n"
        "     bereits vorhandenen Mangel für die Zuordnung auswählen.\n"
        "\n"
        " 7. Daten exportieren\n"
        "     Klicken Sie in der App auf das Seitenmenü und dann auf \"Synchronisation\".\n"
        "     Wählen Sie die gewünschte Synchronisationsmethode und übertragen Sie die Datei\n"
        "     an den Computer.\n"
        "\n"
        "Mängel in den Plenvo importieren\n"
        "\n"
        " 1. Wählen Sie im Menü \"Datenimport\" den Menüpunkt \"Mängel und Firmen aus der Zorvane App importieren\".\n"
        "\n"
        " 2. Klicken Sie auf \"Datei importieren\".\n"
        "\n"
        " 3. Wählen Sie im Dateidialog die Velbrin-Datei (.vb2), die Sie mit der Velbrin App exportiert haben.\n"
        "\n"
        " 4. Speichern Sie das Projekt.\n");
}
