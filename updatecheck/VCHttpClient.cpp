/*
 * Sends an HTTP/1.0 GET over a blocking IPv4 socket and hands back the raw reply, headers
 * included, in a malloc'ed buffer. sendGetToAddress() splits an address and passes it to
 * sendGet(), which resolves, connects and sends before receiveAll() collects the answer. A
 * negative result tells which step failed, otherwise it is the number of bytes received. The
 * receive timeout and the start count are shared by all requests of the process.
 */
#include "VCHttpClient.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
using SocketHandle = SOCKET;
// SOCKET is unsigned, so the test for a negative number used on the other systems would not work
// here.
static bool isValidSocket(SocketHandle s) { return s != INVALID_SOCKET; }
static void closeSocket(SocketHandle s) { closesocket(s); }
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
using SocketHandle = int;
static bool isValidSocket(SocketHandle s) { return s >= 0; }
static void closeSocket(SocketHandle s) { ::close(s); }
#endif

namespace {

// 0 means no limit: waitReadable() then returns at once and recv() itself blocks.
int s_receiveTimeoutMs = 0;
int s_startCount = 0;

// Waits until the socket has data, at most the receive timeout; true when it has.
bool waitReadable(SocketHandle socket)
{
    if (s_receiveTimeoutMs == 0)
        return true;
#ifdef _WIN32
    fd_set readSet;
    FD_ZERO(&readSet);
    FD_SET(socket, &readSet);
    timeval limit;
    // Splits the milliseconds: 2500 gives 2 seconds and 500000 microseconds.
    limit.tv_sec = s_receiveTimeoutMs / 1000;
    limit.tv_usec = (s_receiveTimeoutMs % 1000) * 1000;
    return select(0, &readSet, nullptr, nullptr, &limit) > 0;
#else
    // poll rather than select: no limit on the descriptor's number.
    pollfd entry = {socket, POLLIN, 0};
    int result;
    // A signal can interrupt poll(); that is not a timeout, so the wait starts again.
    do {
        result = poll(&entry, 1, s_receiveTimeoutMs);
    } while (result < 0 && errno == EINTR);
    return result > 0;
#endif
}

// The host as an IPv4 address; a host that starts with a digit is a dotted address and is
// never looked up by name.
bool resolveHost(const char* host, in_addr* address)
{
    // The cast matters because isdigit() is undefined for negative char values.
    if (std::isdigit(static_cast<unsigned char>(host[0]))) {
#ifdef _WIN32
        const unsigned long value = inet_addr(host);
        if (value == INADDR_NONE)
            return false;
        address->s_addr = value;
        return true;
#else
        return inet_aton(host, address) != 0;
#endif
    }
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return false;
    *address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    // The address has been copied out by now; the list must not be used after this.
    freeaddrinfo(found);
    return true;
}

}

void startSockets()
{
    // Only the first call finds 0 and goes on, so Winsock is started once. If that fails, the
    // process ends.
    if (s_startCount++ > 0)
        return;
#ifdef _WIN32
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0) {
        std::printf("Winsock-Startup fehlgeschlagen\n");
        std::exit(-1);
    }
#endif
}

// Returns the old value so that a caller can put it back.
int setReceiveTimeout(int ms)
{
    const int previous = s_receiveTimeoutMs;
    s_receiveTimeoutMs = ms;
    return previous;
}

// Expects an address without a scheme, since the first slash ends the host: "host/a/b" gives
// "host" and "/a/b". Without a slash the path is "/".
int sendGetToAddress(const char* url, char** response, int port)
{
    const char* slash = std::strchr(url, '/');
    if (!slash)
        return sendGet(url, "/", response, port);
    const std::string host(url, static_cast<size_t>(slash - url));
    return sendGet(host.c_str(), slash, response, port);
}

// Returns -1 without a socket, -2 for a host that is too long or unresolved, -3 if connecting
// fails and -4 if the request is too long or not sent whole. In these cases *response is not
// touched.
int sendGet(const char* host, const char* path, char** response, int port)
{
    startSockets();
    const SocketHandle socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (!isValidSocket(socket))
        return -1;

    in_addr address;
    if (std::strlen(host) > static_cast<size_t>(kMaxHostLength) || !resolveHost(host, &address)) {
        closeSocket(socket);
        return -2;
    }

    sockaddr_in peer;
    std::memset(&peer, 0, sizeof peer);
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<unsigned short>(port));
    peer.sin_addr = address;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        closeSocket(socket);
        return -3;
    }

    // With HTTP/1.0 and no keep-alive the server normally closes the connection after its answer,
    // which is how receiveAll() finds the end.
    const std::string request = std::string("GET ") + path + " HTTP/1.0\r\nHost: " + host
                                + "\r\n\r\n";
    if (request.size() > static_cast<size_t>(kMaxRequestLength)) {
        closeSocket(socket);
        return -4;
    }
#ifdef _WIN32
    const int sent = ::send(socket, request.data(), static_cast<int>(request.size()), 0);
#else
    // A peer that closed early must not end the process with SIGPIPE.
    const ssize_t sent = ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
#endif
    if (sent < 0 || static_cast<size_t>(sent) != request.size()) {
        closeSocket(socket);
        return -4;
    }

    const int received = receiveAll(response, static_cast<int>(socket));
    closeSocket(socket);
    return received;
}

// The caller owns the buffer and releases it with free(). A result of 0 comes with a null pointer
// if nothing arrived in time or memory ran out, but with an empty string if the peer closed
// without sending.
int receiveAll(char** data, int socket)
{
    const SocketHandle handle = static_cast<SocketHandle>(socket);
    if (!waitReadable(handle)) {
        *data = nullptr;
        return 0;
    }

    const int step = 4096;
    int capacity = step;
    int length = 0;
    char* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(capacity)));
    if (!buffer) {
        *data = nullptr;
        return 0;
    }
    // Every read waits at most the timeout: a server that stalls after a first answer must not
    // hold the checker forever, and the size cap keeps an endless reply from filling memory.
    for (bool first = true; length < kMaxReplyLength; first = false) {
        // Keeps at least 4096 bytes free: with 1000 of 4096 used, 3096 are left and the buffer
        // doubles to 8192. If that fails, the old buffer is still valid and what has arrived is
        // returned.
        if (capacity - length < step) {
            char* grown = static_cast<char*>(std::realloc(buffer, static_cast<size_t>(capacity) * 2));
            if (!grown)
                break;
            buffer = grown;
            capacity *= 2;
        }
        // The first wait was done before the buffer was allocated.
        if (!first && !waitReadable(handle))
            break;
        // One byte stays reserved for the closing zero, so the first read takes at most 4095.
        int room = capacity - length - 1;
        if (room > kMaxReplyLength - length)
            room = kMaxReplyLength - length;
        const auto got = ::recv(handle, buffer + length, room, 0);
        if (got <= 0)
            break;
        length += static_cast<int>(got);
    }
    buffer[length] = '\0';
    *data = buffer;
    return length;
}
