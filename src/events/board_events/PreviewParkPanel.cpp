/*
 * Shows an event's reward skins standing in the town, with the camera moved to a view chosen by
 * type. Show calls DataInit, which gathers the skins, and then Init, which hides the HUD, changes
 * the camera and scene flags and has ListInit swap figures for the standing items. ClosePanel
 * undoes the swap and the flags, while the end of HideAni brings the HUD back. List holds handles
 * to the figures and ItemList the skins behind them, and both must stay unchanged between opening
 * and closing for the town to be restored.
 */
#include "events/board_events/PreviewParkPanel.h"

#include "core/ConfigAsset.h"
#include "events/board_events/AliceConfigs.h"
#include "core/HalloweenConfigs.h"
#include "engine/Resources.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/ExchangePanel.h"
#include "events/board_events/TownPreview.h"
#include "events/common/CollectionTrack.h"
#include "hud/Interface.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Positions are measured from the canvas centre, which is why the offsets below are combined with
// half the canvas size in ShowAni and HideAni.
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.25f;
constexpr float kCaptionAbove = 80;   // off screen over the top edge
constexpr float kCaptionShown = 178;  // under the top edge
constexpr float kButtonX = 113;       // from the left edge
constexpr float kButtonBelow = 65;    // off screen under the bottom edge
constexpr float kButtonShown = 110;   // over the bottom edge

}  // namespace

const PartTable<PreviewParkPanel>& PreviewParkPanel::Parts() {
    using P = PreviewParkPanel;
    // "Btn" is listed twice: once as the node that the animations move, once as the button that
    // closes the panel.
    static const PartTable<P> table("PreviewParkPanel", {NodePart("Desc", &P::Desc), NodePart("Btn", &P::Btn),
                                                         ButtonPart<P>("Btn", &P::OnClickedCloseBtn)});
    return table;
}

// The values follow the field order of View: point, size, then top, bottom, right, left. Right
// comes before left, so type 0 spans x from -28.4 to 4.9 and y from -47.9 to -40.3. Types 1 and 4
// share a view, and an unlisted type gets the default one.
PreviewParkPanel::View PreviewParkPanel::CameraView(int type) {
    switch (type) {
        case 0: return {{-14, -44.9f, -30}, 15, -40.3f, -47.9f, 4.9f, -28.4f};
        case 1:
        case 4: return {{-97, -21, -30}, 20, -15, -24, -80, -116};
        case 2: return {{-5.2f, 3.5f, -30}, 10, 3.6f, 3, 0.5f, -13};
        default: return {{-4.9f, 1.6f, -30}, 10, 3, 0, 1, -13};
    }
}

std::vector<CommodityItem> PreviewParkPanel::Rewards(int type) {
    std::vector<CommodityItem> list;
    if (const BoardEventRow* spec = ExchangePanel::Seller(type)) {
        // A board event's levels can hold other kinds of reward, so just the Build items are kept;
        // they have a figure to place in the town.
        for (const AliceItemConfigs& level : BoardEventLife::Exchange(*spec).List)
            for (const AliceItemDataConfigs& item : level.Items)
                if (item.Item.Type == CommodityType::Build) list.push_back(item.Item);
        return list;
    }
    // Without a seller, types 0 and 1 alone have a collection track to read. Others return an
    // empty list, and the panel then opens with no figures.
    if (type != 0 && type != 1) return list;
    for (const HalloweenItemConfigs& level : CollectionTrack::Of(type).List)
        for (const HalloweenItemDataConfigs& item : level.Items) {
            CommodityItem skin;
            skin.Type = CommodityType::Build;
            skin.ItemId = item.ItemId;
            // For a Build item Count carries the skin index, not an amount: skin 3 of item 12
            // becomes ItemId 12, Count 3. ListInit passes it to TownPreview::Make as the skin.
            skin.Count = item.Index;
            list.push_back(skin);
        }
    return list;
}

// The boards under the preview are closed by its Init, once.
void PreviewParkPanel::Show(CanvasMgr& mgr, int type, std::function<void()> call) {
    // DataInit must run before Init, which picks the camera view from Type and builds the figures
    // from ItemList.
    mgr.ShowPanel("PreviewParkPanel", [type](BasePanel* panel) {
        if (auto* p = dynamic_cast<PreviewParkPanel*>(panel)) p->DataInit(type);
        panel->Init(std::any{});
    }, std::move(call));
}

void PreviewParkPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::WriteText(Desc, canvasMgr() ? canvasMgr()->LanguageText(kCaptionRow) : std::string());
}

// Only stores the choice and its rewards; the town is not touched until Init.
void PreviewParkPanel::DataInit(int type) {
    Type = type;
    ItemList = Rewards(type);
}

// The argument is unused, because DataInit has already supplied the content. Each switch changed
// here (build updates, IsPlot and the two camera flags) is set back in ClosePanel, so a new one
// added here needs its counterpart there.
void PreviewParkPanel::Init(const std::any&) {
    if (Interface* hud = Interface::getInstance()) hud->HideNodeAnimation(nullptr);
    TownPreview::SetBuildUpdates(false);
    if (SceneMgr* scene = SceneMgr::getInstance()) scene->IsPlot = true;
    if (CameraMgr* camera = CameraMgr::getInstance()) {
        camera->IsChangeSize = false;
        const View v = CameraView(Type);
        camera->MainCameraMoveAnimation(v.point, v.size, 0, nullptr, 0);
        // The limits are passed as top, bottom, right, left, the same order as in View.
        camera->OutsideSetCamera(v.top, v.bottom, v.right, v.left);
        camera->IsUpdateCameraSize = false;
    }
    ShowAni();
    ListInit();
    if (CanvasMgr* mgr = canvasMgr()) TownPreview::CloseBoards(*mgr);
}

// Old figures are removed first, so a second call replaces them instead of adding to them.
void PreviewParkPanel::ListInit() {
    for (const engine::NodeHandle& h : List) TownPreview::Remove(h.get());
    List.clear();
    const BuildMgr* build = BuildMgr::getInstance();
    for (const CommodityItem& item : ItemList) {
        engine::Node* figure = TownPreview::Make(item.ItemId, item.Count, false);
        // A figure that could not be made still gets an empty handle, which keeps List in step
        // with ItemList, entry for entry.
        List.push_back(figure ? figure->handle() : engine::NodeHandle{});
        // The town item is switched off, not destroyed, so ClosePanel can simply switch it on
        // again. Two skins of one item hide the same town item twice, with the same result.
        if (BuildItemMgr* standing = build ? build->GetBuildItemData(item.ItemId) : nullptr) {
            standing->node()->SetActive(false);
            standing->EffectInit(false);
        }
    }
}

// Walks ItemList rather than List, because the town items to restore are found by ItemId. Call it
// while ItemList still holds the skins that ListInit used.
void PreviewParkPanel::ClosePanel() {
    const BuildMgr* build = BuildMgr::getInstance();
    for (const CommodityItem& item : ItemList)
        if (BuildItemMgr* standing = build ? build->GetBuildItemData(item.ItemId) : nullptr) {
            standing->node()->SetActive(true);
            standing->EffectInit(true);
        }
    for (const engine::NodeHandle& h : List) TownPreview::Remove(h.get());
    List.clear();
    // Updates resume only after the preview figures are removed and the town items are active
    // again.
    TownPreview::SetBuildUpdates(true);
    if (SceneMgr* scene = SceneMgr::getInstance()) scene->IsPlot = false;
    if (CameraMgr* camera = CameraMgr::getInstance()) {
        camera->IsChangeSize = true;
        camera->IsUpdateCameraSize = true;
        // Runs once both camera flags are back on, ending the fixed view that Init set through
        // OutsideSetCamera.
        camera->AdaptCameraRange();
    }
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (ExchangePanel::Seller(Type)) mgr->RemoveBulletBox("Next_Call");
    else mgr->RemoveBulletBox("");
}

void PreviewParkPanel::ShowAni(std::function<void()> call) {
    const CanvasMgr* mgr = canvasMgr();
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{};
    // On a 1080 by 1920 canvas the caption moves from y 1040 to 782, and the button from y -1025
    // to -850 at x -427.
    const float captionEnd = 0.5f * size.y - kCaptionShown;
    const engine::Vec3 buttonEnd{kButtonX - 0.5f * size.x, -0.5f * size.y + kButtonShown, 0};
    if (Desc) {
        // A tween still running from an earlier show or hide would fight over the position, so it
        // is killed before the start position is set.
        engine::Tweens::Kill(Desc);
        Desc->SetLocalPosition({0, 0.5f * size.y + kCaptionAbove, 0});
        engine::Tweens::LocalMoveY(Desc, captionEnd, kShowSeconds).SetEase(engine::Ease::OutBack);
    }
    // The callback hangs on the button's tween, so without a button it has to be called here or it
    // would not run at all.
    if (!Btn) {
        if (call) call();
        return;
    }
    engine::Tweens::Kill(Btn);
    Btn->SetLocalPosition({buttonEnd.x, -0.5f * size.y - kButtonBelow, 0});
    // The tween can outlive the panel, so the completion holds a handle and checks it instead of
    // keeping a raw this.
    const engine::Handle<PreviewParkPanel> self = handle<PreviewParkPanel>();
    engine::Tweens::LocalMoveY(Btn, buttonEnd.y, kShowSeconds).SetEase(engine::Ease::OutBack).OnComplete([self, captionEnd, buttonEnd, call] {
        PreviewParkPanel* panel = self.get();
        if (!panel) return;
        // Caption and button run as separate tweens of equal length, so the caption may not be
        // quite done when this fires. Both are stopped and put exactly on their end positions
        // before the callback runs.
        if (panel->Desc) {
            engine::Tweens::Kill(panel->Desc);
            panel->Desc->SetLocalPosition({0, captionEnd, 0});
        }
        if (panel->Btn) {
            engine::Tweens::Kill(panel->Btn);
            panel->Btn->SetLocalPosition(buttonEnd);
        }
        if (call) call();
    });
}

void PreviewParkPanel::HideAni(std::function<void()> call) {
    CanvasMgr* mgr = canvasMgr();
    // The mask goes up before the slide starts and comes down in finish, so it covers the whole
    // hide animation.
    if (mgr) mgr->ShowTopMask();
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{};
    const engine::Handle<PreviewParkPanel> self = handle<PreviewParkPanel>();
    // Shared by both endings, the completed button tween and the missing button. It captures a
    // handle and a copy of the callback because it may run after HideAni has returned.
    auto finish = [self, call] {
        PreviewParkPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) {
            m->HideTopMask();
            // The panel is disabled by its node's name, and the HUD is shown after that. The
            // caller's callback comes last, when both are done.
            m->DisablePanelInit(panel->node()->name());
        }
        if (Interface* hud = Interface::getInstance()) hud->ShowNodeAnimation(nullptr, false);
        if (panel->Desc) engine::Tweens::Kill(panel->Desc);
        if (panel->Btn) engine::Tweens::Kill(panel->Btn);
        if (call) call();
    };
    if (Desc) {
        engine::Tweens::Kill(Desc);
        engine::Tweens::LocalMoveY(Desc, 0.5f * size.y + kCaptionAbove, kHideSeconds).SetEase(engine::Ease::InBack);
    }
    // With no button there is no tween to wait for, so the panel finishes at once and the
    // caption's slide is cut short.
    if (!Btn) return finish();
    engine::Tweens::Kill(Btn);
    // The target is the start position used by ShowAni, below the bottom edge. Finish is moved
    // into the tween, so it must not be used after this line.
    engine::Tweens::LocalMoveY(Btn, -kButtonBelow - 0.5f * size.y, kHideSeconds).SetEase(engine::Ease::InBack).OnComplete(std::move(finish));
}

// The town and camera are put back before the base class closes the panel.
void PreviewParkPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
