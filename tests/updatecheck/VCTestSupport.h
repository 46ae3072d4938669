#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class QDialog;

// The test classes of the update checker's test executable, by name; filled by VC_REGISTER_TEST.
class VCTestRegistry
{
public:
    using Factory = std::function<QObject*()>;
    static QMap<QString, Factory>& tests();
    static bool add(const QString& name, Factory factory);
};

#define VC_REGISTER_TEST(Class) \
    static const bool s_registered_##Class = VCTestRegistry::add(QStringLiteral(#Class), [] { \
        return static_cast<QObject*>(new Class); \
    });

// The temporary home folder that the test main points HOME and the XDG folders at.
QString vcTestHome();

// Runs action on the next modal dialog that shows (a polling timer, so arm it before the code
// that runs the dialog). It waits as long as the steps before the dialog take: the watch ends
// with context (a local of the test function).
void vcWhenDialogShown(QObject* context, std::function<void(QDialog*)> action);

// A one-shot HTTP server on a loopback port: accepts connections on its own thread, records
// each request up to its header end, sends the reply, optionally stalls, and closes.
class VCTestServer
{
public:
    // port 0 picks a free port.
    explicit VCTestServer(const QByteArray& reply, int port = 0);
    ~VCTestServer();

    bool isListening() const { return m_listener >= 0; }
    int port() const { return m_port; }
    // Keep the connection open this long after the reply (or, with an empty reply, silent).
    void setStallMs(int ms) { m_stallMs = ms; }
    // The last request received; waits for the serving thread to have read it.
    QByteArray request() const;
    int connections() const { return m_connections; }

private:
    void serve();

    QByteArray m_reply;
    int m_listener = -1;
    int m_port = 0;
    int m_stallMs = 0;
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_stop{false};
    mutable std::atomic<bool> m_haveRequest{false};
    QByteArray m_request;
    std::thread m_thread;
};

// An HTTP reply with status "200 OK" and the given body.
QByteArray vcOkReply(const QByteArray& body);
