// The test helpers' watchers on a busy machine: they end with the test function that armed them,
// wait as long as the step before the dialog takes, and see a window before an answerer or a
// quick close takes it away.

#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestScope.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Actions of watchers and pending calls that ran after their test function (or helper) ended.
int s_lateActions = 0;

// Runs a modal dialog that closes itself after delayMs unless something closes it first.
int runSelfClosingDialog(int delayMs)
{
    QDialog dialog;
    QTimer::singleShot(delayMs, &dialog, &QDialog::reject);
    return dialog.exec();
}

// A dialog whose show event runs an event loop, as setting a wait cursor there does.
class LoopInShowEventDialog : public QDialog
{
protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // Long enough for the watchers' polls to be due.
        QTest::qSleep(30);
        QCoreApplication::processEvents();
    }
};

// Arms a watcher whose action would write into this helper's own local: the scope object makes
// it end with the helper.
void armWatcherOnLocal()
{
    PLVTestScope scope;
    int local = 0;
    plvWhenModalShown([&local](QWidget*) {
        ++local;
        ++s_lateActions;
    });
}
}

class TestPLVTestScope : public QObject
{
    Q_OBJECT
private slots:
    void nothingArmedActsInTheNextRow_data();
    void nothingArmedActsInTheNextRow();
    void watcherOfAHelperEndsWithIt();
    void watcherSeesTheBoxBeforeTheAnswerer();
    void watcherWaitsForASlowDialog();
    void watcherActsOnlyOnceTheDialogIsShown();
    void watcherArmedByAnActionStaysForTheNextDialog();

private:
    QPointer<PLVMessageBoxAnswerer> m_leftOver;
};

void TestPLVTestScope::nothingArmedActsInTheNextRow_data()
{
    QTest::addColumn<bool>("arm");
    // The first row arms everything and ends before any of it could act; the second shows a
    // dialog and a message box, each closed by itself.
    QTest::newRow("armed") << true;
    QTest::newRow("shown") << false;
}

void TestPLVTestScope::nothingArmedActsInTheNextRow()
{
    QFETCH(bool, arm);
    if (arm) {
        s_lateActions = 0;
        plvWhenModalShown([](QWidget*) { ++s_lateActions; });
        plvWhenModalShown("QDialog", [](QWidget*) { ++s_lateActions; });
        plvAnswerFileDialog(QString(), [](QFileDialog*) { ++s_lateActions; });
        QTimer::singleShot(0, PLVTestScope::current(), []() { ++s_lateActions; });
        // Left over on purpose, as a member answerer that cleanup() forgot.
        m_leftOver = new PLVMessageBoxAnswerer(QMessageBox::Ok, this);
        return;
    }
    QCOMPARE(runSelfClosingDialog(300), int(QDialog::Rejected));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Hinweis"), QStringLiteral("Text"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QTimer::singleShot(300, &box, &QMessageBox::reject);
    box.exec();
    QCoreApplication::processEvents();
    QCOMPARE(s_lateActions, 0);
    QVERIFY(m_leftOver);
    QCOMPARE(m_leftOver->count(), 0);
    delete m_leftOver;
}

void TestPLVTestScope::watcherOfAHelperEndsWithIt()
{
    s_lateActions = 0;
    armWatcherOnLocal();
    QCOMPARE(runSelfClosingDialog(300), int(QDialog::Rejected));
    QCOMPARE(s_lateActions, 0);
}

void TestPLVTestScope::watcherSeesTheBoxBeforeTheAnswerer()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Weiter?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // Shown once before, so that showing it again is quick.
    QTimer::singleShot(0, &box, &QMessageBox::reject);
    box.exec();
    // The answerer's poll comes between the showing and the watcher's first poll, as on a busy
    // machine, where polls come late: the box must not be answered before the watcher saw it.
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::qSleep(15);
    bool upWhenSeen = false;
    plvWhenModalShown([&upWhenSeen](QWidget* modal) { upWhenSeen = modal->isVisible(); });
    QTimer::singleShot(5000, &box, &QMessageBox::reject);
    QCOMPARE(box.exec(), int(QMessageBox::Ok));
    QVERIFY(upWhenSeen);
    QCOMPARE(answerer.count(), 1);
}

void TestPLVTestScope::watcherWaitsForASlowDialog()
{
    // The step before the dialog takes its time: the watcher waits all the same, as a slow
    // print preview needs on a busy machine.
    bool closed = false;
    plvWhenModalShown([&closed](QWidget* modal) {
        closed = true;
        static_cast<QDialog*>(modal)->accept();
    });
    QTest::qWait(300);
    // Closed by itself after 5 s if the watcher gave up.
    QCOMPARE(runSelfClosingDialog(5000), int(QDialog::Accepted));
    QVERIFY(closed);
}

void TestPLVTestScope::watcherActsOnlyOnceTheDialogIsShown()
{
    plvWhenModalShown([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    LoopInShowEventDialog dialog;
    // A dialog ended before the loop of its exec() runs leaves that loop running: shown again
    // and rejected, it ends the loop, and the test fails rather than hangs.
    QTimer::singleShot(3000, &dialog, [&dialog]() {
        if (!dialog.isVisible()) {
            dialog.show();
            dialog.reject();
        }
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

void TestPLVTestScope::watcherArmedByAnActionStaysForTheNextDialog()
{
    // A watcher armed inside an action belongs to the scope of the watcher that armed it, not
    // to a narrower one that happens to be open, and so sees the second dialog.
    auto seen = std::make_shared<int>(0);
    plvWhenModalShown([seen](QWidget* modal) {
        ++*seen;
        plvWhenModalShown([seen](QWidget* second) {
            ++*seen;
            static_cast<QDialog*>(second)->accept();
        });
        static_cast<QDialog*>(modal)->accept();
    });
    {
        PLVTestScope narrower;
        QCOMPARE(runSelfClosingDialog(5000), int(QDialog::Accepted));
    }
    QCOMPARE(runSelfClosingDialog(5000), int(QDialog::Accepted));
    QCOMPARE(*seen, 2);
}

PLV_REGISTER_TEST(TestPLVTestScope)
#include "TestPLVTestScope.moc"
