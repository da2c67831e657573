#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace game {

// Lenient readers for the town's configuration assets and component entries: a missing or
// mistyped field keeps the value it had, so a bad row degrades to defaults, never a crash.
class TownJson {
public:
    static void Read(const nlohmann::json& j, const char* key, int& out);
    static void Read(const nlohmann::json& j, const char* key, float& out);
    static void Read(const nlohmann::json& j, const char* key, bool& out);
    static void Read(const nlohmann::json& j, const char* key, std::string& out);
    static void Read(const nlohmann::json& j, const char* key, engine::Vec2& out);
    static void Read(const nlohmann::json& j, const char* key, engine::Vec3& out);
    static void Read(const nlohmann::json& j, const char* key, std::vector<int>& out);
    static void Read(const nlohmann::json& j, const char* key, std::vector<std::string>& out);
    // The array under key, or an empty one.
    static const nlohmann::json& Array(const nlohmann::json& j, const char* key);
};

}  // namespace game
