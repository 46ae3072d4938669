#pragma once

// The update checker's HTTP/1.0 client: one plain GET over TCP, the whole raw reply (status line,
// headers and body) in one NUL-terminated buffer that the caller frees with std::free.
// Blocking calls on the calling thread; the receive timeout is process-wide.

// Longest host part of an address and longest request text; longer ones are refused.
constexpr int kMaxHostLength = 1023;
constexpr int kMaxRequestLength = 1991;
// A reply is read up to this many bytes; the rest of a longer one is dropped.
constexpr int kMaxReplyLength = 1024 * 1024;
constexpr int kHttpPort = 80;

// Splits url at its first slash into host and path ("/" when there is no slash), then sendGet.
int sendGetToAddress(const char* url, char** response, int port = kHttpPort);

// Returns the number of bytes received (0 or more), or -1 no socket, -2 host not resolvable
// (or too long, or a malformed dotted address), -3 no connection, -4 request not sent (or too
// long). Only a result of 0 or more sets *response: to the reply, or to null when no data came
// within the receive timeout.
int sendGet(const char* host, const char* path, char** response, int port = kHttpPort);

// Milliseconds to wait for data on every read; 0 waits without limit. Returns the previous one.
int setReceiveTimeout(int ms);

// Reads until the peer closes, an error, a read times out or the size cap is reached.
int receiveAll(char** data, int socket);

// Starts the socket layer on the first call only; ends the process with -1 when that fails.
void startSockets();
