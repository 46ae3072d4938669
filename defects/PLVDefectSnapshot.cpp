/*
 * Reads one row of the table model through two small field readers and later compares the same row
 * with what was kept. The path is take() first, then the two comparison functions, which read the
 * model afresh and change neither the row nor the snapshot. Without a prior take() the comparisons
 * run against empty texts and zeros.
 */
#include "PLVDefectSnapshot.h"

#include "PLVSqlTableModel.h"

#include <QTextDocument>

namespace {
QString text(const PLVSqlTableModel* model, int row, const char* field)
{
    return model->value(row, QLatin1String(field), Qt::EditRole).toString();
}

// toInt() gives 0 for NULL and for text that is not a number, so a change between NULL and 0 goes
// unnoticed in the comparisons.
int integer(const PLVSqlTableModel* model, int row, const char* field)
{
    return model->value(row, QLatin1String(field), Qt::EditRole).toInt();
}

bool textDiffers(const PLVSqlTableModel* model, int row, const char* field,
                 const QString& original)
{
    // Trimming both sides lets "A1 " and "A1" count as equal; a difference in case or inner spaces
    // still counts.
    return text(model, row, field).trimmed() != original.trimmed();
}
}

QString PLVDefectSnapshot::plainText(const QString& html)
{
    // The document parses the markup and drops it, so "<p>Riss</p>" and "<b>Riss</b>" both become
    // "Riss", and a mere change of formatting is no difference.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

void PLVDefectSnapshot::take(const PLVSqlTableModel* model, int row)
{
    number = text(model, row, "number");
    description = plainText(text(model, row, "description"));
    companyId = integer(model, row, "company_id");
    type = text(model, row, "type");
    userId = text(model, row, "user_id");
    creationDate = text(model, row, "creation_date");
    roomName = text(model, row, "roomname");
    roomBookNumber = text(model, row, "roombook_number");
    planInfoId = integer(model, row, "plan_info_id");
    imageCount = integer(model, row, "image_cnt");
    correctionInstruction = text(model, row, "correction_instruction");
    priority = text(model, row, "priority");
    correctionDate = text(model, row, "correction_date");
    deadline1 = text(model, row, "deadline_1");
    deadline2 = text(model, row, "deadline_2");
    deadline3 = text(model, row, "deadline_3");
    statusId = integer(model, row, "status_id");
    reduction = integer(model, row, "reduction");
    planId = integer(model, row, "plan_id");
    // Neither comparison function looks at this value, so a change in it alone counts as no
    // difference.
    velbrinDataModified = integer(model, row, "velbrin_data_modified");
}

bool PLVDefectSnapshot::importedColumnsDiffer(const PLVSqlTableModel* model, int row) const
{
    // The snapshot already holds plain text, so only the model's side is converted here.
    return plainText(text(model, row, "description")).trimmed() != description.trimmed()
        || integer(model, row, "company_id") != companyId
        || textDiffers(model, row, "user_id", userId)
        || textDiffers(model, row, "creation_date", creationDate)
        || textDiffers(model, row, "roomname", roomName)
        || textDiffers(model, row, "roombook_number", roomBookNumber)
        || integer(model, row, "image_cnt") != imageCount
        || textDiffers(model, row, "correction_date", correctionDate);
}

bool PLVDefectSnapshot::otherColumnsDiffer(const PLVSqlTableModel* model, int row) const
{
    return textDiffers(model, row, "number", number) || textDiffers(model, row, "type", type)
        || integer(model, row, "plan_info_id") != planInfoId
        || textDiffers(model, row, "correction_instruction", correctionInstruction)
        || textDiffers(model, row, "priority", priority)
        || textDiffers(model, row, "deadline_1", deadline1)
        || textDiffers(model, row, "deadline_2", deadline2)
        || textDiffers(model, row, "deadline_3", deadline3)
        || integer(model, row, "status_id") != statusId
        || integer(model, row, "reduction") != reduction
        || integer(model, row, "plan_id") != planId;
}
