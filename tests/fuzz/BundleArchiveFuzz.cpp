// Any downloaded file must open as a bundle or be refused without a crash: the archive's index
// and every asset it names, read back within the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("mergegame-bundle-fuzz-" + std::to_string(::getpid()));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto index = engine::BundleArchive::ReadIndex(file);
    const auto bundle = engine::AssetBundle::LoadFromFile(file);
    if (static_cast<bool>(index) != static_cast<bool>(bundle)) std::abort();
    if (index) {
        for (const auto& [name, entry] : *index) {
            const auto bytes = bundle->LoadBytes(name);
            if (bytes && entry.size && bytes->size() != *entry.size) std::abort();
            bundle->LoadJson(name);
        }
    }
    std::filesystem::remove(file);
    return 0;
}
