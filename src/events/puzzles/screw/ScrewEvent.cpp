/*
 * Gives the Screw panels shared access to the player's record, the reward track, the lives rule
 * and the board, and sets up the physics layers. Prop and LifeAnimation work on the record
 * returned by Data, so their changes land there directly. RegisterLayers has to run before
 * SetLayer can find the Screw layer names.
 */
#include "events/puzzles/screw/ScrewEvent.h"

#include "core/Activity.h"
#include "core/ConfigAsset.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "events/common/EventPool.h"
#include "events/common/PuzzleLifeBar.h"
#include "events/puzzles/screw/ScrewLevel.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/common/TripleConfigs.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

ScrewData& ScrewEvent::Data() { return RecordOf(Player().ScrewData); }

int& ScrewEvent::Prop(int type) {
    ScrewData& data = Data();
    return type == 0 ? data.HoleCount : type == 1 ? data.HammerCount : data.BoxCount;
}

bool ScrewEvent::AddProp(int type, int count) {
    // Tested here because Prop treats every type other than 0 and 1 as boxes.
    if (type < 0 || type > 2) {
        engine::Log::Warning("Screw: no prop of type ", type);
        return false;
    }
    Prop(type) += count;
    return true;
}

const TripleConfigs& ScrewEvent::Rewards() {
    static const TripleConfigs configs = LoadConfigAsset<TripleConfigs>(kRewards);
    return configs;
}

const LivesRule& ScrewEvent::Lives() {
    // Screw uses the same life limit and restore time as Triple.
    static const LivesRule rule{ConfigMgr::TripleMaxLife, ConfigMgr::TripleRestoreTime};
    return rule;
}

std::string ScrewEvent::Sprite(int colour, int kind) {
    return "nail/nail_" + std::to_string(colour + 1) + "_" + std::to_string(kind);
}

ScrewPanel* ScrewEvent::Board(const CanvasMgr& mgr) { return dynamic_cast<ScrewPanel*>(mgr.GetPanel(kBoardPanel)); }

// Null when the board does not exist and also when it or a parent is inactive.
ScrewPanel* ScrewEvent::ShowingBoard(const CanvasMgr& mgr) {
    ScrewPanel* board = Board(mgr);
    return board && board->node()->activeInHierarchy() ? board : nullptr;
}

void ScrewEvent::RegisterLayers() {
    engine::Layers::Register(kNailSlot, kNailLayer);
    // Names count from 1 and slots from kFirstPlateSlot: i = 0 puts ScrewLayer_1 in slot 8, and i
    // = 11 puts ScrewLayer_12 in slot 19.
    for (int i = 0; i < ScrewLevel::kMaxLayers; ++i)
        engine::Layers::Register(kFirstPlateSlot + i, kPlateLayer + std::to_string(i + 1));
    engine::Physics2D& physics = engine::Physics2D::Get();
    for (int a = kFirstPlateSlot; a <= kNailSlot; ++a) {
        for (int b = kFirstPlateSlot; b <= kNailSlot; ++b) physics.SetCollision(a, b, false);
        // Only the screw layer is cut off from every layer; plates keep their collisions with
        // layers outside this range.
        for (int other = 0; other < engine::Layers::kCount; ++other)
            if (a == kNailSlot) physics.SetCollision(a, other, false);
    }
}

void ScrewEvent::SetLayer(engine::Node& node, const std::string& name) {
    const int layer = engine::Layers::NameToLayer(name);
    if (layer < 0) {
        engine::Log::Debug("ScrewEvent: no layer named ", name);
        return;
    }
    engine::Layers::SetLayerRecursively(node, layer);
}

void ScrewEvent::LifeAnimation(CanvasMgr& mgr, engine::Vec3 position, int count, const std::string& sprite) {
    // The lives are added before any icon flies, so the credit does not depend on the animation or
    // on finding a HUD button.
    Data().Life += count;
    const Interface* hud = Interface::getInstance();
    engine::Node* button = hud ? hud->eventButtons().Button(Id(Activity::Screw)) : nullptr;
    PoolMgr* pool = EventPool::Of(*mgr.node());
    PuzzleLifeBar::FlyIcons(mgr, pool, position, button, sprite, 0.6f, count, nullptr, 1);
}

}  // namespace game
