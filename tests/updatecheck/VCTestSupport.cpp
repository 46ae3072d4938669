/*
 * Gives the update checker's tests their registry of test classes, a watcher for modal dialogs and
 * a small loopback HTTP server. Test classes enter the registry during static initialisation,
 * before main looks them up. The server binds in its constructor and then answers connections one
 * after another on its own thread, sharing the stop flag and the recorded request with the test's
 * thread until the destructor joins it.
 */
#include "VCTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

QMap<QString, VCTestRegistry::Factory>& VCTestRegistry::tests()
{
    // A function-local static is built on first use, so registrations from other source files work
    // whatever order their statics are initialised in.
    static QMap<QString, Factory> registered;
    return registered;
}

bool VCTestRegistry::add(const QString& name, Factory factory)
{
    tests().insert(name, std::move(factory));
    return true;
}

void vcWhenDialogShown(QObject* context, std::function<void(QDialog*)> action)
{
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stop before running the action: it may spin an event loop of its own, in which the timer
        // would fire again for the same dialog.
        timer->stop();
        timer->deleteLater();
        if (dialog)
            action(dialog);
    });
    timer->start(20);
}

VCTestServer::VCTestServer(const QByteArray& reply, int port) : m_reply(reply)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<unsigned short>(port));
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0
        || ::listen(listener, 4) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener);
        // The listener stays -1 and no thread starts, so isListening() reports the failure and the
        // destructor has nothing to join or close.
        return;
    }
    m_listener = listener;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&VCTestServer::serve, this);
}

VCTestServer::~VCTestServer()
{
    // The thread still polls the listener, so it has to be joined before the socket is closed.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

QByteArray VCTestServer::request() const
{
    QElapsedTimer clock;
    clock.start();
    while (!m_haveRequest && clock.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return m_haveRequest ? m_request : QByteArray();
}

void VCTestServer::serve()
{
    while (!m_stop) {
        pollfd entry = {m_listener, POLLIN, 0};
        // The 50 ms limit lets the loop notice the stop flag even when nobody connects.
        if (::poll(&entry, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        ++m_connections;
        QByteArray request;
        char chunk[1024];
        while (!request.contains("\r\n\r\n")) {
            pollfd in = {client, POLLIN, 0};
            if (::poll(&in, 1, 2000) <= 0)
                break;
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            request.append(chunk, static_cast<int>(got));
        }
        // Store the text before raising the flag: request() reads it as soon as it sees the flag.
        m_request = request;
        m_haveRequest = true;
        int offset = 0;
        while (offset < m_reply.size()) {
            const ssize_t sent = ::send(client, m_reply.constData() + offset,
                                        static_cast<size_t>(m_reply.size() - offset), MSG_NOSIGNAL);
            if (sent <= 0)
                break;
            offset += static_cast<int>(sent);
        }
        // Sleeping in 10 ms slices lets the destructor cut a long stall short.
        for (int waited = 0; waited < m_stallMs && !m_stop; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(client);
    }
}

QByteArray vcOkReply(const QByteArray& body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
}
