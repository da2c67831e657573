// Any stored text must load without a crash, and what loads must save and load back to the
// same text: the replace rule never produces a record that cannot be read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/data/PlayerData.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = game::PlayerData::Parse(text);
    if (!record) return 0;
    const std::string saved = record->ToString();
    const auto again = game::PlayerData::Parse(saved);
    if (!again || again->ToString() != saved) std::abort();
    return 0;
}
