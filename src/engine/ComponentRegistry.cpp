/*
 * Keeps one program-wide map from component type names to the functions that build them, and
 * reports entries whose values could not all be read.
 */
#include "engine/ComponentRegistry.h"

#include <unordered_map>

#include "engine/Log.h"

namespace engine {

namespace {
// Built on the first call, so registering from another file's static initialiser works whatever
// the initialisation order.
std::unordered_map<std::string, ComponentReader>& Readers() {
    static std::unordered_map<std::string, ComponentReader> readers;
    return readers;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, ComponentReader reader) {
    Readers()[type] = std::move(reader);
}

const ComponentReader* ComponentRegistry::Find(const std::string& type) {
    const auto& readers = Readers();
    const auto it = readers.find(type);
    // An empty reader counts as missing, so a non-null result can be called.
    return it == readers.end() || !it->second ? nullptr : &it->second;
}

void ComponentRegistry::Warn(std::string_view type, const TreeRead& read) {
    if (read.Clean()) return;
    if (!read.shaped) {
        Log::Warning("ComponentRegistry: the ", type, " entry is not an object; the component keeps its defaults");
        return;
    }
    Log::Warning("ComponentRegistry: ", read.rejected, " value(s) of the ", type, " entry kept their defaults, first at ",
                 read.firstRejected);
}

}  // namespace engine
