/*
 * Runs the six tutorial steps of a dig board, each reduced to an offset from the row's first step
 * and, for some, a tile to point at. The first, fourth and fifth steps clear a flag in the
 * player's records before they show, so a second call does nothing.
 */
#include "events/garden/DigPanel.h"

#include "core/PlayerDataManager.h"
#include "core/data/GardenData.h"
#include "core/data/UserOperateData.h"
#include "engine/Node.h"
#include "events/garden/DigRow.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr engine::Vec2 kGuideHole{80, 80};
constexpr float kFingerBelow = 40;

}  // namespace

// --- tutorial

void DigPanel::ShowGuide(int offset, const Node* tile) {
    CanvasMgr* mgr = canvasMgr();
    const int step = row_->guideStep + offset;
    // A negative step is refused here too, because the cast turns it into a huge index.
    if (!mgr || mgr->GuideData.List.size() <= static_cast<size_t>(step)) return;
    // This is a reference into the shared guide list, so the hole and finger set below stay in the
    // list after the call; without a tile the entry is used as it stands.
    GuideItemConfigs& config = mgr->GuideData.List[static_cast<size_t>(step)];
    if (tile) {
        const Vec3 at = node()->InverseTransformPoint(tile->position());
        config.Size = kGuideHole;
        config.Position = {at.x, at.y};
        config.FingerPosition = {at.x, at.y - kFingerBelow, 0};
    }
    mgr->ShowGuidePanel(step, config);
}

void DigPanel::GuideInit() {
    GardenData& data = Data();
    if (!data.IsGuide) return;
    data.IsGuide = false;
    ShowGuide(0, nullptr);
}

void DigPanel::TwoGuideInit() { ShowGuide(1, nullptr); }

void DigPanel::ThreeGuideInit() {
    const GardenData& data = Data();
    ShowGuide(2, data.AnimalCode.empty() ? nullptr : Tile(data.AnimalCode[0]));
}

void DigPanel::FourGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    const GardenData& data = Data();
    if (!(flags.*row_->firstGuide) || data.AnimalCode.empty()) return;
    flags.*row_->firstGuide = false;
    // On level 0 the floor is 4 tiles wide, so adding 4 goes one row down: an animal of 1 x 2 with
    // its top at tile 2 has its other tile at 6.
    ShowGuide(3, Tile(data.AnimalCode[0] + 4));
}

void DigPanel::FiveGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!(flags.*row_->secondGuide)) return;
    flags.*row_->secondGuide = false;
    ShowGuide(4, nullptr);
}

void DigPanel::SixGuideInit() { ShowGuide(5, nullptr); }

}  // namespace game
