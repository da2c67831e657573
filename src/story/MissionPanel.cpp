/*
 * Shows the player's next story mission with its price, rewards and a bar of the missions of the
 * same story day, and starts the mission's story when it is bought. Init looks up the row for the
 * saved mission id, keeps it in Data and fills the item and bottom areas from it; the guide and
 * the buy button read Data again later. Reward tips on the day bar are placed at scale zero, and
 * ShowAni lets them grow once the bottom area has slid in. A purchase goes to the director through
 * its missionPlotBegin callback, and the panel then closes.
 */
#include "story/MissionPanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/RewardSlotRow.h"

namespace game {
namespace {

// The container holds at least `count` children, copies of `tmpl` added at its end.
void Grow(engine::Node* container, const engine::Node* tmpl, int count) {
    // Children are only added here, so a container grown for a longer list keeps its surplus and
    // the callers switch off the slots beyond their own count. A template that is itself a child
    // of the container counts as one of the slots.
    if (!container || !tmpl) return;
    while (container->childCount() < count) engine::Node::Instantiate(*tmpl, container);
}

const MissionData& Mission() { return RecordOf(Player().MissionData); }

bool Completed(int id) {
    const auto& done = Mission().CompleteList;
    return std::find(done.begin(), done.end(), id) != done.end();
}

}  // namespace

const PartTable<MissionPanel>& MissionPanel::Parts() {
    // Built on the first call and then reused. The paths are looked up from the panel's own node,
    // so a node renamed or moved in the layout must be changed here too.
    static const PartTable<MissionPanel> table("MissionPanel", {
        NodePart("Bg", &MissionPanel::Bg),
        NodePart("Bottom", &MissionPanel::Bottom),
        NodePart("Bg/Item", &MissionPanel::Item),
        NodePart("Bg/Empty", &MissionPanel::Empty),
        NodePart("Bottom/TipContent", &MissionPanel::TipContent),
        NodePart("Bottom/TipItem", &MissionPanel::TipItem),
        NodePart("Bottom/ProContent", &MissionPanel::ProContent),
        NodePart("Bottom/ProContent/ProItem", &MissionPanel::ProItem),
        ComponentPart<engine::Text>("Bg/Desc1Text", &MissionPanel::Desc1Text, PartKind::Text),
        ComponentPart<engine::Text>("Bg/Desc2Text", &MissionPanel::Desc2Text, PartKind::Text),
        ComponentPart<engine::Text>("Bg/NoText", &MissionPanel::NoText, PartKind::Text),
        ComponentPart<engine::Text>("Bottom/Desc3Text", &MissionPanel::Desc3Text, PartKind::Text),
        ComponentPart<engine::Text>("Bottom/DayText", &MissionPanel::DayText, PartKind::Text),
        ButtonPart<MissionPanel>("Bg/CloseBtn", &MissionPanel::OnClickedCloseBtn),
        ButtonPart("Bg/Item/btn", &MissionPanel::OnClickedItemBtn),
    });
    return table;
}

void MissionPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetLanguageText();
}

std::string MissionPanel::Language(int row) const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->LanguageText(row) : std::string();
}

const MergeItemInfoExcelItem* MissionPanel::ItemRow(int itemId) const {
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    const auto* row = tables ? tables->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
    if (!row) engine::Log::Warning("MissionPanel: no merge item ", itemId, "; its icon stays empty");
    return row;
}

std::string MissionPanel::ItemIcon(int itemId) const {
    const auto* row = ItemRow(itemId);
    return row ? row->Icon : std::string();  // the table names the sprite in full ("icon/item_1301")
}

void MissionPanel::SetLanguageText() {
    if (Desc1Text) Desc1Text->SetText(Language(kDescRow));
    if (Desc2Text) Desc2Text->SetText(Language(kDescRow));
    if (Desc3Text) Desc3Text->SetText(Language(kDayRow));
    if (NoText) NoText->SetText(Language(kNoneLeftRow));
}

void MissionPanel::Init(const std::any&) {
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    const int id = Mission().MissionId;
    Data = tables ? tables->MissionInfoExcelData.GetExcelItem(id) : nullptr;
    // Tips left from an earlier opening are switched off first; AddTip turns back on the ones this
    // mission's day needs.
    if (TipContent)
        for (int i = 0; i < TipContent->childCount(); ++i) TipContent->GetChild(i)->SetActive(false);
    // An offer needs both an id below MaxMissionId and a row in the table. An id at or past the
    // limit shows the empty view without a log line, while a lower id with no row is logged as an
    // error.
    const bool offered = id < ConfigMgr::MaxMissionId && Data;
    if (id < ConfigMgr::MaxMissionId && !Data) engine::Log::Error("MissionPanel: no mission row ", id, "; nothing is offered");
    NodeLookup::Show(Item, offered);
    NodeLookup::Show(NoText ? NoText->node() : nullptr, !offered);
    NodeLookup::Show(Bottom, offered);
    NodeLookup::Show(Empty, !offered);
    if (!offered) return;
    ItemInit();
    BottomInit();
    // The guide waits for the opening tween because it measures the button's position, which
    // shifts while Bg is still scaling.
    ShowAni([this] { GuideInit(); });
}

void MissionPanel::ItemInit() {
    if (!Item || !Data) return;
    NodeLookup::SetIcon(Item->Find("mask/icon"), "icon/head_icon_" + std::to_string(Data->TaskAvatar));
    // The mission id doubles as the language row of its text.
    NodeLookup::WriteText(Item->Find("text"), Language(Data->Id));
    const std::string price = "<sprite=0>x" + std::to_string(Data->CostStar);
    NodeLookup::WriteText(Item->Find("btn/text"), price);
    NodeLookup::WriteText(Item->Find("gray/text"), price);
    // The cover appears only below the price: at a cost of 3, gold 2 shows it and gold 3 does not.
    NodeLookup::Show(Item->Find("gray"), Player().Gold < Data->CostStar);
    RewardSlots();
}

void MissionPanel::RewardSlots() {
    engine::Node* content = Item->Find("content");
    const engine::Node* tmpl = Item->Find("content/item");
    if (!content || !tmpl) return;
    const int n = static_cast<int>(Data->RewardId.size());
    // Slot 0 holds the experience and slot i holds RewardId[i - 1], hence n + 1 slots. With two
    // rewards, slots 0 to 2 are shown and a slot 3 left from a longer list is switched off.
    Grow(content, tmpl, n + 1);
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Node* slot = content->GetChild(i);
        slot->SetActive(i <= n);
        if (i > n) continue;
        const MergeItemInfoExcelItem* row = i == 0 ? nullptr : ItemRow(Data->RewardId[i - 1]);
        NodeLookup::SetIcon(slot->Find("icon"), i == 0 ? std::string("icon/exp") : row ? row->Icon : std::string());
        RewardSlotRow::ShowLevel(slot->Find("level"), row);
        NodeLookup::WriteText(slot->Find("text"), i == 0 ? std::to_string(Data->Exp) : std::string("1"));
    }
}

void MissionPanel::BottomInit() {
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    if (!Data || !tables) return;
    // The rows keep their table order, which becomes the order of the segments along the bar. The
    // pointers refer to rows inside the table, not to copies.
    std::vector<const MissionInfoExcelItem*> day;
    for (const MissionInfoExcelItem& row : tables->MissionInfoExcelData.items)
        if (row.Day == Data->Day) day.push_back(&row);
    if (DayText) DayText->SetText(std::to_string(Data->Day));
    ProContentInit(day);
}

void MissionPanel::ProContentInit(const std::vector<const MissionInfoExcelItem*>& list) {
    if (!ProContent || !ProItem) return;
    const int n = static_cast<int>(list.size());
    Grow(ProContent, ProItem, n);
    for (int i = n; i < ProContent->childCount(); ++i) ProContent->GetChild(i)->SetActive(false);
    if (n == 0) return;
    // Each mission gets an equal share of the bar. With four missions a is 134: segment 0 sits at
    // 67 - 236 - 4 = -173 with width 126, and the last at 67 + 402 - 236 = 233 with the full 134,
    // as no gap follows it.
    const float a = kBarWidth / static_cast<float>(n);
    const int current = Mission().MissionId;
    int tips = 0;
    for (int k = 0; k < n; ++k) {
        const MissionInfoExcelItem& row = *list[k];
        const bool last = k == n - 1;
        engine::Node* segment = ProContent->GetChild(k);
        segment->SetActive(true);
        const float x = a / 2 + a * static_cast<float>(k) - kBarLeft - (last ? 0 : kGap);
        segment->SetLocalPosition({x, 2, 0});
        segment->SetSize({last ? a : a - 2 * kGap, kBarHeight});
        // The last segment uses the same end sprite as the first, mirrored so that its rounded
        // side faces outwards.
        segment->SetLocalScale({last ? -1.0f : 1.0f, 1, 1});
        // The current mission is tested first, so it stays half transparent even if its id is in
        // the completed list. Missions still ahead get alpha 0.
        const float alpha = row.Id == current ? kCurrentAlpha : Completed(row.Id) ? 1.0f : 0.0f;
        if (auto* image = segment->GetComponent<engine::Image>()) {
            image->SetSprite(ProSprite[k == 0 || last ? 0 : 1]);
            image->SetColor({1, 1, 1, alpha});
        }
        if (engine::Node* divider = segment->Find("img")) {
            divider->SetLocalPosition({a / 2, 0, 0});
            divider->SetActive(!last);
        }
        if (!row.RewardId.empty() && !Completed(row.Id)) AddTip(++tips, row, x);
    }
}

void MissionPanel::AddTip(int sum, const MissionInfoExcelItem& item, float ix) {
    if (!TipContent || !TipItem) return;
    // The tip number starts at 1, so tip 1 reuses child 0. With two children present, tip 3 adds a
    // new copy.
    engine::Node* tip = sum <= TipContent->childCount() ? TipContent->GetChild(sum - 1)
                                                       : engine::Node::Instantiate(*TipItem, TipContent);
    tip->SetActive(true);
    tip->SetLocalPosition({ix, kTipY, 0});
    tip->SetLocalScale({0, 0, 0});
    // The two lists are read in step, so the shorter one sets the limit. The first reward whose
    // flag is 1 supplies the icon; if none is flagged, the tip is switched off again below.
    const size_t count = std::min(item.RewardId.size(), item.RewardShow.size());
    for (size_t i = 0; i < count; ++i)
        if (item.RewardShow[i] == 1) return NodeLookup::SetIcon(tip->Find("icon"), ItemIcon(item.RewardId[i]));
    tip->SetActive(false);
}

void MissionPanel::TipItemAnimation() {
    if (!TipContent) return;
    for (int i = 0; i < TipContent->childCount(); ++i) {
        engine::Node* tip = TipContent->GetChild(i);
        if (tip->activeSelf()) engine::Tweens::Scale(tip, 1.0f, kSlideSeconds);
    }
}

void MissionPanel::ShowAni(std::function<void()> call) {
    const CanvasMgr* mgr = canvasMgr();
    const float h = mgr ? mgr->GetCanvasSize().y : 0;
    if (Bottom) {
        // A tween still running from an earlier opening would fight the start position set here,
        // so it is ended first.
        engine::Tweens::Kill(Bottom);
        Bottom->SetLocalPosition({0, -h / 2 - kBottomBelow, 0});
    }
    if (Bg) {
        engine::Tweens::Kill(Bg);
        Bg->SetLocalScale({kOpenStartScale, kOpenStartScale, kOpenStartScale});
        // The tween can outlive the node, so it holds a handle and checks it before touching the
        // scale.
        const engine::NodeHandle bg = Bg->handle();
        const engine::Vec3 end = InitScale;
        engine::Tweens::Scale(Bg, end, kOpenSeconds).SetEase(engine::Ease::OutBack).OnComplete([bg, end, call] {
            if (bg) bg->SetLocalScale(end);
            if (call) call();
        });
    } else if (call) {
        call();
    }
    if (!Bottom) return;
    auto self = handle<MissionPanel>();
    // On a canvas 1920 high the area slides from -1040 to -802. It starts 0.2 seconds late and
    // ends at 0.5, just after Bg reaches full size at 0.4; only then do the tips grow.
    engine::Tweens::LocalMoveY(Bottom, -h / 2 + kBottomRise, kSlideSeconds)
        .SetDelay(kBottomDelay)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->TipItemAnimation();
        });
}

void MissionPanel::HideAni(std::function<void()>) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->DisablePanelInit(node()->name());
    node()->SetActive(false);
}

void MissionPanel::GuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    // The guide needs more gold than the price: at a cost of 3 it first shows with 4.
    if (!Data || !flags.firstOpenMission || Player().Gold <= Data->CostStar) return;
    CanvasMgr* mgr = canvasMgr();
    engine::Node* btn = Item ? Item->Find("btn") : nullptr;
    if (!mgr || !btn || mgr->GuideData.List.size() <= static_cast<size_t>(kGuideStep)) return;
    // Cleared only after the canvas, button and guide entry are all found, so an opening that
    // lacks one of them leaves the guide for the next time.
    flags.firstOpenMission = false;
    GuideItemConfigs& entry = mgr->GuideData.List[kGuideStep];
    entry.UpTransfrom = btn->handle();
    entry.FingerPosition = node()->InverseTransformPoint(btn->position());
    mgr->ShowGuidePanel(kGuideStep, entry);
}

// The grey cover is what keeps an unaffordable mission from being bought; the handler checks
// the gold too, so a tap that reaches the button anyway books nothing.
void MissionPanel::OnClickedItemBtn() {
    const int price = Data ? Data->CostStar : 0;
    if (!Data || Player().Gold < price) {
        engine::Log::Warning("MissionPanel: mission not bought: no row or not enough gold");
        return;
    }
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("SpendCoins");
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    GameMgr* director = GameMgr::getInstance();
    // No gold is taken in this handler; it passes on the saved mission id and leaves the rest to
    // the callback.
    if (director->missionPlotBegin) director->missionPlotBegin(Mission().MissionId);
    HideAni();
}

}  // namespace game
