/*
 * Runs the shop window, sharing the work among four sections that it binds to their nodes and
 * keeps up to date. AwakeInit binds the parts, positions a first visit and sets up the sections;
 * Init then runs for the opening and may scroll to the diamonds. ShowAni and HideAni start and
 * stop the countdown, whose ticks go through UpdateCall to the piece and daily sections. Refresh
 * and DoubleRefresh let other code redraw single sections.
 */
#include "store/StorePanel.h"

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 8;
constexpr float kMoveSeconds = 0.4f;

UserOperateData& Flags() { return RecordOf(PlayerDataManager::playerData().OperateData); }

// An empty sprite name leaves the picture and size from the asset as they are.
void ShowNative(engine::Image* image, const std::string& sprite) {
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

}  // namespace

const PartTable<StorePanel>& StorePanel::Parts() {
    using P = StorePanel;
    using engine::Text;
    // The close buttons are listed twice on purpose: NodePart fills the field that Update shows or
    // hides, ButtonPart connects the click. The PathPart rows fill no field; AwakeInit finds those
    // nodes itself.
    static const PartTable<P> table(
        "StorePanel",
        {NodePart("Close1Btn", &P::Close1Btn), NodePart("Close2Btn", &P::Close2Btn),
         ButtonPart<P>("Close1Btn", &P::OnClickedCloseBtn), ButtonPart<P>("Close2Btn", &P::OnClickedCloseBtn),
         ComponentPart<Text>("TitleText", &P::TitleText, PartKind::Text), NodePart("bg/Content", &P::Content),
         ComponentPart<Text>("DiamondText", &P::DiamondText, PartKind::Text), NodePart("DiamondIcon", &P::Icon),
         ComponentPart<engine::Image>("bg/Content/DailyStore/LimitedBg", &P::LimitedBg, PartKind::Image),
         ComponentPart<engine::Image>("bg/Content/DailyStore/LimitedTimeBg", &P::LimitedTimeBg, PartKind::Image),
         PathPart<P>("bg/Content/DailyStore"), PathPart<P>("bg/Content/GiftStore"), PathPart<P>("bg/Content/PieceStore"),
         PathPart<P>("bg/Content/DiamondStore")});
    return table;
}

void StorePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    // The chests are built at once and the free one clears the flag, so the first opening
    // remembers it here.
    firstVisit_ = Flags().firstStore;
    // Scrolling stays off from here until ScrollRectVerticalStatus(1) is called, so the content
    // holds its first-visit position.
    if (firstVisit_ && Content) {
        Content->SetLocalPosition({0, kFirstVisitY, 0});
        ScrollRectVerticalStatus(0);
    }
    const engine::Node& root = *node();
    if (engine::Node* n = root.Find("bg/Content/DiamondStore")) DiamondStore.AwakeInit(*this, *n);
    if (engine::Node* n = root.Find("bg/Content/GiftStore")) GiftStore.AwakeInit(*this, *n);
    if (engine::Node* n = root.Find("bg/Content/PieceStore")) PieceStore.AwakeInit(*this, *n);
    if (engine::Node* n = root.Find("bg/Content/DailyStore")) {
        DailyStore.Bind(*this, *n);
        DailyStore.AwakeInit();
    }
    if (const LimitedItemConfigs* art = StoreTables::Shipped().LimitedRow(ConfigMgr::LimitedId)) {
        ShowNative(LimitedBg, art->ShopBg);
        ShowNative(LimitedTimeBg, art->ShopTimeBg);
    }
}

void StorePanel::Init(const std::any& data) {
    ShowAni();
    DiamondStore.Init();
    DailyStore.AwakeInit();
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ShopPop");
    // The pointer form of any_cast gives null for empty or other data, so such an opening simply
    // stays where it is.
    const bool* state = std::any_cast<bool>(&data);
    // Both conditions are needed: building the chests may already have cleared firstStore, and
    // then only firstVisit_ still stops the scroll during the first opening.
    if (state && *state && !firstVisit_ && !Flags().firstStore) DiamondMove();
    firstVisit_ = false;
}

void StorePanel::ShowAni(std::function<void()> call) {
    StartCountDown();
    if (call) call();
}

void StorePanel::HideAni(std::function<void()> call) {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->DisablePanelInit(node()->name());
    if (call) call();
}

// Exactly one close button is visible at a time: the first while the content's y is below 108, the
// second from 108 up or without Content. At the first-visit y of 602 it is the second.
void StorePanel::Update() {
    const bool high = Content && Content->localPosition().y < kCloseSwapY;
    NodeLookup::Show(Close1Btn, high);
    NodeLookup::Show(Close2Btn, !high);
}

void StorePanel::UpdateCall() {
    const int t = StoreUi::Now();
    const CanvasMgr* mgr = canvasMgr();
    const int64_t next = mgr ? mgr->refreshTime() : 0;
    // The subtraction is done in 64 bits and only the difference is narrowed to int.
    PieceStore.UpdateCall(UtilTools::TimeCountDown(static_cast<int>(next - t)));
    DailyStore.UpdateCall(t);
    NodeLookup::Write(DiamondText, PlayerDataManager::playerData().Diamond);
}

void StorePanel::Refresh() {
    GiftStore.Refresh();
    PieceStore.Refresh();
}

void StorePanel::DoubleRefresh() { DiamondStore.DoubleRefresh(); }

void StorePanel::DiamondMove() {
    const CanvasMgr* mgr = canvasMgr();
    if (!Content || !mgr) return;
    const engine::Node* deals = node()->Find("bg/Content/DailyStore");
    // The column is shorter when the daily deals are hidden, so the target differs. On a canvas
    // 1920 high, y becomes 3036 - 1920 = 1116 with deals and 2440 - 1920 = 520 without.
    const float top = deals && deals->activeSelf() ? kDiamondsWithDeals : kDiamondsWithoutDeals;
    // A running move is ended first, so two tweens never pull the content to different places.
    engine::Tweens::Kill(Content);
    engine::Tweens::LocalMoveY(Content, top - mgr->GetCanvasSize().y, kMoveSeconds);
}

void StorePanel::ScrollRectVerticalStatus(int status) {
    engine::Node* bg = node()->Find("bg");
    if (auto* scroll = bg ? bg->GetComponent<engine::ScrollRect>() : nullptr) scroll->SetVertical(status == 1);
}

std::function<void()> StorePanel::Guarded(std::function<void(StorePanel&)> step) {
    // The closure keeps a handle instead of `this`, because an answer may arrive after the panel
    // is destroyed; the step is then skipped.
    return [held = handle<StorePanel>(), step = std::move(step)] {
        if (StorePanel* panel = held.get()) step(*panel);
    };
}

}  // namespace game
