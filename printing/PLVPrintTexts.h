#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The fixed texts of the printed defect lists (labels, titles, separators, the page-number
// pattern), taken by number so that every page of a document uses one set of texts in the
// language chosen at start. One object without parent, made on first use and kept to the end
// of the run; the texts are translated in the context "QObject". GUI thread only.
class PLVPrintTexts : public QObject
{
    Q_OBJECT
public:
    enum Text {
        MakerLine = 0,
        PagePattern = 1,
        Ellipsis = 2,
        Separator = 3,
        Defect = 4,
        Company = 5,
        Room = 6,
        Status = 7,
        Priority = 8,
        Deadline = 9,
        FirstExtension = 10,
        SecondExtension = 11,
        PhotoCaption = 12,
        PhotoDate = 13,
        PhotoTitle = 14,
        PhotoCompany = 15,
        ListTitle = 16,
        PhotoAnnexTitle = 17,
        PlanAnnexTitle = 18,
        Plan = 19,
        PlanIndex = 20,
        PlanDate = 21,
        CorrectionInstruction = 22,
        Type = 23,
        RecordedBy = 24,
        RecordedOn = 25,
        RoombookNumber = 26,
        DetailPlanIndex = 27,
        Description = 28,
        Count = 29
    };

    static PLVPrintTexts* instance();
    // The text with this number; empty for a number outside 0 to 28.
    static QString text(int index);
    // Translates the texts again. The program installs its translators once, at start, before
    // anything is printed; a caller that changes them afterwards (a test) calls this.
    static void retranslate();

private:
    PLVPrintTexts();

    static QStringList s_texts;
};
