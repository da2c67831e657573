#include "engine/ComponentRegistry.h"

#include <unordered_map>

namespace engine {

namespace {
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
    return it == readers.end() || !it->second ? nullptr : &it->second;
}

}  // namespace engine
