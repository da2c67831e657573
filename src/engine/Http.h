#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResult.h"

namespace engine {

struct HttpProgress {
    int64_t received = 0;
    int64_t total = -1;  // -1 while the size is unknown
};

// Requests over libcurl's multi interface, advanced by the frame loop's network stage without
// blocking, so completion callbacks run on the main thread. Certificates are always verified.
// Logs carry the method, the URL path and the status only: bodies, queries and header values
// may hold tokens.
class Http {
public:
    using Id = uint64_t;  // 0 is never a request
    using Callback = std::function<void(const HttpResult&)>;

    static Id Send(HttpRequest request, Callback done);
    // The callback is dropped, and the transfer stopped, once `owner` reads empty: the object
    // that asked has gone.
    static Id Send(HttpRequest request, Callback done, Handle<Component> owner);
    // Stops the request; its callback never runs. Unknown or finished ids are ignored.
    static void Cancel(Id id);
    static void CancelAll();
    // Empty once the request has finished or was cancelled.
    static std::optional<HttpProgress> Progress(Id id);
    static size_t InFlight();

    // The network stage: advances transfers and runs the callbacks of finished ones.
    static void Tick();
    // Blocks up to `maxMilliseconds` until a transfer in flight has something to read or
    // write; returns at once when none is in flight. Headless runs call it between frames.
    static void WaitForActivity(int maxMilliseconds);
    // Spends up to `maxMilliseconds` moving transfers in flight along (sending, reading, finishing)
    // without running any callback, so an answer that lands between frames is ready for the next
    // network stage instead of the one after; sleeps the whole time when none is in flight.
    static void Pump(int maxMilliseconds);
};

}  // namespace engine
