/*
 * Reads table files through a replaceable TextProvider: AssetFolder makes one that opens files
 * below a folder, and ReadTable builds the path, asks the provider and logs a failure.
 */
#include "core/TableTextSource.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace game {

TextProvider TableTextSource::AssetFolder(std::string root) {
    return [root = std::move(root)](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(root + "/" + path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

std::optional<std::string> TableTextSource::ReadTable(const TextProvider& provider, std::string_view tableName) {
    const std::string path = "tables/" + std::string(tableName) + ".csv";
    // An unset provider counts as a failed read instead of being called.
    auto text = provider ? provider(path) : std::nullopt;
    if (!text) engine::Log::Error("table ", tableName, ": cannot read ", path, "; the table stays empty");
    return text;
}

}  // namespace game
