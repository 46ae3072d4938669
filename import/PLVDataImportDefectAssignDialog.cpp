/*
 * Lets the user settle one imported defect that matched no defect of the project: import it as new
 * or assign it to one of the candidates. The constructor copies the record into a label and builds
 * a radio button and a details button for each candidate still found in the defect model. Ids,
 * radio buttons and details buttons are kept in three lists that share one index, and the slots
 * and the event filter rely on this. The answer is left in selectedDefectId, to be read after the
 * dialog was accepted: 0 for a new defect, otherwise the id of the chosen candidate.
 */
#include "PLVDataImportDefectAssignDialog.h"

#include "PLVDateText.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVVelbrinDataImport.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
const char* const kIcon = ":/PLVMainWindow/Resources/icon-datenimport-initial-import.ico";

// Reduces HTML to its visible text, so "<b>Riss</b>" becomes "Riss". An empty text is returned
// without building a document.
QString plainText(const QString& html)
{
    return html.isEmpty() ? html : QTextDocumentFragment::fromHtml(html).toPlainText();
}

// Blank counts as empty here: "  " gives "-", while other text comes back untrimmed.
QString orDash(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("-") : text;
}
}

// The widgets are created without a parent, so every way out of the constructor has to give them
// one; in the normal case the layouts do so at the end. The record is read only during
// construction and its pointer is not kept.
PLVDataImportDefectAssignDialog::PLVDataImportDefectAssignDialog(
    PLVProject* project, VelbrinDefectRecord* velbrinDefect, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint),
      lblInfo(new QLabel), gbxVelbrinDefect(new QGroupBox(tr("Mangel im Velbrin"))),
      gbxProjectDefects(new QGroupBox(tr("Mängel im Plenvo"))),
      pbNewDefect(new QPushButton(tr("Als neuen Mangel importieren"))),
      pbAssignDefect(new QPushButton(tr("Dem ausgewählten Mangel zuweisen"))),
      project(project)
{
    setWindowTitle(tr("Zuordnen eines Mangels"));
    setWindowIcon(QIcon(QLatin1String(kIcon)));
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    if (!defects || !velbrinDefect) {
        // Not laid out: the widgets still belong to the dialog.
        for (QWidget* widget : {static_cast<QWidget*>(lblInfo),
                                static_cast<QWidget*>(gbxVelbrinDefect),
                                static_cast<QWidget*>(gbxProjectDefects),
                                static_cast<QWidget*>(pbNewDefect),
                                static_cast<QWidget*>(pbAssignDefect)})
            widget->setParent(this);
        return;
    }

    lblInfo->setText(
        tr("\nFür folgenden Velbrin-Mangel ist beim Import ein Konflikt entstanden.\nDer Mangel "
           "konnte keinem Mangel im Plenvo zugeordnet werden.\nSie können\n- den Velbrin-Mangel "
           "als neuen Mangel importieren oder\n- den Velbrin-Mangel einem im Plenvo bestehenden "
           "Mangel zuordnen,\n um diesen zu aktualisieren.\n\n"));

    const VelbrinDefectRecord& record = *velbrinDefect;
    // Report number, description and company appear as they are, even when empty; room, room book
    // number and deadline fall back to a dash.
    const QString text = tr("Bericht: ") + record.reportNumber + tr("\nBeschreibung:\n")
        + record.description + tr("\nRaumname: ") + orDash(record.roomname)
        + tr("\nRaumbuch-Nr.: ") + orDash(record.roombookNumber) + tr("\nFirma: ")
        + record.companyText + tr("\nFrist: ") + orDash(dateToString(record.deadline))
        + tr("\nAnzahl Fotos: ") + QString::number(record.imageCount);
    auto* velbrinLayout = new QVBoxLayout;
    velbrinLayout->addWidget(new QLabel(text));
    gbxVelbrinDefect->setLayout(velbrinLayout);

    // A candidate whose id has no row in the model is left out of all three lists at once, which
    // keeps their indexes in step. With candidates 7, 12 and 15 and no row for 12, the ids are 7
    // and 15, and index 1 means defect 15 in each list.
    for (int id : record.candidateDefectIds) {
        const int row = defects->rowForId(id);
        if (row < 0)
            continue;
        candidateDefectIds << id;
        const QString number = defects->value(row, QStringLiteral("number")).toString();
        const QString description =
            plainText(defects->value(row, QStringLiteral("description")).toString());
        candidateButtons << new QRadioButton(tr("Mangel ") + number + QStringLiteral(":\n")
                                             + description);
        auto* details = new QPushButton(tr("Details"));
        // The details buttons have no clicked connection; eventFilter() finds out which one was
        // used.
        details->installEventFilter(this);
        detailsButtons << details;
    }

    auto* candidatesLayout = new QVBoxLayout;
    for (int i = 0; i < candidateButtons.size(); ++i) {
        auto* rowLayout = new QHBoxLayout;
        rowLayout->addWidget(candidateButtons.at(i));
        rowLayout->addStretch();
        rowLayout->addWidget(detailsButtons.at(i));
        candidateRowLayouts << rowLayout;
        candidatesLayout->addLayout(rowLayout);
    }
    // Installing the layout makes the group box the parent of the buttons in the nested row
    // layouts, which had none until now.
    gbxProjectDefects->setLayout(candidatesLayout);
    // The group owns none of the buttons. It keeps at most one candidate checked, and none is
    // checked at the start, so both slots have to deal with the case of no choice.
    auto* group = new QButtonGroup(gbxProjectDefects);
    group->setExclusive(true);
    for (int i = 0; i < candidateButtons.size(); ++i)
        group->addButton(candidateButtons.at(i), i);

    connect(pbNewDefect, &QPushButton::clicked, this,
            &PLVDataImportDefectAssignDialog::slotNewDefectClicked);
    connect(pbAssignDefect, &QPushButton::clicked, this,
            &PLVDataImportDefectAssignDialog::slotAssignDefectClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbNewDefect);
    buttons->addWidget(pbAssignDefect);

    // As the layout of the dialog itself, it takes over the label, both group boxes and the two
    // buttons as children of the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(lblInfo);
    layout->addWidget(gbxVelbrinDefect);
    layout->addSpacing(10);
    layout->addWidget(gbxProjectDefects);
    layout->addSpacing(10);
    layout->addLayout(buttons);
}

PLVDataImportDefectAssignDialog::~PLVDataImportDefectAssignDialog() = default;

bool PLVDataImportDefectAssignDialog::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // For an object that is no push button the cast gives null, which is not in the list, so
        // the index is -1 and nothing opens.
        const int i = detailsButtons.indexOf(qobject_cast<QPushButton*>(obj));
        if (i >= 0)
            showDefectDetails(candidateDefectIds.value(i));
    }
    // The release is not consumed, so the button still gets it and can leave its pressed state.
    return false;
}

void PLVDataImportDefectAssignDialog::slotAssignDefectClicked()
{
    // Looks for the checked candidate and takes the id at the same index. Without one the loop
    // runs out, the message below is shown and the dialog stays open with selectedDefectId
    // unchanged.
    for (int i = 0; i < candidateButtons.size(); ++i) {
        if (candidateButtons.at(i)->isChecked()) {
            selectedDefectId = candidateDefectIds.at(i);
            accept();
            return;
        }
    }
    QMessageBox box(QMessageBox::Question, tr("Mangel zuweisen"),
                    tr("Sie haben keinen Mangel ausgewählt."), QMessageBox::NoButton, this);
    box.setWindowIcon(QIcon(QLatin1String(kIcon)));
    box.addButton(tr("Schließen"), QMessageBox::RejectRole);
    box.exec();
}

void PLVDataImportDefectAssignDialog::slotNewDefectClicked()
{
    // A checked candidate contradicts the wish for a new defect, so only then is the user asked to
    // confirm.
    bool checked = false;
    for (QRadioButton* button : qAsConst(candidateButtons))
        checked = checked || button->isChecked();
    if (checked) {
        QMessageBox box(QMessageBox::Question, tr("Neuer Mangel"),
                        tr("Sie haben einen Mangel ausgewählt.\nSoll der Velbrin-Mangel trotzdem "
                           "als ein neuer Mangel importiert werden?"),
                        QMessageBox::NoButton, this);
        box.setWindowIcon(QIcon(QLatin1String(kIcon)));
        QPushButton* asNew =
            box.addButton(tr("Als neuen Mangel importieren"), QMessageBox::AcceptRole);
        box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        box.exec();
        // Compared with the one confirming button, so that Escape counts as cancelling too. The
        // dialog then stays open with the candidate still checked.
        if (box.clickedButton() != asNew)
            return;
    }
    // 0 stands for "no existing defect" and has to be set before accept() ends the dialog.
    selectedDefectId = 0;
    accept();
}

// Needs a project with a defect model and a valid row; showDefectDetails() checks both before it
// calls this.
QString PLVDataImportDefectAssignDialog::defectDetailsText(int row) const
{
    PLVSqlTableModel* defects = project->defectModel();
    const auto text = [&](const char* field) {
        return defects->value(row, QLatin1String(field)).toString();
    };
    // Tests for empty only, so a text of blanks stays as it is, unlike with orDash(), which the
    // date fields below use.
    const auto orDashIfEmpty = [](const QString& value) {
        return value.isEmpty() ? QStringLiteral("-") : value;
    };

    // Company, plan and status are stored as ids and looked up in their own models. The dash set
    // first remains when the model is missing or the id has no row.
    QString company = QStringLiteral("-");
    if (PLVSqlTableModel* companies = project->companyModel()) {
        const int companyRow = companies->rowForId(text("company_id").toInt());
        if (companyRow >= 0)
            company = PLVHelper::companyOutputText(companies, companyRow, QStringLiteral(" "));
    }
    QString plan = QStringLiteral("-");
    if (PLVSqlTableModel* plans = project->planInfoModel()) {
        const int planRow = plans->rowForId(text("plan_info_id").toInt());
        if (planRow >= 0)
            plan = plans->value(planRow, QStringLiteral("plan_name")).toString();
    }
    QString status = QStringLiteral("-");
    if (PLVSqlTableModel* statuses = project->statusModel()) {
        const int statusRow = statuses->rowForId(text("status_id").toInt());
        if (statusRow >= 0)
            status = statuses->value(statusRow, QStringLiteral("status")).toString();
    }
    // The reduction is a flag of the defect, not a status of its own, so it is appended: "offen"
    // becomes "offen - mit Minderung".
    if (defects->value(row, QStringLiteral("reduction")).toBool())
        status += tr(" - mit Minderung");

    // The description alone goes through plainText(). The photo count passes through toInt(), so
    // an empty field shows as 0 rather than as a gap.
    return tr("Mangel ") + text("number") + tr("\nBeschreibung:\n")
        + plainText(text("description")) + tr("\nFirma: ") + company + tr("\nTyp: ")
        + orDashIfEmpty(text("type")) + tr("\nAutor: ") + orDashIfEmpty(text("user_id"))
        + tr("\nErfasst am: ") + orDash(text("creation_date")) + tr("\nRaumname: ")
        + orDashIfEmpty(text("roomname")) + tr("\nRaumbuch-Nr.: ")
        + orDashIfEmpty(text("roombook_number")) + tr("\nPlan: ") + plan
        + tr("\nAnzahl Fotos: ") + QString::number(text("image_cnt").toInt())
        + tr("\nBeseitigungsanweisung:\n") + orDashIfEmpty(text("correction_instruction"))
        + tr("\nPriorität: ") + orDashIfEmpty(text("priority")) + tr("\nFrist: ")
        + orDash(text("correction_date")) + tr("\n1.Nachfrist: ") + orDash(text("deadline_1"))
        + tr("\n2.Nachfrist: ") + orDash(text("deadline_2")) + tr("\nStatus: ") + status;
}

// Looks the row up again from the id at each call instead of keeping row numbers from the
// constructor. An id that no longer has a row opens no message.
void PLVDataImportDefectAssignDialog::showDefectDetails(int defectId)
{
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    const int row = defects ? defects->rowForId(defectId) : -1;
    if (row < 0)
        return;
    QMessageBox box(QMessageBox::Information, tr("Mangel im Plenvo"), defectDetailsText(row),
                    QMessageBox::NoButton, this);
    box.setWindowIcon(QIcon(QLatin1String(kIcon)));
    box.addButton(tr("Schließen"), QMessageBox::AcceptRole);
    box.exec();
}
