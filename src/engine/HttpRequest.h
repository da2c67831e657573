#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What to send. Headers go out in the order given; the body is bytes, sent as they are.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    double timeoutSeconds = 30;         // the whole exchange; 0 for none (large downloads)
    double connectTimeoutSeconds = 10;  // 0: as long as the transport itself tries
    double stallSeconds = 20;           // give up when nothing arrives for this long; 0 for never
    // When set, the answer's body goes to this file (through "<file>.part", renamed when
    // complete) instead of the result.
    std::filesystem::path downloadTo{};
};

}  // namespace engine
