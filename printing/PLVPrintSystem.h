#pragma once

#include <QCoreApplication>
#include <QString>

// What the print system (CUPS) says about one of its printers: whether it is still there and
// takes jobs. Qt hands a job to CUPS when the painting ends and does not learn whether CUPS
// took it, so the print engine asks here afterwards. Asks `lpstat`, run with an argument
// list; where that cannot be run or gives no answer, Qt's list of printers. Static only; GUI
// thread only.
class PLVPrintSystem
{
    Q_DECLARE_TR_FUNCTIONS(PLVPrintSystem)
public:
    PLVPrintSystem() = delete;

    enum class Acceptance { Accepting, Rejecting, NoSuchPrinter, NoAnswer };

    // lpstat's answer about the printer's queue; for an instance ("queue/instance", as Qt lists
    // it) about the queue it belongs to. NoAnswer whenever lpstat says nothing about the queue.
    static Acceptance acceptance(const QString& printerName);
    // Why the print system does not take jobs for the printer (it is gone, or refuses them),
    // in the user's words; empty when it takes them.
    static QString refusal(const QString& printerName);
};
