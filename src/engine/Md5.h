#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 digests as the server's signing expects them.
class Md5 {
public:
    // Lower-case hex digest of the bytes of `text` (UTF-8 as given); empty if the digest fails.
    static std::string Hex(std::string_view text);
};

}  // namespace engine
