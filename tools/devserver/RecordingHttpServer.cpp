/*
 * Runs the requests of one connection in a loop and closes the socket at the end. The connection
 * gets one CaptureStream, and a thread-local pointer to it lets the static functions reach the
 * right connection from inside a handler. The loop ends when the wait for bytes fails, the request
 * limit is reached, a request fails or closes, or a handler drops the connection.
 */
#include "devserver/RecordingHttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {
namespace {

thread_local CaptureStream* current = nullptr;

// Points `current` at a connection's stream while its requests run.
class CurrentStream {
public:
    explicit CurrentStream(CaptureStream& stream) { current = &stream; }
    ~CurrentStream() { current = nullptr; }
    CurrentStream(const CurrentStream&) = delete;
    CurrentStream& operator=(const CurrentStream&) = delete;
};

}  // namespace

const HeaderList& RecordingHttpServer::RequestHeaders() {
    static const HeaderList none;
    return current ? current->headers() : none;
}

void RecordingHttpServer::DropConnection() {
    if (current) current->Drop();
}

// Waits in short steps, so that Stop() is not held up by a client keeping its connection open.
bool RecordingHttpServer::WaitForRequest(const CaptureStream& stream) const {
    if (stream.HasBuffered()) return true;
    for (int waited = 0; waited < kKeepAliveMs; waited += kStopPollMs) {
        // Checked before every poll, so a stopped server is noticed within about 50 ms; a quiet
        // client gets 5000 / 50 = 100 polls.
        if (svr_sock_ == INVALID_SOCKET) return false;
        pollfd fd{stream.socket(), POLLIN, 0};
        if (::poll(&fd, 1, kStopPollMs) > 0) return (fd.revents & POLLIN) != 0;
    }
    return false;
}

bool RecordingHttpServer::process_and_close_socket(socket_t sock) {
    CaptureStream stream(sock, read_timeout_sec_);
    const CurrentStream scope(stream);
    bool ok = true;
    for (int left = kKeepAliveRequests; left > 0 && WaitForRequest(stream); --left) {
        stream.BeginRequest();
        bool closed = false;
        // On the last permitted request (left == 1) httplib is told to close, so the answer can
        // announce it. The callback runs once the head is parsed.
        ok = process_request(stream, left == 1, closed, [&stream](httplib::Request&) { stream.EndHead(); });
        if (!ok || closed || stream.dropped()) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace devserver
