#pragma once

#include <httplib.h>

#include "devserver/CaptureStream.h"

namespace devserver {

// An httplib server whose connections run on CaptureStream, so a handler can read the headers
// of its request in arrival order and can drop the connection instead of answering. Both
// work on the connection that the calling handler thread serves.
class RecordingHttpServer final : public httplib::Server {
public:
    // The current request's headers in arrival order; empty outside a handler.
    static const HeaderList& RequestHeaders();
    // Closes the current connection without an answer once the handler returns.
    static void DropConnection();

private:
    static constexpr int kKeepAliveRequests = 100;
    static constexpr int kKeepAliveMs = 5000;
    static constexpr int kStopPollMs = 50;

    bool process_and_close_socket(socket_t sock) override;
    bool WaitForRequest(const CaptureStream& stream) const;
};

}  // namespace devserver
