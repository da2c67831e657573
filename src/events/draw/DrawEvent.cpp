/*
 * Connects the draw event's record, its rewards and the look of its figures. Earned counts go
 * through UpdateDrawData into the record and on to the task card, while PayAndShow grants and
 * saves a reward before showing it. Dress sets a node's colour and pose on its picture, its
 * skeleton or both.
 */
#include "events/draw/DrawEvent.h"

#include <array>
#include <string_view>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/DrawData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "events/common/EventRunning.h"
#include "events/common/EventSkeleton.h"
#include "events/draw/DrawConfigs.h"
#include "events/draw/DrawTaskItem.h"
#include "ui/CanvasMgr.h"

namespace game {

DrawData& DrawEvent::Data() { return RecordOf(Player().DrawData); }

const DrawConfigs& DrawEvent::Configs() { return DrawConfigs::Shipped(); }

bool DrawEvent::IsShown() { return EventRunning(DrawRules::kActivity); }

int DrawEvent::Levels() { return static_cast<int>(Configs().List.size()); }

void DrawEvent::UpdateDrawData(int count) {
    // Earn is reached only while the event is shown, so nothing is collected outside it.
    if (!IsShown() || !DrawRules::Earn(Data(), count)) return;
    RefreshTaskItem();
}

void DrawEvent::PayAndShow(const std::vector<CommodityItem>& list, std::function<void()> call) {
    UtilTools::getInstance().GetRewardList(list);
    PlayerDataManager::Save();
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // The reward is already saved here, so the panel only shows it. With no manager or an empty
    // list `call` runs at once, and the caller's next step still happens.
    if (mgr && !list.empty()) mgr->ShowGetPiecePanel(list, std::move(call), kRewardTitle);
    else if (call) call();
}

std::string DrawEvent::GetSkinName(int colour) {
    static const std::array<const char*, DrawRules::kColours> skins = {"cheng", "fen", "hong", "huang", "lan", "lv", "zi"};
    // A colour out of range takes the first skin instead of reading past the array.
    return colour >= 0 && colour < DrawRules::kColours ? skins[static_cast<size_t>(colour)] : skins[0];
}

engine::SkeletonAnimation* DrawEvent::Figure(engine::Node* at) { return EventSkeleton::On(at, kFigure, "Draw"); }

std::string DrawEvent::FigurePicture(int colour, bool wrong) {
    // Colour 2 with `wrong` set gives "icon/draw_figure_hong_wrong".
    return std::string("icon/draw_figure_") + GetSkinName(colour) + (wrong ? "_wrong" : "");
}

void DrawEvent::Dress(engine::Node* at, int colour, const char* animation) {
    const std::string_view pose = animation ? animation : "";
    // A picture has no poses to play, so "stand3" and "stand4" are shown by the wrong variant.
    if (auto* picture = at ? at->GetComponent<engine::Image>() : nullptr)
        picture->SetSprite(FigurePicture(colour, pose == "stand3" || pose == "stand4"));
    engine::SkeletonAnimation* figure = Figure(at);
    if (!figure || !figure->data()) return;
    UtilTools::RefreshSkeletonAttachments(figure, GetSkinName(colour));
    figure->SetAnimation(0, animation, true);
}

void DrawEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    DrawTaskItem* card = DrawTaskItem::Find();
    // The card is touched only while the checkerboard panel is up.
    if (mgr && mgr->IsCheckerboardPanelStatus() && card) card->UpdateProgress();
}

}  // namespace game
