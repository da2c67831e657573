// Any level or configuration file, shipped or downloaded, must be read or refused whole without
// a crash. The first byte picks the reader, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigAsset.h"
#include "core/PiggyBankConfigs.h"
#include "engine/Log.h"
#include "events/loong/LoongLevel.h"
#include "events/puzzles/screw/ScrewLevel.h"
#include "events/puzzles/triple/TripleBoardRules.h"
#include "store/PriceConfigs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string fault;
    switch (data[0] % 6) {
        case 0:
            if (const auto level = game::LoongLevel::ReadLevel(text, fault)) game::LoongLevel::Resources(*level);
            break;
        case 1: game::LoongLevel::ReadPath(text, fault); break;
        case 2: game::ScrewLevel::Read(text, fault); break;
        case 3: game::TripleBoardRules::ReadLevel(text, fault); break;
        case 4: game::ReadConfigAsset<game::PriceConfigs>(std::string(text), "fuzz"); break;
        default: game::ReadConfigAsset<game::PiggyBankConfigs>(std::string(text), "fuzz"); break;
    }
    return 0;
}
