/*
 * Checks the header's initial settings and that its mousePressed flag is true just while the left
 * button is down. The second test needs a shown table with a model, so that the header has
 * sections to press and resize.
 */
#include "PLVHeaderView.h"
#include "PLVTestRegistry.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

class TestPLVHeaderView : public QObject
{
    Q_OBJECT
private slots:
    void sortableAndClickable();
    void mouseFlagFollowsPressAndRelease();
};

void TestPLVHeaderView::sortableAndClickable()
{
    PLVHeaderView header(Qt::Horizontal);
    QCOMPARE(header.orientation(), Qt::Horizontal);
    QVERIFY(header.isSortIndicatorShown());
    QVERIFY(header.sectionsClickable());
    QVERIFY(!header.mousePressed);
    // The flat look belongs to Windows 10 only.
    QCOMPARE(header.styleSheet(), PLVHeaderView::flatStyleSheet());
    QCOMPARE(PLVHeaderView::flatStyleSheet(), QString());
}

void TestPLVHeaderView::mouseFlagFollowsPressAndRelease()
{
    QStandardItemModel model(2, 3);
    QTableView view;
    auto* header = new PLVHeaderView(Qt::Horizontal, &view);
    view.setHorizontalHeader(header);
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy resized(header, &QHeaderView::sectionResized);
    // A resize from code emits sectionResized but leaves the flag false, so a slot can tell it
    // from a drag by the user. The signal comes only if the width really changes, so 80 must
    // differ from the current one.
    header->resizeSection(0, 80);
    QCOMPARE(resized.count(), 1);
    QVERIFY(!header->mousePressed);

    // In viewport coordinates, 10 pixels inside the section and away from its edge, where a press
    // would start a resize.
    const QPoint inFirst(header->sectionViewportPosition(0) + 10, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, inFirst);
    QVERIFY(header->mousePressed);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, inFirst);
    QVERIFY(!header->mousePressed);
}

PLV_REGISTER_TEST(TestPLVHeaderView)
#include "TestPLVHeaderView.moc"
