#pragma once

#include <QDate>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

class PLVProject;

// The defects of a defect list: the criteria of the filter and print dialog become one SELECT
// over table defect (list texts bound to placeholders of their own), each result row becomes a
// print row of six texts, and the rows are sorted in memory where the SELECT does not order
// them. GUI thread only; works on the project connection.
class PLVDefectSelection
{
public:
    PLVDefectSelection() = delete;

    // [0] id, [1] number, [2] company text, [3] date kind ("0" correction date, "1" first,
    // "2" second extended deadline), [4] that date as text (empty when the defect has none),
    // [5] number of photos.
    using PrintRow = QVector<QString>;

    enum SortKey { SortByCreationDate, SortByDeadline, SortByCompany, SortByNumber };
    enum Result { Selected, DateOrderWrong, SelectionMissing, QueryFailed, NothingSelected };

    struct Criteria
    {
        bool creationDate = false;
        QDate creationDateFrom;
        QDate creationDateTo;
        bool deadline = false;
        QDate deadlineDate;
        bool company = false;
        bool defectsWithoutCompany = false;
        QList<int> companyIds;
        bool status = false;
        QList<int> statusIds;
        bool type = false;
        QStringList types;
        bool roomname = false;
        QStringList roomnames;
        bool roombookNo = false;
        QStringList roombookNumbers;
        bool priority = false;
        QStringList priorities;
        bool reduction = false;
        bool withReduction = true;
        SortKey sortKey = SortByCreationDate;
        bool ascending = true;
    };

    // Selects and sorts. SelectionMissing fills missing with one translated line per switched-
    // on list criterion without ticked items (company, status, type, room, room-book number,
    // priority); QueryFailed fills error.
    static Result select(PLVProject* project, const Criteria& criteria, QList<PrintRow>* rows,
                         QString* missing, QSqlError* error);

    // "table.column IN (...)": ids as numbers, texts as placeholders ":<column><n>" that
    // bindTextList binds; empty for an empty list.
    static QString idListCondition(const QString& table, const QString& column,
                                   const QList<int>& ids);
    static QString textListCondition(const QString& table, const QString& column,
                                     const QStringList& values);
    static QString placeholder(const QString& column, int index);

    static bool lessByCompanyAsc(const PrintRow& a, const PrintRow& b);
    static bool lessByCompanyDesc(const PrintRow& a, const PrintRow& b);
    static bool lessByDeadlineAsc(const PrintRow& a, const PrintRow& b);
    static bool lessByDeadlineDesc(const PrintRow& a, const PrintRow& b);
    static bool lessByNumberAsc(const PrintRow& a, const PrintRow& b);
    static bool lessByNumberDesc(const PrintRow& a, const PrintRow& b);
    static void sortRows(QList<PrintRow>& rows, SortKey key, bool ascending);
};
