/*
 * Builds one of three fixed-size dialogs from the state of a check and carries out what its
 * buttons do. The constructor measures the font, creates the check box and then calls the build
 * function for the kind, which lays out the controls and sets the default button. The click
 * handlers store the user's choice before they close the dialog, reading the caller's state
 * through a reference at that moment.
 */
#include "PLVUpdateResultDialog.h"

#include "PLVUpdatePages.h"
#include "VCTextFiles.h"
#include "VCTexts.h"
#include "VCUpdateCheck.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace {

// The 8-bit texts of the checker's files as the dialogs show them.
QString displayText(const QString& text)
{
    // replace() changes its string in place, hence the copy of the const argument.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}

PLVUpdateResultDialog::PLVUpdateResultDialog(Kind kind, const VCRunState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_kind(kind), m_state(state)
{
    setWindowTitle(QStringLiteral("Zorvane Update"));
    setModal(true);
    // Dialog units as the system derives them from the dialog's font.
    const QFontMetrics metrics(font());
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it: an advance of 338 gives 13, then 14 / 2 = 7.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    m_baseY = metrics.height();

    // Has to exist before the switch, because every build function places it.
    m_cbDontShow = new QCheckBox(dontShowAgainText(state.language), this);
    m_cbDontShow->setObjectName(QStringLiteral("cbDontShow"));
    switch (kind) {
    case Updates:
        buildUpdates();
        break;
    case Failure:
        buildFailure();
        break;
    case UpToDate:
        buildUpToDate();
        break;
    }
    // A hidden box stays unticked, so in manual mode storeKnownVersions() writes nothing.
    m_cbDontShow->setVisible(state.automaticMode);
    // Relies on the build function having set the button; all three do.
    m_pbDefault->setDefault(true);
    m_pbDefault->setFocus();
}

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
// Multiplying first keeps the fraction until the end: with bases 6 and 13, a 50 by 14 button
// becomes 75 by 22 pixels.
void PLVUpdateResultDialog::place(QWidget* control, int x, int y, int width, int height)
{
    control->setGeometry(x * m_baseX / 4, y * m_baseY / 8, width * m_baseX / 4,
                         height * m_baseY / 8);
}

QPushButton* PLVUpdateResultDialog::addButton(const char* objectName, const QString& text, int x,
                                              int y, int width)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    // Buttons in a QDialog are auto-default from the start, so Enter would press whichever has the
    // focus. Switched off, only the one made default explicitly answers it.
    button->setAutoDefault(false);
    place(button, x, y, width, 14);
    return button;
}

QTextEdit* PLVUpdateResultDialog::addTextField(const char* objectName, const QString& text,
                                               bool border)
{
    auto* field = new QTextEdit(this);
    field->setObjectName(QLatin1String(objectName));
    field->setReadOnly(true);
    field->setAcceptRichText(false);
    // Set as plain text, so any markup in the text is shown as typed and not interpreted.
    field->setPlainText(displayText(text));
    if (!border) {
        // A borderless read-only field reads as text on the dialog itself.
        field->setFrameShape(QFrame::NoFrame);
        field->viewport()->setAutoFillBackground(false);
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return field;
}

void PLVUpdateResultDialog::buildUpdates()
{
    setFixedSize(273 * m_baseX / 4, 170 * m_baseY / 8);
    m_pbDefault = addButton("pbUpdate", QStringLiteral("&Update..."), 7, 149, 225);
    QPushButton* pbCancel = addButton("pbCancel", QStringLiteral("&Cancel"), 235, 149, 30);
    place(m_cbDontShow, 7, 125, 260, 16);
    auto* label = new QLabel(QStringLiteral("Updates:"), this);
    label->setObjectName(QStringLiteral("lblUpdates"));
    place(label, 7, 7, 259, 16);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(addTextField("teText", QString::fromLatin1(m_state.updateList), true), 7, 29, 259, 90);

    // Both buttons store the versions if the box is ticked; they differ only in opening the page.
    // Storing comes first, so it does not depend on whether the page opens.
    connect(m_pbDefault, &QPushButton::clicked, this, [this] {
        storeKnownVersions();
        openUpdatePage();
        accept();
    });
    connect(pbCancel, &QPushButton::clicked, this, [this] {
        storeKnownVersions();
        accept();
    });
}

void PLVUpdateResultDialog::buildFailure()
{
    setFixedSize(285 * m_baseX / 4, 126 * m_baseY / 8);
    m_pbDefault = addButton("pbOk", QStringLiteral("OK"), 115, 98, 50);
    place(addTextField("teHeading", failureHeadingText(m_state.language), false), 7, 7, 271, 12);
    place(addTextField("teText", m_state.errorList, false), 7, 20, 271, 47);
    place(m_cbDontShow, 24, 73, 254, 16);
    connect(m_pbDefault, &QPushButton::clicked, this, [this] {
        rememberMessageChoice();
        accept();
    });
}

void PLVUpdateResultDialog::buildUpToDate()
{
    setFixedSize(268 * m_baseX / 4, 90 * m_baseY / 8);
    m_pbDefault = addButton("pbOk", QStringLiteral("OK"), 107, 69, 50);
    QTextEdit* message = addTextField("teHeading",
                                      upToDateText(m_state.language, m_state.productMode), false);
    // setAlignment() works on the selected paragraphs, so everything is selected first; moving the
    // cursor afterwards removes the highlight.
    message->selectAll();
    message->setAlignment(Qt::AlignHCenter);
    message->moveCursor(QTextCursor::Start);
    place(message, 7, 24, 254, 12);
    place(m_cbDontShow, 7, 46, 254, 16);
    connect(m_pbDefault, &QPushButton::clicked, this, [this] {
        rememberMessageChoice();
        accept();
    });
}

// Without the tick an earlier file stays as it is, unlike in rememberMessageChoice(), which
// deletes its file.
void PLVUpdateResultDialog::storeKnownVersions()
{
    if (m_cbDontShow->isChecked()) {
        writeWholeFile(m_state.dataFolder + QLatin1Char('/') + QLatin1String(kKnownVersionsFile),
                       m_state.serverText.left(kMaxServerText));
    }
}

void PLVUpdateResultDialog::openUpdatePage()
{
    const QString address = QString::fromLatin1(PLVUpdatePages::forLanguage(m_state.language));
    // If the system cannot open the page, the message gets the address too.
    if (!QDesktopServices::openUrl(QUrl(address))) {
        QMessageBox::warning(nullptr, openPageFailedTitle(m_state.language),
                             openPageFailedText(m_state.language, address));
    }
}

void PLVUpdateResultDialog::rememberMessageChoice()
{
    // In manual mode the box is hidden and unticked, so going on would delete a choice made in
    // automatic mode.
    if (!m_state.automaticMode)
        return;
    // Two kinds suffice, as the updates dialog stores its choice through storeKnownVersions().
    const char* name = m_kind == Failure ? kFailureMessageFile : kUpToDateMessageFile;
    const QString path = m_state.dataFolder + QLatin1Char('/') + QLatin1String(name);
    // A file that cannot be written or removed is skipped: the dialog closes all the same.
    if (m_cbDontShow->isChecked())
        writeWholeFile(path, QByteArray(kNoMessages));
    else
        deleteFile(path);
}
