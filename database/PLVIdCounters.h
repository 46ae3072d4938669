#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// The counters in table id_generator from which new rows of the tables that draw ids take
// theirs (last id handed out, one row per table). Static only.
class PLVIdCounters
{
public:
    PLVIdCounters() = delete;

    // Raises every counter that stands below the largest id of its table to that id, and gives
    // a table that has rows but no counter one: a file whose new rows once took ids past the
    // counter (or written by another program) would otherwise hand out ids in use. Rows stay
    // as they are. A table the file lacks is left out; one whose largest id cannot be read is a
    // failure, or left out with skipUnreadableTables (a damaged file that the user has chosen
    // to open). False, with *error set, when a statement fails; the counters raised before it
    // stay raised.
    static bool raiseToTables(QSqlDatabase db, QSqlError* error,
                              bool skipUnreadableTables = false);
};
