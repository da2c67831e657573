/*
 * Keeps a process-wide table of shared materials by name and reads parameters from four separate
 * maps, one per value type. Getters go through one lookup that returns a fallback and inserts
 * nothing, so reading a missing key does not make it count as a property.
 */
#include "engine/Material.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Material>>& SharedTable() {
    static std::map<std::string, std::shared_ptr<Material>> table;
    return table;
}

template <class Map, class T>
T Lookup(const Map& map, const std::string& key, T fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    // Indexing inserts a null pointer for a new name, and the reference lets the next line fill
    // that entry in place.
    auto& slot = SharedTable()[name];
    if (!slot) slot = std::make_shared<Material>(name);
    return slot;
}

// Materials still held elsewhere stay alive, but the next request for their name creates a new,
// empty one.
void Material::ClearShared() { SharedTable().clear(); }

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // The copy is not entered in the shared table, and cloning a clone appends the suffix again.
    copy->name_ = name_ + " (Instance)";
    return copy;
}

float Material::GetFloat(const std::string& key) const { return Lookup(floats_, key, 0.0f); }
Color Material::GetColor(const std::string& key) const { return Lookup(colors_, key, Color::White()); }
Vec4 Material::GetVector(const std::string& key) const { return Lookup(vectors_, key, Vec4{}); }
std::string Material::GetTexture(const std::string& key) const { return Lookup(textures_, key, std::string{}); }

bool Material::HasProperty(const std::string& key) const {
    return floats_.count(key) || colors_.count(key) || vectors_.count(key) || textures_.count(key);
}

}  // namespace engine
