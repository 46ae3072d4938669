/*
 * Runs the GET functions against a VCTestServer on the loopback address and checks three things:
 * the exact request sent, the number returned, and what becomes of the caller's response pointer.
 * That pointer tells the outcomes apart: a reply sets it to a zero-terminated buffer, a silent
 * server sets it to null, and a failure with a negative result leaves it alone. The timeout is
 * shared by all tests, so init() sets it afresh before each one.
 */
#include "VCHttpClient.h"
#include "VCTestSupport.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>

// The update checker's HTTP/1.0 GET against a loopback server of the test's own.
class TestVCHttpClient : public QObject
{
    Q_OBJECT

private:
    // The response buffer of one request, freed at the end of the test function.
    struct Response
    {
        char* data = nullptr;
        // The buffer is released with free(), not delete; free() accepts null, so a test without a
        // reply needs no special case.
        ~Response() { std::free(data); }
    };

private slots:
    // QtTest calls this before every test function and data row, which undoes the 300 ms that the
    // stalling tests set.
    void init() { setReceiveTimeout(5000); }
    void cleanupTestCase() { setReceiveTimeout(0); }

    void sendsExactRequestAndReturnsWholeReply_data();
    void sendsExactRequestAndReturnsWholeReply();
    void readsRepliesOfAnySizeUpToTheCap_data();
    void readsRepliesOfAnySizeUpToTheCap();
    void silentServerGivesZeroAndNoReply();
    void serverStallingAfterFirstDataDoesNotHang();
    void failuresLeaveResponseUntouched_data();
    void failuresLeaveResponseUntouched();
};

void TestVCHttpClient::sendsExactRequestAndReturnsWholeReply_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("host, folder and file")
        << "127.0.0.1/updates/versions.txt"
        << QByteArray("GET /updates/versions.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QTest::newRow("no slash: all host, path /")
        << "127.0.0.1" << QByteArray("GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QTest::newRow("host name resolved")
        << "localhost/v.txt" << QByteArray("GET /v.txt HTTP/1.0\r\nHost: localhost\r\n\r\n");
}

void TestVCHttpClient::sendsExactRequestAndReturnsWholeReply()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, request);
    const QByteArray reply = vcOkReply("Plenvo: 2.1\r\n");
    VCTestServer server(reply);
    QVERIFY(server.isListening());

    Response response;
    const int result = sendGetToAddress(address.toLatin1().constData(), &response.data,
                                        server.port());
    QCOMPARE(server.request(), request);
    QCOMPARE(result, reply.size());
    QVERIFY(response.data);
    // Building the array from the bare pointer reads up to the first zero byte, so this also fails
    // if the reply is not terminated.
    QCOMPARE(QByteArray(response.data), reply);
}

void TestVCHttpClient::readsRepliesOfAnySizeUpToTheCap_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");

    // A connection closed without data still yields a buffer, holding just the terminating zero,
    // unlike the silent server below, which yields null.
    QTest::newRow("closed without data") << 0 << 0;
    QTest::newRow("fits the first buffer") << 4095 << 4095;
    QTest::newRow("one more makes it grow") << 4096 << 4096;
    QTest::newRow("long reply") << 300000 << 300000;
    QTest::newRow("beyond the cap") << kMaxReplyLength + 70000 << kMaxReplyLength;
}

void TestVCHttpClient::readsRepliesOfAnySizeUpToTheCap()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    QByteArray reply(size, 'x');
    // Every 97th byte gets a letter: index 0 'a', 97 'b', and 'a' again at 2522. As 97 does not
    // divide 4096, a lost or doubled block of that size would shift the letters and fail the
    // comparison.
    for (int i = 0; i < size; i += 97)
        reply[i] = char('a' + (i / 97) % 26);
    VCTestServer server(reply);

    Response response;
    const int result = sendGet("127.0.0.1", "/", &response.data, server.port());
    QCOMPARE(result, expected);
    QVERIFY(response.data);
    // The terminating zero lies just behind the data, so the buffer must hold one byte more than
    // the result, at the cap too.
    QCOMPARE(response.data[expected], '\0');
    QVERIFY(QByteArray(response.data, expected) == reply.left(expected));
}

void TestVCHttpClient::silentServerGivesZeroAndNoReply()
{
    setReceiveTimeout(300);
    VCTestServer server{QByteArray()};
    server.setStallMs(5000);

    Response response;
    // Starts from a pointer that is not null, so that the change to null can be seen. The address
    // is kept in before, because ~Response() can no longer free it afterwards.
    response.data = static_cast<char*>(std::malloc(1));
    char* const before = response.data;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(sendGet("127.0.0.1", "/", &response.data, server.port()), 0);
    // Well below the server's stall of 5000 ms, so passing means the 300 ms limit ended the wait
    // and not the server.
    QVERIFY(clock.elapsed() < 3000);
    QVERIFY(response.data == nullptr);
    std::free(before);
}

void TestVCHttpClient::serverStallingAfterFirstDataDoesNotHang()
{
    setReceiveTimeout(300);
    const QByteArray start("HTTP/1.0 200 OK\r\n");
    VCTestServer server(start);
    server.setStallMs(20000);

    Response response;
    QElapsedTimer clock;
    clock.start();
    // Data that arrived before the stall counts as a reply: the result is its length, not an
    // error.
    QCOMPARE(sendGet("127.0.0.1", "/", &response.data, server.port()), start.size());
    QVERIFY2(clock.elapsed() < 5000, "the time limit must apply to every read");
    QCOMPARE(QByteArray(response.data), start);
}

void TestVCHttpClient::failuresLeaveResponseUntouched_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("liveServer");
    QTest::addColumn<int>("expected");

    QTest::newRow("leading digit is a dotted address, never a name")
        << "9invalid.example" << "/" << false << -2;
    QTest::newRow("host over 1023 characters refused")
        << QString(kMaxHostLength + 1, 'h') << "/" << false << -2;
    QTest::newRow("nobody listening") << "127.0.0.1" << "/" << false << -3;
    // The path alone exceeds the limit. A live server is used so that the result cannot be the -3
    // of a refused connection.
    QTest::newRow("request over 1991 characters refused")
        << "127.0.0.1" << "/" + QString(kMaxRequestLength, 'p') << true << -4;
}

void TestVCHttpClient::failuresLeaveResponseUntouched()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(bool, liveServer);
    QFETCH(int, expected);

    int port = 0;
    {
        // A port that was free a moment ago: nobody listens there any more.
        VCTestServer probe{QByteArray()};
        port = probe.port();
    }
    VCTestServer server(vcOkReply("x"));
    if (liveServer)
        port = server.port();

    // The pointer starts at a local variable, so any write to it shows. It is not kept in a
    // Response, whose destructor would pass that address to free().
    char sentinel = 0;
    char* response = &sentinel;
    QCOMPARE(sendGet(host.toLatin1().constData(), path.toLatin1().constData(), &response, port),
             expected);
    QVERIFY(response == &sentinel);
}

// A Q_OBJECT class declared in a .cpp file needs its .moc included at the end, after the class is
// complete.
VC_REGISTER_TEST(TestVCHttpClient)
#include "TestVCHttpClient.moc"
