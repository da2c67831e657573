#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How a request ended. A transport failure and an error status are told apart, since the
// game retries the first and reports the second.
struct HttpResult {
    enum class Kind { Ok, NetworkError, HttpError };
    // Which transport failure, when kind is NetworkError.
    enum class Failure { None, Refused, Dns, Timeout, Tls, File, Other };

    Kind kind = Kind::NetworkError;
    Failure failure = Failure::None;
    long status = 0;        // HTTP status when an answer came
    std::string body;       // empty for downloads to a file
    std::string error;      // transport error text; never holds header values or bodies
    int64_t bytes = 0;      // body bytes received

    bool ok() const { return kind == Kind::Ok; }
};

}  // namespace engine
