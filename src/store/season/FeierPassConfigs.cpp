/*
 * Loads the track's rows from JSON at first use and gives readers either that copy or the one set
 * through Override.
 */
#include "store/season/FeierPassConfigs.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// Borrowed, not owned: a track passed to Override must stay alive until it is replaced.
const FeierPassConfigs* overridden = nullptr;

}  // namespace

const FeierPassConfigs& FeierPassConfigs::Shipped() {
    // Loaded once, so a failed read is not tried again.
    static const FeierPassConfigs track = [] {
        FeierPassConfigs data;
        const auto text = engine::Resources::LoadText("configs/FeierPassConfigs");
        if (!text || !engine::Json::Read(*text, data))
            engine::Log::Error("FeierPassConfigs: configs/FeierPassConfigs is missing or unreadable; the pass has no levels");
        return data;
    }();
    return track;
}

const FeierPassConfigs& FeierPassConfigs::Current() { return overridden ? *overridden : Shipped(); }

void FeierPassConfigs::Override(const FeierPassConfigs* track) { overridden = track; }

}  // namespace game
