/*
 * Runs the three pop-ups beside the line board: a pack sold in tiers, the start notice and the
 * rules. Each binds its nodes and writes its fixed texts in AwakeInit, then opens in Init. The
 * pack works on the board's MagicData: Items supplies the piece on sale and BuyIndex the tier
 * whose turn it is. A purchase is answered through a callback that pays, saves and then updates
 * the panels still open. Both buttons of the start notice lead on to the board.
 */
#include "events/magic/MagicSidePanels.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/MagicData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/magic/MagicEvent.h"
#include "events/magic/MagicPanel.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

// Indexed by tier from 0, like kEnergy: tier 1 gives 150 diamonds and 100 energy.
constexpr std::array<int, MagicPackPanel::kTiers> kDiamonds = {100, 150, 200};
constexpr std::array<int, MagicPackPanel::kTiers> kEnergy = {50, 100, 200};

// Gives 0 while there is no game manager or no MagicData. The price text, the tag and the purchase
// all use this id.
int PriceId() {
    const GameMgr* director = GameMgr::getInstance();
    return director && director->MagicData ? director->MagicData->PriceId : 0;
}

std::string Tag() { return kActivityPrefix<Activity::Magic> + std::to_string(PriceId()); }

}  // namespace

// --- the pack

const PartTable<MagicPackPanel>& MagicPackPanel::Parts() {
    using P = MagicPackPanel;
    using engine::Text;
    // Built once by a lambda, since the tier paths follow a pattern. Tier folders count from 0 and
    // Btn and Gray from 1, while Icons and Texts run on across tiers: Tier1 holds Btn2, Gray2,
    // Icons3 to Icons5 and Texts3 to Texts5.
    static const PartTable<P> table = [] {
        std::vector<Part<P>> parts = {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                                      ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
                                      ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                                      ButtonPart("bg/Tier0/Btn1", &P::OnClickedBuy1), ButtonPart("bg/Tier1/Btn2", &P::OnClickedBuy2),
                                      ButtonPart("bg/Tier2/Btn3", &P::OnClickedBuy3), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)};
        for (int t = 0; t < kTiers; ++t) {
            const std::string tier = "bg/Tier" + std::to_string(t) + "/";
            const std::string n = std::to_string(t + 1);
            parts.push_back(PathPart<P>(tier + "Btn" + n, PartKind::Button));
            parts.push_back(PathPart<P>(tier + "Gray" + n));
            parts.push_back(PathPart<P>(tier + "Btn" + n + "/Btn" + n + "Text", PartKind::Text));
            parts.push_back(PathPart<P>(tier + "Gray" + n + "/Gray" + n + "Text", PartKind::Text));
            for (int j = 0; j < 3; ++j) {
                parts.push_back(PathPart<P>(tier + "Icons" + std::to_string(t * 3 + j), PartKind::Image));
                parts.push_back(PathPart<P>(tier + "Texts" + std::to_string(t * 3 + j), PartKind::Text));
            }
        }
        return PartTable<P>("MagicPackPanel", std::move(parts));
    }();
    return table;
}

// The piece is the board's centre item, or 1018 while Items has fewer than 13 entries. A tier out
// of range is clamped, so -1 gives the first tier's goods. The order of piece, diamonds and energy
// decides which icon and text each one gets.
std::array<CommodityItem, 3> MagicPackPanel::Tier(const std::vector<int>& items, int tier) {
    const size_t t = static_cast<size_t>(std::clamp(tier, 0, kTiers - 1));
    const int centre = items.size() > MagicRules::kCentre ? items[MagicRules::kCentre] : MagicRules::kFirstCentre;
    return {CommodityItem{CommodityType::Piece, centre, 1}, CommodityItem{CommodityType::Diamond, 0, kDiamonds[t]},
            CommodityItem{CommodityType::Energy, 0, kEnergy[t]}};
}

void MagicPackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, 727));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, 728));
    const engine::Node& root = *node();
    for (int t = 0; t < kTiers; ++t) {
        const std::string tier = "bg/Tier" + std::to_string(t) + "/";
        const std::string n = std::to_string(t + 1);
        Btns[static_cast<size_t>(t)] = NodeLookup::NodeAt(root, tier + "Btn" + n, "MagicPackPanel");
        Grays[static_cast<size_t>(t)] = NodeLookup::NodeAt(root, tier + "Gray" + n, "MagicPackPanel");
        PriceTexts[static_cast<size_t>(t)] = NodeLookup::TextAt(root, tier + "Btn" + n + "/Btn" + n + "Text", "MagicPackPanel");
        // The first kTiers entries are the prices on the buy buttons, the next kTiers those on the
        // grey ones: for t = 1, Btn2's text is entry 1 and Gray2's is entry 1 + kTiers.
        PriceTexts[static_cast<size_t>(t + kTiers)] =
            NodeLookup::TextAt(root, tier + "Gray" + n + "/Gray" + n + "Text", "MagicPackPanel");
        for (int j = 0; j < 3; ++j) {
            const std::string k = std::to_string(t * 3 + j);
            // Appended in tier order, which lets Init and BuySuccess find item j of tier t at t *
            // 3 + j.
            Icons.push_back(NodeLookup::At<engine::Image>(root, tier + "Icons" + k, "MagicPackPanel"));
            Texts.push_back(NodeLookup::TextAt(root, tier + "Texts" + k, "MagicPackPanel"));
        }
    }
    const std::string price = StoreTables::Shipped().PriceText(PriceId());
    for (engine::Text* text : PriceTexts) NodeLookup::Write(text, price);
}

void MagicPackPanel::Init(const std::any&) {
    ShowAni();
    const UtilTools& tools = UtilTools::getInstance();
    for (int t = 0; t < kTiers; ++t) {
        const std::array<CommodityItem, 3> goods = Tier(MagicEvent::Data().Items, t);
        for (size_t j = 0; j < goods.size(); ++j) {
            const size_t k = static_cast<size_t>(t) * 3 + j;
            engine::Image* icon = k < Icons.size() ? Icons[k] : nullptr;
            tools.SetSprite(icon, goods[j]);
            UtilTools::SetAdaptIconSize(icon, {kIconBox, kIconBox});
            UtilTools::SetText(k < Texts.size() ? Texts[k] : nullptr, goods[j], "");
        }
    }
    BtnInit();
    // Ends a countdown still running from an earlier Init before another starts.
    StopCountDown();
    StartCountDown();
}

void MagicPackPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && director->IsUpdateWholeTime) EventStripCard::WriteTime(TimeText, MagicRules::kActivity);
}

// Tiers sell in order, so BuyIndex is both the number bought and the next tier on sale. At 1 the
// second tier has its button and the others are grey; at kTiers all are grey.
void MagicPackPanel::BtnInit() {
    const int bought = MagicEvent::Data().BuyIndex;
    for (int t = 0; t < kTiers; ++t) {
        NodeLookup::Show(Btns[static_cast<size_t>(t)], bought == t);
        NodeLookup::Show(Grays[static_cast<size_t>(t)], bought != t);
    }
}

// Pays a tier whether or not its panel is still open: shown may be null, and then only the flights
// from its icons are left out. BuyIndex rises before the goods are paid, so a second answer for
// the same tier fails the test below and pays nothing.
bool MagicPackPanel::BuySuccess(int tier, const MagicPackPanel* shown) {
    MagicData& data = MagicEvent::Data();
    if (tier != data.BuyIndex || tier >= kTiers) {
        engine::Log::Warning("MagicPackPanel: tier ", tier, " answered out of turn (", data.BuyIndex, " bought); nothing is paid");
        return false;
    }
    ++data.BuyIndex;
    const UtilTools& tools = UtilTools::getInstance();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const std::array<CommodityItem, 3> goods = Tier(data.Items, tier);
    for (size_t j = 0; j < goods.size(); ++j) {
        const size_t k = static_cast<size_t>(tier) * 3 + j;
        const engine::Image* icon = shown && k < shown->Icons.size() ? shown->Icons[k] : nullptr;
        if (mgr && icon) tools.GetRewardAnimation(mgr->PrefabSpacePosition(icon->node()), goods[j], 0);
        tools.GetRewardNoAnimation(goods[j]);
    }
    // Comes after the loop so that one save holds both the raised BuyIndex and the goods.
    PlayerDataManager::Save();
    return true;
}

// No analytics event: the tag goes to the billing host only.
void MagicPackPanel::OnClickedBuyBtn(int index) {
    // A tier out of turn is dropped here, before billing is asked.
    if (index != MagicEvent::Data().BuyIndex) return;
    // The answer may come after the panel has closed, so the callback keeps a handle and tests
    // what it gives instead of using this. BuySuccess runs before that test because the goods are
    // due either way.
    const engine::Handle<MagicPackPanel> held = handle<MagicPackPanel>();
    PlatfromMgr::getInstance()->Buy(PriceId(), Tag(), [held, index] {
        MagicPackPanel* panel = held.get();
        if (!BuySuccess(index, panel)) return;
        if (panel) {
            panel->BtnInit();
            panel->OnClickedCloseBtn();
        }
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        // The board, if it is open, sets up its pack tip again now that BuyIndex has moved.
        if (auto* board = mgr ? dynamic_cast<MagicPanel*>(mgr->GetPanel(MagicEvent::kPanel)) : nullptr) board->PackTipInit();
    }, nullptr);
}

void MagicPackPanel::OnClickedCloseBtn() {
    StopCountDown();
    TickingPanel::OnClickedCloseBtn();
}

// --- the start pop-up

const PartTable<MagicStartPanel>& MagicStartPanel::Parts() {
    using P = MagicStartPanel;
    using engine::Text;
    // The start button and the close button share one handler, so either of them opens the board.
    static const PartTable<P> table(
        "MagicStartPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/TipText", &P::TipText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Btn", &P::Btn),
         ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void MagicStartPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, 708));
    NodeLookup::Write(TipText, PanelParts::Text(mgr, 674));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, 675));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, 232));
}

void MagicStartPanel::Init(const std::any&) {
    ShowAni();
    CanvasMgr* mgr = canvasMgr();
    // The bubble speaks under the panel: at the step's own height it hid the title and the close.
    static constexpr engine::Vec3 kTalkUnderPanel{0, -640, 0};
    // The guide step is built around the start button, so without the button or a canvas manager
    // the pop-up opens with no guide.
    if (MagicEvent::Data().IsGuide && mgr && Btn)
        MagicEvent::ShowLiftedStep(*mgr, *Btn, Btn->localPosition(), MagicEvent::kStartGuideRow, &kTalkUnderPanel);
    StopCountDown();
    StartCountDown();
}

void MagicStartPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, MagicRules::kActivity); }

// While the guide is due the pop-up stays queued until the board closes.
void MagicStartPanel::OnClickedCloseBtn() {
    StopCountDown();
    // Fetched before the close, so the steps after it do not have to ask the closing panel.
    CanvasMgr* mgr = canvasMgr();
    TickingPanel::OnClickedCloseBtn();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    mgr->ShowMagicPanel();
    // IsGuide is read after ShowMagicPanel, so a change made while the board opens counts here.
    if (!MagicEvent::Data().IsGuide) mgr->RemoveBulletBox(MagicEvent::kStartPanel);
}

// --- the rules

const PartTable<MagicDemandPanel>& MagicDemandPanel::Parts() {
    using P = MagicDemandPanel;
    using engine::Text;
    static const PartTable<P> table(
        "MagicDemandPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text), ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void MagicDemandPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, 708));
    NodeLookup::Write(Desc1Text, PanelParts::Text(mgr, 678));
    NodeLookup::Write(Desc2Text, PanelParts::Text(mgr, 679));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, 12052));
}

// The texts were written in AwakeInit and do not depend on the data passed in, so opening needs
// only the animation.
void MagicDemandPanel::Init(const std::any&) { ShowAni(); }

}  // namespace game
