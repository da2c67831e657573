#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Gives the text of an asset by its path under assets/, or nothing when it cannot be read.
using TextProvider = std::function<std::optional<std::string>(const std::string& path)>;

// Where table texts come from, kept apart from the resource layer so the tables load without it.
class TableTextSource {
public:
    // Reads files below a folder; by default the project's assets folder.
    static TextProvider AssetFolder(std::string root = MG_ASSET_DIR);

    // The text of "tables/<tableName>.csv", or nothing with an error line.
    static std::optional<std::string> ReadTable(const TextProvider& provider, std::string_view tableName);
};

}  // namespace game
