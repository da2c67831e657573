/*
 * Draws one row of the pass and pays out its free or VIP side on a tap. Init and Refresh store the
 * present level and end in ItemInit, which works out the whole look from that level and the
 * PassReward codes in the player's record. A tap goes through Claim, which changes the record
 * first and then runs Init, so the row is redrawn from the record and not from the tap. Init has
 * to come before Refresh, because Refresh leaves Index and Data as they are.
 */
#include "events/monopoly/MonopolyPassItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyPassRewards.h"
#include "events/monopoly/MonopolyUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kButtonRow = 53;
constexpr int kRewardTitleRow = 18;
constexpr float kIcon = 100;
constexpr float kClaimedAlpha = 0.6f;
constexpr engine::Color kReachedLine{162 / 255.0f, 70 / 255.0f, 1 / 255.0f, 1};
constexpr engine::Color kLockedLine{66 / 255.0f, 91 / 255.0f, 184 / 255.0f, 1};
// Where the icons of one, two or three rewards sit.
constexpr std::array<std::array<engine::Vec3, 3>, 3> kSlotAt{{
    {{{0, 0, 0}, {}, {}}},
    {{{-50, 3, 0}, {48, 5, 0}, {}}},
    {{{11, 28, 0}, {-57, -16, 0}, {64, -22, 0}}},
}};

MonopolyData& Record() { return RecordOf(Player().MonopolyData); }

// The free side is recorded as the row's index and the VIP side as the index plus kVipCode, both
// in one list. They cannot clash as long as kVipCode is at least the number of rows.
bool Has(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// Passes null through, so a missing reward node still takes its place in the icon lists and slot k
// stays at position k.
engine::Image* ImageOf(engine::Node* n) { return n ? n->GetComponent<engine::Image>() : nullptr; }

}  // namespace

// Called first by Init, Refresh and ItemInit; it returns at once while the node is the same, so
// the button listeners are added once per node.
void MonopolyPassItem::Bind() {
    if (boundTo_ == node()) return;
    boundTo_ = node();
    const engine::Node& root = *node();
    constexpr const char* kOwner = "MonopolyPassItem";
    NormalDescText = NodeLookup::TextAt(root, "Normal/NormalDescText", kOwner);
    VipDescText = NodeLookup::TextAt(root, "Vip/VipDescText", kOwner);
    LevelText = NodeLookup::TextAt(root, "Icon/LevelText", kOwner);
    NormalBtn = NodeLookup::NodeAt(root, "Normal/NormalBtn", kOwner);
    VipBtn = NodeLookup::NodeAt(root, "Vip/VipBtn", kOwner);
    NormalBtnText = NodeLookup::TextAt(root, "Normal/NormalBtn/NormalBtnText", kOwner);
    VipBtnText = NodeLookup::TextAt(root, "Vip/VipBtn/VipBtnText", kOwner);
    NormalComplete = NodeLookup::NodeAt(root, "Normal/NormalComplete", kOwner);
    VipComplete = NodeLookup::NodeAt(root, "Vip/VipComplete", kOwner);
    VipLuck = NodeLookup::NodeAt(root, "Vip/VipLuck", kOwner);
    Icon = ImageOf(NodeLookup::NodeAt(root, "Icon", kOwner));
    Line = ImageOf(NodeLookup::NodeAt(root, "Icon/Line", kOwner));
    NormalBg = ImageOf(NodeLookup::NodeAt(root, "Normal", kOwner));
    VipBg = ImageOf(NodeLookup::NodeAt(root, "Vip", kOwner));
    Ani = node()->GetComponent<engine::ClipPlayer>();
    // A copied row brings the template's images along. Without the clear, those would stay at 0 to
    // 2 and the row's own would land at 3 to 5, out of step with the rewards.
    NormalRewardIcon.clear();
    VipRewardIcon.clear();
    for (int k = 0; k < kSlots; ++k) {
        NormalRewardIcon.push_back(ImageOf(NodeLookup::NodeAt(root, "Normal/NormalRewardIcon" + std::to_string(k), kOwner)));
        VipRewardIcon.push_back(ImageOf(NodeLookup::NodeAt(root, "Vip/VipRewardIcon" + std::to_string(k), kOwner)));
    }
    if (NormalBtn) ListenTo(*NormalBtn, [this] { OnClickedNormalBtn(); });
    if (VipBtn) ListenTo(*VipBtn, [this] { OnClickedVipBtn(); });
    NodeLookup::Write(NormalBtnText, MonopolyUi::Text(kButtonRow));
    NodeLookup::Write(VipBtnText, MonopolyUi::Text(kButtonRow));
}

void MonopolyPassItem::Init(int index, const FeierPassItemConfigs& data, int level) {
    Bind();
    Index = index;
    Data = data;
    Level = level;
    NodeLookup::Write(LevelText, index + 1);
    // The tween has to go before the scale is reset, or a running one could overwrite it.
    engine::Tweens::Kill(node());
    node()->SetLocalScale(engine::Vec3::One());
    if (Ani) Ani->Play("FeierPassItemInit");
    ItemInit();
}

// Called when the pass line reaches this row. It takes the new level and plays another clip than
// Init, without resetting the scale.
void MonopolyPassItem::Refresh(int level) {
    Bind();
    Level = level;
    engine::Tweens::Kill(node());
    if (Ani) Ani->Play("FeierPassItem");
    ItemInit();
}

// The number is shown just for a single reward of two or more that is not a Build: one reward of 5
// shows 5, while a count of 1, two rewards or an empty list hide the text.
void MonopolyPassItem::CountLabel(engine::Text* text, const std::vector<CommodityItem>& rewards) {
    const bool one = rewards.size() == 1 && rewards[0].Count >= 2 && rewards[0].Type != CommodityType::Build;
    NodeLookup::Show(text ? text->node() : nullptr, one);
    if (one) NodeLookup::Write(text, rewards[0].Count);
}

void MonopolyPassItem::Slots(const std::vector<engine::Image*>& slots, const std::vector<CommodityItem>& rewards) {
    const size_t count = rewards.size();
    for (size_t k = 0; k < slots.size(); ++k) {
        engine::Image* slot = slots[k];
        if (!slot) continue;
        // An empty list or one longer than kSlotAt hides all the slots. This test also keeps count
        // - 1 below from wrapping round at zero.
        const bool shown = k < count && count <= kSlotAt.size();
        slot->node()->SetActive(shown);
        if (!shown) continue;
        // The row of the table is picked by the number of rewards, the column by the slot: with
        // two rewards, slot 0 sits at (-50, 3), slot 1 at (48, 5), and slot 2 is hidden.
        slot->node()->SetLocalPosition(kSlotAt[count - 1][k]);
        UtilTools::getInstance().SetSprite(slot, rewards[k]);
        UtilTools::SetAdaptIconSize(slot, {kIcon, kIcon});
    }
}

void MonopolyPassItem::ItemInit() {
    Bind();
    const MonopolyData& data = Record();
    const bool free = Has(data.PassReward, Index);
    const bool vip = Has(data.PassReward, Index + MonopolyPassRewards::kVipCode);
    // Level is the index of the last reached row: 2 reaches rows 0, 1 and 2, and -1 reaches none.
    const bool reached = Index <= Level;
    CountLabel(NormalDescText, Data.Normal);
    CountLabel(VipDescText, Data.Vip);
    NodeLookup::Show(NormalBtn, reached && !free);
    NodeLookup::Show(VipBtn, reached && !vip && data.IsVip);
    NodeLookup::Show(NormalComplete, free);
    NodeLookup::Show(VipComplete, vip);
    NodeLookup::Show(VipLuck, !data.IsVip);
    Slots(NormalRewardIcon, Data.Normal);
    Slots(VipRewardIcon, Data.Vip);
    if (NormalBg) NormalBg->SetColor({1, 1, 1, free ? kClaimedAlpha : 1});
    if (VipBg) VipBg->SetColor({1, 1, 1, vip ? kClaimedAlpha : 1});
    if (Icon) {
        Icon->SetSprite(reached ? "icon/castle_update_1" : "icon/castle_update_2");
        Icon->SetNativeSize();
    }
    if (Line) Line->SetColor(reached ? kReachedLine : kLockedLine);
}

void MonopolyPassItem::OnClickedNormalBtn() { Claim(Data.Normal, Index); }

void MonopolyPassItem::OnClickedVipBtn() {
    if (Record().IsVip) Claim(Data.Vip, Index + MonopolyPassRewards::kVipCode);
}

// The claim is recorded, paid and saved in one step, so a second tap or a kill cannot pay twice.
void MonopolyPassItem::Claim(const std::vector<CommodityItem>& rewards, int code) {
    MonopolyData& data = Record();
    // ItemInit merely hides the button, so the level and the code are tested again here, before
    // anything is paid.
    if (Index > Level || Has(data.PassReward, code)) return;
    data.PassReward.push_back(code);
    UtilTools::getInstance().GetRewardList(rewards);
    PlayerDataManager::Save();
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr) mgr->ShowGetPiecePanel(rewards, nullptr, kRewardTitleRow);
    Init(Index, Data, Level);
    // The board may not be there; the cast then gives null and its dice and snowball displays are
    // left alone.
    BasePanel* board = mgr ? mgr->GetPanel(MonopolyEvent::kPanel) : nullptr;
    if (auto* panel = dynamic_cast<MonopolyPanel*>(board)) {
        panel->DiceInit();
        panel->SnowballInit();
    }
}

}  // namespace game
