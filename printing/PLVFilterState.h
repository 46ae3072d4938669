#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class PLVProject;

// The stored settings of the defect list's filter and print dialog: the rows of the project
// table filter_state, read key by key and rewritten as a whole in one exclusive transaction.
// Storing never marks the project as modified. GUI thread only; works on the project
// connection.
class PLVFilterState
{
public:
    PLVFilterState() = delete;

    // The value of a switched-on check box or selected radio button.
    static const QString Checked;

    // The keys. "DefectsWithouCompanyFilter" is spelled as users' project files hold it.
    static const QString CreationDateFilter;
    static const QString CreationDateFrom;
    static const QString CreationDateTo;
    static const QString DeadlineFilter;
    static const QString DeadlineDate;
    static const QString CompanyFilter;
    static const QString CompanyList;
    static const QString DefectsWithoutCompanyFilter;
    static const QString TypeFilter;
    static const QString TypeList;
    static const QString RoomnameFilter;
    static const QString RoomnameList;
    static const QString RoombookNoFilter;
    static const QString RoombookNoList;
    static const QString PriorityFilter;
    static const QString PriorityList;
    static const QString StatusFilter;
    static const QString StatusList;
    static const QString ReductionKey;
    static const QString WithReductionKey;
    static const QString WithoutReductionKey;
    static const QString SortByCreationDate;
    static const QString SortByDeadline;
    static const QString SortByCompany;
    static const QString SortByNumber;
    static const QString SortAsc;
    static const QString SortDesc;
    static const QString PrintPhotosInList;
    static const QString PrintPhotosAsAnnex;
    static const QString PrintPlansAsAnnex;

    // What one store writes.
    struct Snapshot
    {
        QDate creationDateFrom;
        QDate creationDateTo;
        QDate deadlineDate;
        // Check keys of the ticked check boxes and selected radio buttons, in storing order.
        QStringList checkedKeys;
        QList<int> companyIds;
        QList<int> statusIds;
        QStringList types;
        QStringList roomnames;
        QStringList roombookNumbers;
        QStringList priorities;
    };

    // Reading: a failing query counts as one without rows (no message).
    static QStringList loadFilterValues(const QString& key);
    static bool isFilterChecked(const QString& key);
    static QList<QDate> loadDates(const QString& key);

    // Writing: each failure shows the SQL error box. store() replaces every row or, on a
    // failure (also of the commit), rolls back and leaves the rows stored before; it refuses
    // to run while the project has a transaction of its own open.
    static bool saveSelectedFilter(const QString& key);
    static bool saveFilterListSelection(const QString& key, const QStringList& values);
    static bool store(PLVProject* project, const Snapshot& snapshot);
};
