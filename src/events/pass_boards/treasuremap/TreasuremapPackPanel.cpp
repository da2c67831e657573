/*
 * Runs the offer of two packs: it fills in texts, prices and goods, counts the pack time down and
 * hands a purchase to the platform bridge. The pack index, 0 or 1, ties together button, price
 * text, configuration entry and icon numbers. When a purchase comes through, the pack time is
 * cleared first and the goods are then given by the panel, or without it if it has closed
 * meanwhile.
 */
#include "events/pass_boards/treasuremap/TreasuremapPackPanel.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 643;
constexpr int kDescRow = 649;
constexpr const char* kTagPrefix = kActivityPrefix<Activity::Treasuremap, 2>;

TreasuremapData& Map() { return RecordOf(Player().TreasuremapData); }

// The clock is a replaceable function; without one the time reads 0.
int Now() {
    const auto& now = UtilTools::getInstance().Now;
    return now ? now() : 0;
}

}  // namespace

const PartTable<TreasuremapPackPanel>& TreasuremapPackPanel::Parts() {
    using P = TreasuremapPackPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ComponentPart<Text>("bg/Buy1Btn/Btn1Text", &P::Btn1Text, PartKind::Text),
                ComponentPart<Text>("bg/Buy2Btn/Btn2Text", &P::Btn2Text, PartKind::Text),
                {"bg/Buy1Btn", PartKind::Button, [](P& o, engine::Node* n) {
                     // The listener keeps a reference to the panel, so the button must not outlive
                     // it. The index is fixed here because OnClickedBuyBtn serves both buttons.
                     if (n) ListenTo(*n, [&o] { o.OnClickedBuyBtn(0); });
                     return n != nullptr;
                 }},
                {"bg/Buy2Btn", PartKind::Button, [](P& o, engine::Node* n) {
                     if (n) ListenTo(*n, [&o] { o.OnClickedBuyBtn(1); });
                     return n != nullptr;
                 }},
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

const StoreItem* TreasuremapPackPanel::Pack(int index) const {
    // The returned pointer leads into the shipped configuration, so callers may keep it while they
    // work but must not free it.
    const auto& store = TreasuremapConfigs::Shipped().Store;
    if (index >= 0 && index < static_cast<int>(store.size())) return &store[static_cast<size_t>(index)];
    engine::Log::Warning(kName, ": no pack ", index + 1, " in the configuration");
    return nullptr;
}

void TreasuremapPackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetLanguageInit();
    ItemInit();
}

// Icons are numbered from 1 across both packs: the second pack's first good is 3 * 1 + 0 + 1 = 4.
// A pack may hold at most three goods, as a fourth in the first pack would also get number 4.
void TreasuremapPackPanel::ItemInit() {
    for (int p = 0; p < 2; ++p)
        if (const StoreItem* pack = Pack(p))
            for (size_t i = 0; i < pack->List.size(); ++i) ShowGood(kIconsPerPack * p + static_cast<int>(i) + 1, pack->List[i]);
}

void TreasuremapPackPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, mgr ? mgr->LanguageText(kTitleRow) : std::string());
    NodeLookup::Write(DescText, mgr ? mgr->LanguageText(kDescRow) : std::string());
    engine::Text* prices[] = {Btn1Text, Btn2Text};
    for (int p = 0; p < 2; ++p)
        if (const StoreItem* pack = Pack(p)) NodeLookup::Write(prices[p], StoreTables::Shipped().PriceText(pack->PriceId));
}

void TreasuremapPackPanel::Init(const std::any&) {
    ShowAni();
    StartCountDown();
}

void TreasuremapPackPanel::UpdateCall() {
    // PackTime is the moment the offer ends. With one unit left the panel stays open, and at 0 it
    // closes.
    const int remaining = Map().PackTime - Now();
    NodeLookup::Write(TimeText, "<sprite=0>" + UtilTools::TimeCountDown(remaining));
    if (remaining < 1) OnClickedCloseBtn();
}

void TreasuremapPackPanel::OnClickedBuyBtn(int index) {
    const StoreItem* pack = Pack(index);
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!pack || !bridge) return;
    const std::string tag = kTagPrefix + std::to_string(pack->PriceId);
    // The callback may come after the panel is closed, so it carries its own copy of the goods and
    // a handle to the panel. The event is held by plain pointer and has to outlive the purchase.
    bridge->Buy(pack->PriceId, tag, [held = handle<TreasuremapPackPanel>(), index, owner = &event(), goods = pack->List] {
        // Cleared before the panel is looked at, so the offer ends whichever way the goods are
        // delivered.
        Map().PackTime = 0;
        TreasuremapPackPanel* panel = held.get();
        // With no panel there are no icons to fly from, so the goods go to the event's delivery
        // directly.
        if (!panel) return Deliver(*owner, goods);
        panel->Reward(index);
        panel->OnClickedCloseBtn();
    }, nullptr);
}

void TreasuremapPackPanel::Reward(int index) {
    const StoreItem* pack = Pack(index);
    if (!pack) return;
    for (size_t i = 0; i < pack->List.size(); ++i) {
        const int number = kIconsPerPack * index + static_cast<int>(i) + 1;
        // Goods that KeepOwn does not take are paid through GetReward, starting at the good's own
        // icon; i passes on its place in the pack.
        if (!KeepOwn(pack->List[i], number)) UtilTools::getInstance().GetReward(StartOf(number), pack->List[i], static_cast<int>(i));
    }
    // One save covers all goods of the pack together with the cleared pack time.
    PlayerDataManager::Save();
}

}  // namespace game
