/*
 * Reads single fields out of parsed JSON into variables that already hold their defaults. Each
 * reader looks the key up, checks the value's type and writes the output only when the check
 * passes, so callers set defaults first and need no error handling for an absent key.
 */
#include "town/TownJson.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

// A non-object gives null just like a missing key, so the readers need one test for both. The
// pointer refers into j.
const nlohmann::json* Field(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Leaves out untouched on failure. The range test matters because 1e300 is a finite double but
// does not fit a float.
bool FiniteFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

void TownJson::Read(const nlohmann::json& j, const char* key, int& out) {
    const auto* v = Field(j, key);
    if (!v || !v->is_number_integer()) return;
    // Reads into a wider type first, so 3000000000 is seen as out of range and the old value
    // stays.
    const auto wide = v->get<long long>();
    if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) out = static_cast<int>(wide);
}

void TownJson::Read(const nlohmann::json& j, const char* key, float& out) {
    if (const auto* v = Field(j, key)) FiniteFloat(*v, out);
}

void TownJson::Read(const nlohmann::json& j, const char* key, bool& out) {
    if (const auto* v = Field(j, key); v && v->is_boolean()) out = v->get<bool>();
}

void TownJson::Read(const nlohmann::json& j, const char* key, std::string& out) {
    if (const auto* v = Field(j, key); v && v->is_string()) out = v->get<std::string>();
}

void TownJson::Read(const nlohmann::json& j, const char* key, engine::Vec2& out) {
    const auto* v = Field(j, key);
    if (!v || !v->is_array() || v->size() != 2) return;
    // Fills a temporary, so [1, "x"] leaves the old vector whole instead of changing only x.
    engine::Vec2 r;
    if (FiniteFloat((*v)[0], r.x) && FiniteFloat((*v)[1], r.y)) out = r;
}

void TownJson::Read(const nlohmann::json& j, const char* key, engine::Vec3& out) {
    const auto* v = Field(j, key);
    if (!v || !v->is_array() || v->size() != 3) return;
    engine::Vec3 r;
    if (FiniteFloat((*v)[0], r.x) && FiniteFloat((*v)[1], r.y) && FiniteFloat((*v)[2], r.z)) out = r;
}

void TownJson::Read(const nlohmann::json& j, const char* key, std::vector<int>& out) {
    const auto* v = Field(j, key);
    if (!v || !v->is_array()) return;
    // Clears only once an array is found: a missing key keeps the old list, while an empty array
    // empties it.
    out.clear();
    for (const auto& e : *v)
        if (e.is_number_integer()) out.push_back(e.get<int>());
}

void TownJson::Read(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
    const auto* v = Field(j, key);
    if (!v || !v->is_array()) return;
    // Elements of another type are skipped, not replaced: ["a", 5, "b"] gives two strings, so
    // positions can shift.
    out.clear();
    for (const auto& e : *v)
        if (e.is_string()) out.push_back(e.get<std::string>());
}

// Returns a reference into j, which must outlive its use; the fallback is static so that it can be
// returned the same way.
const nlohmann::json& TownJson::Array(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto* v = Field(j, key);
    return v && v->is_array() ? *v : empty;
}

}  // namespace game
