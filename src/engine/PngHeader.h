#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// Native pixel size of a PNG picture, read from its header chunk without decoding it.
class PngHeader {
public:
    // None when the bytes do not start with a PNG signature and a sane header chunk.
    static std::optional<Vec2> Size(std::string_view bytes);
    static std::optional<Vec2> SizeOfFile(const std::filesystem::path& path);

    static constexpr size_t kHeaderBytes = 24;  // signature, chunk length and type, width, height
};

}  // namespace engine
