#include "PLVPdfOutputFile.h"
#include "PLVTestRegistry.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

// Whether a PDF that Qt's engine wrote is whole, judged from the file: a whole one, and the
// ways a full volume cuts it (at any point, or with a hole where writes failed for a while).
class TestPLVPdfOutputFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void onlyAWholeFileIsComplete_data();
    void onlyAWholeFileIsComplete();

private:
    QTemporaryDir m_dir;
    QByteArray m_whole;
};

void TestPLVPdfOutputFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Two pages of text and a picture: some dozens of objects.
    const QString path = m_dir.filePath(QStringLiteral("whole.pdf"));
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        painter.drawText(QPointF(100, 100), QStringLiteral("Mängelliste"));
        painter.drawImage(QPointF(100, 300), picture);
        writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("Seite 2/2"));
        QVERIFY(painter.end());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_whole = file.readAll();
    QVERIFY(m_whole.size() > 10000);
}

void TestPLVPdfOutputFile::onlyAWholeFileIsComplete_data()
{
    QTest::addColumn<int>("keepHead"); // bytes kept from the start (-1: all)
    QTest::addColumn<int>("skip");     // bytes then left out
    QTest::addColumn<bool>("complete");
    QTest::newRow("whole") << -1 << 0 << true;
    // Cut where the volume was full.
    QTest::newRow("cut at half") << m_whole.size() / 2 << 0 << false;
    QTest::newRow("cut in the table") << m_whole.lastIndexOf("\nxref\n") + 40 << 0 << false;
    QTest::newRow("cut before the end mark") << m_whole.lastIndexOf("%%EOF") << 0 << false;
    QTest::newRow("empty") << 0 << 0 << false;
    // Writes that failed for a while and then worked again.
    QTest::newRow("hole of a block") << 4096 << 4096 << false;
    QTest::newRow("hole of one byte") << m_whole.size() / 2 << 1 << false;
}

void TestPLVPdfOutputFile::onlyAWholeFileIsComplete()
{
    QFETCH(int, keepHead);
    QFETCH(int, skip);
    QFETCH(bool, complete);
    QByteArray bytes = m_whole;
    if (keepHead >= 0 && skip == 0)
        bytes = m_whole.left(keepHead);
    else if (keepHead >= 0)
        bytes = m_whole.left(keepHead) + m_whole.mid(keepHead + skip);
    const QString path = m_dir.filePath(QStringLiteral("written.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QCOMPARE(PLVPdfOutputFile::isComplete(path), complete);
}

PLV_REGISTER_TEST(TestPLVPdfOutputFile)
#include "TestPLVPdfOutputFile.moc"
