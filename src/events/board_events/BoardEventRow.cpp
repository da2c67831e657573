/*
 * Holds the rows that tell the shared board code how Alice, Wizard and Easter differ, and finds a
 * row by activity number or by panel or pool name. A row is built by a lambda at the first call of
 * its function and then stays at one address, so callers may keep pointers to it. Member pointers
 * in a row lead to that event's own player record, schedule and HUD stage. A field not set here
 * keeps its default from the struct, where 0, null or empty often switches a feature off.
 */
#include "events/board_events/BoardEventRow.h"

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/RecordOf.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using M = CanvasMgr;

// The record member is a template argument, so the result is a plain function that can be stored
// in tokenCounter. It returns the address of the count inside the player's record, so writing
// through it changes the player's tokens directly.
template <auto Member>
int* TokenCount(PlayerData& player) {
    return &RecordOf(player.*Member).Count;
}

}  // namespace

// Alice has no shop: storePanel, the stock numbers and showStorePanel keep their defaults.
// RefreshStore returns at once on stockShop 0, and Open does nothing with the null opener.
const BoardEventRow& BoardEventRow::Alice() {
    static const BoardEventRow spec = [] {
        BoardEventRow s;
        s.activity = Id(Activity::Alice);
        s.name = "Alice";
        s.panel = "AlicePanel";
        s.piecePool = ConfigMgr::AlicePiecePool;
        s.startPanel = "AliceStartPanel";
        s.firstBoard = "configs/AliceInitScene";
        s.exchangeConfigs = "configs/AliceConfigs";
        s.pieceTweenBase = ConfigMgr::AlicePieceAnimationId;
        s.iconTweenBase = ConfigMgr::AlicePieceIconAnimationId;
        // An index into the manager's guide list, not an item or text id; ShowGuide points this
        // step at the event's HUD button.
        s.guideStep = 178;
        s.fullRelease = {0, 6};
        s.aliceRegions = true;
        // The record, schedule and stage must belong to the same event. The window, flags and
        // tokenCounter below name the same record and schedule again, so a change here has to be
        // repeated there.
        s.record = &PlayerData::AliceData;
        s.schedule = &EventSchedules::AliceData;
        s.stage = &Interface::AliceStage;
        s.boardType = CheckerboardType::Alice;
        s.showEnergyPanel = &CanvasMgr::ShowAliceEnergyPanel;
        s.dayEnergyCount = 1;
        s.shopId = 2;
        s.previewType = 2;
        s.titleRow = 557;
        s.startDescRow = 558;
        s.endDescRow = 559;
        s.infoDesc4Row = kInfoLevelRewardsRow;  // row 88 reports rewards put in the gift box
        s.exchangeGuideStep = 179;
        s.completeImages = false;
        s.guideFlag = &UserOperateData::alice1;
        s.exchangePanel = "AliceExchangePanel";
        s.showExchangePanel = &CanvasMgr::ShowAliceExchangePanel;
        s.showBoard = &CanvasMgr::ShowAlicePanel;
        s.showInfoPanel = &CanvasMgr::ShowAliceInfoPanel;
        s.pickTitleRow = 561;
        s.giftTitleRow = 560;
        s.giftSlotY = 45;
        s.giftConfigs = "configs/AliceGiftConfigs";
        s.rankConfigs = "configs/AliceRankConfigs";
        s.rankPanel = "AliceRankPanel";
        s.rankId = 10046;
        s.rankTitleRow = 808;
        s.firstGuide = 182;
        s.rankGuide = 183;
        s.firstGuideFlag = &UserOperateData::alice2;
        s.rankGuideFlag = &UserOperateData::alice3;
        s.setUp = 420;
        // With the gate off, the updater does not wait for the park to load before it shows the
        // button or sets the stage.
        s.townGate = false;
        s.window = WindowOf<&EventSchedules::AliceData>;
        s.flags = FlagsOf<&PlayerData::AliceData>;
        s.buttonHandler = "OnClickedAliceBtn";
        s.openTrack = OpenPanel<&M::ShowAliceExchangePanel>;
        s.belowLevel = OpenPanel<&M::ShowAliceCompletePanel, false, nullptr>;
        s.boardBefore = EventOpeners::Before::Wipe;
        s.jump = [](CanvasMgr& m) { m.ShowAlicePanel(); };
        // Pairs a guide step with the name of its click handler. The first pair is firstGuide,
        // 182; the ranking step 183 is absent from the list.
        s.boardGuideClicks = {{182, "TwoGuideInit"}, {184, "ThreeGuideInit"}, {185, "FourGuideInit"}, {187, "TwoGuide1959"}, {189, "TwoGuide1960"}};
        // The kind, the icon and the counter describe one token and have to change together; the
        // counter uses the same player record as above.
        s.token = CommodityType::Alice;
        s.tokenIcon = "icon/alice_icon";
        s.tokenCounter = TokenCount<&PlayerData::AliceData>;
        return s;
    }();
    return spec;
}

// Wizard has a shop, so the store panel, the stock numbers and showStorePanel are all filled in,
// unlike in Alice's row.
const BoardEventRow& BoardEventRow::Wizard() {
    static const BoardEventRow spec = [] {
        BoardEventRow s;
        s.activity = Id(Activity::Wizard);
        s.name = "Wizard";
        s.panel = "WizardPanel";
        s.piecePool = ConfigMgr::WizardPiecePool;
        s.startPanel = "WizardStartPanel";
        s.firstBoard = "configs/WizardInitScene";
        s.exchangeConfigs = "configs/WizardConfigs";
        // RefreshStore puts "Show" before this name to reopen the shop, giving
        // "ShowWizardStorePanel"; a renamed panel must keep matching that opener.
        s.storePanel = "WizardStorePanel";
        s.pieceTweenBase = ConfigMgr::WizardPieceAnimationId;
        s.iconTweenBase = ConfigMgr::WizardPieceIconAnimationId;
        s.guideStep = 202;
        // Heads the stock with a count of 1, while the drawn items get 3 each. DrawStock leaves
        // this id out of the candidates.
        s.stockLead = 100000;
        // Has to match the Shop numbers in the merge table: an item is a candidate if its Shop
        // list contains 3 and its gem price lies from 1 to 50.
        s.stockShop = 3;
        s.stockDraws = 8;
        s.fullRelease = {2, 3, 4};
        s.destroyTakesBurial = true;
        s.wizardSpecials = true;
        s.fillsDToolInput = true;
        s.record = &PlayerData::WizardData;
        s.schedule = &EventSchedules::WizardData;
        s.stage = &Interface::WizardStage;
        s.boardType = CheckerboardType::Wizard;
        s.showEnergyPanel = &CanvasMgr::ShowWizardEnergyPanel;
        s.shopId = 3;
        s.previewType = 3;
        s.titleRow = 979;
        s.startDescRow = 980;
        s.endDescRow = 981;
        s.infoDesc4Row = kInfoLevelRewardsRow;  // the rules' last line; row 33 reads "OK"
        s.exchangeGuideStep = 203;
        s.completeImages = false;
        s.guideFlag = &UserOperateData::wizard1;
        s.exchangePanel = "WizardExchangePanel";
        s.showExchangePanel = &CanvasMgr::ShowWizardExchangePanel;
        s.showBoard = &CanvasMgr::ShowWizardPanel;
        s.showInfoPanel = &CanvasMgr::ShowWizardInfoPanel;
        s.pickTitleRow = 983;
        s.giftTitleRow = 982;
        s.giftSlotY = 50;
        s.giftConfigs = "configs/WizardGiftConfigs";
        s.storeDescRow = 984;
        s.storeToolEffect = true;
        s.rankConfigs = "configs/WizardRankConfigs";
        s.rankPanel = "WizardRankPanel";
        s.rankId = 10049;
        s.rankTitleRow = 365;
        s.firstGuide = 206;
        s.rankGuide = 207;
        s.firstGuideFlag = &UserOperateData::wizard2;
        s.rankGuideFlag = &UserOperateData::wizard3;
        s.setUp = 450;
        // As for Alice, the button and stage follow the schedule without waiting for the park;
        // Easter differs here.
        s.townGate = false;
        s.window = WindowOf<&EventSchedules::WizardData>;
        s.flags = FlagsOf<&PlayerData::WizardData>;
        s.buttonHandler = "OnClickedWizardBtn";
        s.openTrack = OpenPanel<&M::ShowWizardExchangePanel>;
        s.belowLevel = OpenPanel<&M::ShowWizardCompletePanel, false, nullptr>;
        s.boardBefore = EventOpeners::Before::Wipe;
        s.jump = [](CanvasMgr& m) { m.ShowWizardPanel(); };
        // The first pair repeats firstGuide, 206, so both must move together. The ranking step 207
        // has no pair.
        s.boardGuideClicks = {{206, "TwoGuideInit"}, {208, "ThreeGuideInit"}, {209, "FourGuideInit"}};
        s.token = CommodityType::Wizard;
        s.tokenIcon = "icon/wizard_icon";
        s.tokenCounter = TokenCount<&PlayerData::WizardData>;
        s.showStorePanel = &CanvasMgr::ShowWizardStorePanel;
        return s;
    }();
    return spec;
}

// Easter has a shop but no lead item, waits for the park and has no ranking guide step, so
// rankGuide stays 0 and rankGuideFlag stays null. Code that reads the flag must test for that
// first.
const BoardEventRow& BoardEventRow::Easter() {
    // The Easter box picture is 128 x 128 fitted into a 100 x 100 cell.
    static const BoardEventRow spec = [] {
        BoardEventRow s;
        s.activity = Id(Activity::Easter);
        s.name = "Easter";
        s.panel = "EasterPanel";
        s.piecePool = ConfigMgr::EasterPiecePool;
        s.startPanel = "EasterStartPanel";
        s.firstBoard = "configs/EasterInitScene";
        s.exchangeConfigs = "configs/EasterConfigs";
        s.storePanel = "EasterStorePanel";
        s.pieceTweenBase = ConfigMgr::EasterPieceAnimationId;
        s.iconTweenBase = ConfigMgr::EasterPieceIconAnimationId;
        s.guideStep = 212;
        s.stockShop = 4;
        // All nine entries are random draws here, because stockLead is left at 0.
        s.stockDraws = 9;
        s.fullRelease = {0, 6, 19, 47, 56, 59, 62};
        s.destroyTakesBurial = true;
        s.easterRules = true;
        s.fillsDToolInput = true;
        // Gives 0.78125, and 128 x 0.78125 = 100. The float literals matter: the integer division
        // 100 / 128 would give 0, which means the icon's own fit.
        s.boxScale = 100.0f / 128.0f;
        s.record = &PlayerData::EasterData;
        s.schedule = &EventSchedules::EasterData;
        s.stage = &Interface::EasterStage;
        s.boardType = CheckerboardType::Easter;
        s.showEnergyPanel = &CanvasMgr::ShowEasterEnergyPanel;
        s.shopId = 4;
        s.previewType = 4;
        s.titleRow = 992;
        s.startDescRow = 993;
        s.endDescRow = 994;
        s.infoDesc4Row = kInfoLevelRewardsRow;  // the rules' last line; row 33 reads "OK"
        s.exchangeGuideStep = 213;
        s.completeImages = true;
        s.guideFlag = &UserOperateData::easter1;
        s.exchangePanel = "EasterExchangePanel";
        s.showExchangePanel = &CanvasMgr::ShowEasterExchangePanel;
        s.showBoard = &CanvasMgr::ShowEasterPanel;
        s.showInfoPanel = &CanvasMgr::ShowEasterInfoPanel;
        s.pickTitleRow = 996;
        s.giftTitleRow = 995;
        s.giftSlotY = 50;
        s.giftConfigs = "configs/EasterGiftConfigs";
        s.storeDescRow = 997;
        s.rankConfigs = "configs/EasterRankConfigs";
        s.rankPanel = "EasterRankPanel";
        s.rankId = 10050;
        s.rankTitleRow = 365;
        s.firstGuide = 216;
        s.firstGuideFlag = &UserOperateData::easter2;
        s.setUp = 460;
        // Until the park is loaded, the updater keeps the stage at None and the button hidden, so
        // Running is false for Easter even inside its schedule.
        s.townGate = true;
        s.window = WindowOf<&EventSchedules::EasterData>;
        s.flags = FlagsOf<&PlayerData::EasterData>;
        s.buttonHandler = "OnClickedEasterBtn";
        s.openTrack = OpenPanel<&M::ShowEasterExchangePanel>;
        s.belowLevel = OpenPanel<&M::ShowEasterCompletePanel, false, nullptr>;
        // The town is hidden before the board opens, where the other two rows use Wipe.
        s.boardBefore = EventOpeners::Before::HideTown;
        s.jump = [](CanvasMgr& m) { m.ShowEasterPanel(); };
        s.boardGuideClicks = {{216, "TwoGuideInit"}, {218, "ThreeGuideInit"}};
        s.token = CommodityType::Easter;
        s.tokenIcon = "icon/easter_icon";
        s.tokenCounter = TokenCount<&PlayerData::EasterData>;
        s.showStorePanel = &CanvasMgr::ShowEasterStorePanel;
        return s;
    }();
    return spec;
}

// ByActivity and ByPanel search this list, so a new event must be added here to be found. The rows
// are built on demand inside this call, so no order of static initialization is needed.
const std::vector<const BoardEventRow*>& BoardEventRow::All() {
    static const std::vector<const BoardEventRow*> all{&Alice(), &Wizard(), &Easter()};
    return all;
}

// Callers must handle null unless they know the number belongs to a board event, as DataOf in the
// updaters does.
const BoardEventRow* BoardEventRow::ByActivity(int activity) {
    for (const BoardEventRow* spec : All())
        if (spec->activity == activity) return spec;
    return nullptr;
}

// Either name leads to the same row: "AlicePanel" and Alice's piece pool name both return Alice.
// The comparison is exact and case-sensitive.
const BoardEventRow* BoardEventRow::ByPanel(const std::string& panel) {
    for (const BoardEventRow* spec : All())
        if (spec->panel == panel || spec->piecePool == panel) return spec;
    return nullptr;
}

// Returns a reference into the player's own record, so changes made through it need no writing
// back, though they still have to be saved.
AliceData& BoardEventRow::Data(PlayerData& player) const { return RecordOf(player.*record); }

void BoardEventRow::Open(CanvasMgr* mgr, void (CanvasMgr::*opener)()) {
    // A null opener is a normal case: Alice's row has no showStorePanel.
    if (mgr && opener) (mgr->*opener)();
}

}  // namespace game
