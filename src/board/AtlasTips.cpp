#include "board/AtlasTips.h"

#include "core/PieceTypeConfigs.h"
#include "core/UtilTools.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "hud/Interface.h"

namespace game {
namespace {

const PieceTypeConfigs& ShippedAtlas() {
    static const PieceTypeConfigs atlas = [] {
        PieceTypeConfigs data;
        const auto text = engine::Resources::LoadText("configs/PieceTypeConfigs");
        if (!text || !engine::Json::Read(*text, data))
            engine::Log::Error("AtlasTips: configs/PieceTypeConfigs is missing or unreadable; no atlas dots");
        return data;
    }();
    return atlas;
}

}  // namespace

std::vector<int> AtlasTips::Groups(const PieceTypeConfigs& data) {
    std::vector<int> groups;
    for (size_t i = 0; i < data.list.size(); ++i) {
        const auto reward = UtilTools::PieceReward(data.list[i]);
        if (reward[1] < reward[2]) groups.push_back(static_cast<int>(i));
    }
    return groups;
}

void AtlasTips::Refresh() {
    const std::vector<int> groups = Groups(ShippedAtlas());
    // The atlas panel takes the list once it exists; the top bar's dot follows it now.
    if (Interface* hud = Interface::getInstance()) hud->AtlasTipStatus(!groups.empty());
}

}  // namespace game
