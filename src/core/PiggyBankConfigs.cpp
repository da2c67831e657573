/*
 * Reads the ladder asset on first use and hands out its rows by position.
 */
#include "core/PiggyBankConfigs.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

const PiggyBankConfigs& PiggyBankConfigs::Shipped() {
    // The lambda runs once, on the first call, and a failed load is kept as well: it is not tried
    // again while the process lives.
    static const PiggyBankConfigs ladder = [] {
        PiggyBankConfigs data;
        const auto text = engine::Resources::LoadText("configs/PiggyBankConfigs");
        if (!text || !engine::Json::Read(*text, data))
            engine::Log::Error("PiggyBankConfigs: configs/PiggyBankConfigs is missing or unreadable; the piggy bank takes nothing");
        return data;
    }();
    return ladder;
}

const PiggyBankItemConfigs* PiggyBankConfigs::Row(int level) const {
    // With three rows, levels 0 to 2 give a row, while -1 and 3 give null.
    return level >= 0 && level < static_cast<int>(List.size()) ? &List[static_cast<size_t>(level)] : nullptr;
}

}  // namespace game
