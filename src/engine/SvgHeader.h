#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// Native size of an SVG picture, read from the width and height of its root element (plain
// numbers or "px"), else from its viewBox, without drawing it.
class SvgHeader {
public:
    // None when there is no <svg> element or its size is missing, relative or not sane.
    static std::optional<Vec2> Size(std::string_view text);
    static std::optional<Vec2> SizeOfFile(const std::filesystem::path& path);

    // The root element stands near the top; a file whose first this many bytes lack it is not read further.
    static constexpr size_t kHeadBytes = 4096;
};

}  // namespace engine
