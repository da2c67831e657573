#include "engine/ComponentRegistry.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, ComponentReader>& Readers() {
    static std::map<std::string, ComponentReader> readers;
    return readers;
}
}  // namespace

void ComponentRegistry::Register(const std::string& type, ComponentReader reader) { Readers()[type] = std::move(reader); }

const ComponentReader* ComponentRegistry::Find(const std::string& type) {
    const auto& readers = Readers();
    const auto it = readers.find(type);
    return it == readers.end() ? nullptr : &it->second;
}

}  // namespace engine
