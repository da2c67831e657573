// Holds the folders of src/ to the order drawn in docs/architecture.md: a file may include its
// own folder and the folders below it, never one above, so the subsystems stay untangled as
// events plug in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top. Folders on one floor may include each other.
const std::vector<std::vector<std::string>> kFloors = {
    {"engine"}, {"core"}, {"net"}, {"ui"}, {"hud"}, {"town"}, {"board"}, {"story"}, {"store"}, {"events"}, {"game"}, {"app"},
};

// Headers any floor may include, kept on purpose; each says why.
constexpr std::array kAllowed{
    // The director: it runs every subsystem's start-up, so it stands on the composition floor,
    // and its header (engine and core only) is the game's shared state that every floor reads.
    "game/GameMgr.h",
};

int FloorOf(const std::string& folder) {
    for (size_t i = 0; i < kFloors.size(); ++i)
        if (std::find(kFloors[i].begin(), kFloors[i].end(), folder) != kFloors[i].end()) return static_cast<int>(i);
    return -1;
}

fs::path SourceRoot() { return fs::path(MG_TEST_DATA_DIR).parent_path().parent_path() / "src"; }

struct Include {
    std::string file;
    std::string target;
};

// The quoted target of an `#include "..."` line, or empty.
std::string QuotedInclude(const std::string& line) {
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) return {};
    const size_t open = line.find('"', hash + 8);
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

// Read once: every test walks the same tree.
const std::vector<Include>& ReadIncludes() {
    static const std::vector<Include> all = [] {
        std::vector<Include> found;
        const fs::path root = SourceRoot();
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (std::string line; std::getline(in, line);) {
                if (std::string target = QuotedInclude(line); !target.empty()) found.push_back({file, std::move(target)});
            }
        }
        return found;
    }();
    return all;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsAllowed(const Include& inc) {
    return std::find(kAllowed.begin(), kAllowed.end(), inc.target) != kAllowed.end();
}

// The events floor holds sibling folders that may not lean on each other: an event's folder
// includes `common/` (what several events use) and its own family's engine, never another
// event's folder. A family keeps its engine beside its events' folders; the engine names none of
// them (each event hands its rows to the engine from its own module).
struct Family {
    std::string name;
    std::vector<std::string> engines;  // folders under events/ that hold the family's engine
};
const std::vector<Family> kFamilies = {
    {"pass_boards", {"pass_boards", "pass_boards/engine", "pass_boards/cards", "pass_panels"}},
    {"puzzles", {"puzzles", "puzzles/common"}},
};

// Includes between event folders kept on purpose; each says why.
const std::vector<std::pair<std::string, std::string>> kEventAllowed = {
    // The Farm's unlocked cells become the Easter board's pieces, made by the board events' factory.
    {"events/pass_boards/farm/FarmPanel.cpp", "events/board_events/BoardEventRow.h"},
    {"events/pass_boards/farm/FarmPanel.cpp", "events/board_events/EventPieceFactory.h"},
    // The dig-down end list merges and picks leftover pieces by the pass events' end-list rules.
    {"events/archaeology/ArchaeologyEnd.cpp", "events/pass_panels/PassRewardList.h"},
    // The dig-down board keeps a home of its own but is a board of the pass-board engine.
    {"events/archaeology/ArchaeologyPanel.h", "events/pass_boards/engine/PassBoardPanel.h"},
    {"events/archaeology/ArchaeologyPanel.cpp", "events/pass_boards/engine/PassPiece.h"},
    {"events/archaeology/ArchaeologyPanelDigging.cpp", "events/pass_boards/engine/PassPiece.h"},
    {"events/archaeology/ArchaeologyPanelTrack.cpp", "events/pass_boards/engine/PassPiece.h"},
    {"events/archaeology/ArchaeologyPanelTrack.cpp", "events/pass_boards/engine/PassBoardFlights.h"},
    {"events/archaeology/ArchaeologyRegistry.cpp", "events/pass_boards/engine/PassPiece.h"},
    // The dig boards' start panels are the pass events' start panel over rows of their own.
    {"events/garden/DigRegistry.cpp", "events/pass_panels/PassFamily.h"},
    {"events/archaeology/ArchaeologyPanels.cpp", "events/pass_panels/PassFamily.h"},
};

// Where a path under events/ belongs: "common", a family's engine ("pass_boards"), one of its
// events ("pass_boards/cake"), or an event or family of twins of its own ("pinball").
struct EventHome {
    std::string unit;
    std::string family;  // the family of an event or an engine; empty otherwise
    bool engine = false;
};

EventHome HomeOf(const std::string& path) {
    const std::string rest = path.substr(std::string("events/").size());
    const size_t slash = rest.find('/');
    const std::string top = rest.substr(0, slash);
    const size_t second = slash == std::string::npos ? slash : rest.find('/', slash + 1);
    const std::string sub = second == std::string::npos ? top : rest.substr(0, second);
    for (const Family& f : kFamilies) {
        if (std::find(f.engines.begin(), f.engines.end(), sub) != f.engines.end()) return {f.name, f.name, true};
        if (top == f.name) return {sub, f.name, false};
    }
    return {top, "", false};
}

bool EventIncludeAllowed(const Include& inc) {
    const EventHome from = HomeOf(inc.file);
    const EventHome to = HomeOf(inc.target);
    if (to.unit == "common" || to.unit == from.unit) return true;
    if (from.unit == "common") return false;
    if (!from.family.empty() && from.family == to.family && to.engine) return true;
    return std::find(kEventAllowed.begin(), kEventAllowed.end(), std::make_pair(inc.file, inc.target)) != kEventAllowed.end();
}

// The shared tables on the floors under the events name no event: each event's module hands its
// rows (its top bar row, button, openers, tutorial steps, reward kinds, board ticks) to them at
// install. These events' rows all come from their modules; an event joins the list once its
// last row has moved.
const std::vector<std::string> kModuleRowEvents = {"Pinball", "Binggo", "Loong", "Screw", "Jigsaw", "Maze",
                                                   "Triple", "Different", "SeekGoods", "Treasuremap", "Draw", "Sports",
                                                   "Magic", "Racing", "Balloon", "Fishing", "Blindbox", "Cake",
                                                   "Dinosaur", "Farm", "Garden", "Search", "Baby", "Fortune",
                                                   "Archaeology", "CatchGoose", "ChristmasTree", "DoubleStore",
                                                   "Bailey", "Find", "Alice", "Wizard", "Easter", "Pushing", "Challenge",
                                                   "PiggyDiamond", "Dress", "Peak", "FeierPass", "Halloween", "ThanksGiving",
                                                   "Castle", "Fruit", "Sailboat", "Sand", "Seabed", "Anna", "Monopoly",
                                                   "Treasure", "Illustrated"};
const std::vector<std::string> kSharedFloors = {"hud", "ui", "board", "core", "game"};
// The player's records and the server's schedules carry the names they were given: the save
// format and the server's keys.
const std::vector<std::string> kRecordFolders = {"core/data/", "core/schedule/"};

// What the shared floors keep naming on purpose, each with its reason; "*" is every event. Each
// is of one kind: a name the game was given where it was given (a field, method, node, asset or
// reward kind), the activity ids' one list, or the composition floor's one line per module.
enum class Allowed { GivenName, ActivityList, InstallLine };
struct NameAllowed {
    std::string file;
    std::string event;
    Allowed kind = Allowed::GivenName;
};
const std::vector<NameAllowed> kNamesAllowed = {
    // The activity ids' one list.
    {"core/Activity.h", "*", Allowed::ActivityList},
    // The configuration's named constants (animation ids, level caps, prefab names).
    {"core/ConfigMgr.h", "*"},
    // The panel manager's openers keep their given names (Show<Panel>) on CanvasMgr.
    {"ui/EventOpenerList.h", "*"},
    // The composition floor's one list of modules.
    {"game/Game.cpp", "*", Allowed::InstallLine},
    // The reward kinds, whose numbers are saved and sent by the server.
    {"core/CommodityType.h", "Pinball"},
    // The main board's token flights keep their given names (JigsawAnimation, MazeAnimation).
    {"board/CheckerboardPanel.h", "Jigsaw"},
    {"board/CheckerboardPanel.h", "Maze"},
    // The turret game's own bundle in the download queue's given order, its levels' table and row type,
    // and the panel manager's own canvas and parent for its panels.
    {"core/AssetBundleMgr.h", "Loong"},
    {"core/GameDataMgr.h", "Loong"},
    {"core/GameDataMgr.cpp", "Loong"},
    {"core/LoongGameConfigsExcelItem.h", "Loong"},
    {"ui/CanvasMgr.h", "Loong"},
    {"ui/CanvasMgr.cpp", "Loong"},
    // The spot twins' bundle among those loaded at start-up.
    {"core/AssetBundleMgr.h", "Different"},
    // The goods table's row type and the director's list of the edition's goods.
    {"core/RandomSeekGoodsData.h", "SeekGoods"},
    {"game/GameMgr.h", "SeekGoods"},
    // The panel manager's pending checks in their fixed order, the main board's token flight
    // (TreasuremapAnimation), and the director's given first board of a new edition
    // (InitTreasureCheckboardData), which forwards to the module.
    {"ui/CanvasMgr.cpp", "Treasuremap"},
    {"board/CheckerboardPanel.h", "Treasuremap"},
    {"game/GameMgr.h", "Treasuremap"},
    // The panel's opening reasons, the type of its given opener (ShowSportsPanel), which the
    // openers' list includes; the main board's guide step on its widget (SportsGuideInit); the
    // director's end of the player's own day.
    {"ui/SportsPanelStatus.h", "Sports"},
    {"board/BoardGuide.h", "Sports"},
    {"game/GameMgr.h", "Sports"},
    // The main board's given names: the line board's tip and hand-in (CheckMagicCheckerboard,
    // CompleteMagicDestoryPiece).
    {"board/CheckerboardPanel.h", "Magic"},
    // The main board's given names: the race's hand-in (CompleteRacingDestoryPiece) and its guide
    // step on its widget (RacingGuideInit).
    {"board/CheckerboardPanel.h", "Racing"},
    {"board/BoardGuide.h", "Racing"},
    {"board/BoardGuide.cpp", "Racing"},
    // The main board's token flight (FishingAnimation), and the director's given first board of
    // a new edition (InitFishingCheckboardData), which forwards to the module.
    {"board/CheckerboardPanel.h", "Fishing"},
    {"game/GameMgr.h", "Fishing"},
    // The top bar's stage field (BlindboxStage), and the panel manager's pending checks in their
    // fixed order.
    {"hud/Interface.h", "Blindbox"},
    {"ui/CanvasMgr.cpp", "Blindbox"},
    // Search's reward kind, whose number is saved and sent by the server.
    {"core/CommodityType.h", "Search"},
    // Baby: its reward kind; the main board's token flight keeps its given name (BabyAnimation);
    // its own asset bundle among those loaded at start-up.
    {"core/CommodityType.h", "Baby"},
    {"board/CheckerboardPanel.h", "Baby"},
    {"core/AssetBundleMgr.h", "Baby"},
    // Fortune: its reward kind.
    {"core/CommodityType.h", "Fortune"},
    // The panel manager's pending checks keep their given names in their fixed order
    // (CheckChristmasTree), and the board its given clean-up of the tree's pieces.
    {"ui/CanvasMgr.cpp", "ChristmasTree"},
    {"board/CheckerboardPanel.h", "ChristmasTree"},
    // The top bar's given stage field (BaileyStage); Bailey is also a story character, whose name
    // the dialogue panel keeps.
    {"hud/Interface.h", "Bailey"},
    {"ui/DialoguePanel.cpp", "Bailey"},
    // The pending check CheckFind in the panel manager's fixed list, and the headless runner's
    // example scene for the hidden-object panel: the event's own (the director's given FindData)
    // while its window is open.
    {"ui/CanvasMgr.cpp", "Find"},
    {"game/PanelOpeners.cpp", "Find"},
    // The board events (Alice, Wizard, Easter): the reward kinds (their tokens and the event
    // energy, AliceEnergy); the top bar's given stage fields, its event energy's button
    // (OnClickedAliceEnergyBtn, with its fixed handler in HudButtons) and its gauge's nodes as the
    // asset names them; the event energy's piece type among the currencies the flights and the
    // top bar's icons know (PieceType::AliceEnergy, RewardFlights::AliceEnergy, its pay);
    // the wipe's given looks (CheckerboardType); the piece's given node and saved field
    // (AliceEnergy, IsAliceEnergy) with the output's chance of it (PieceAliceEnergyRandom); the
    // panel manager's pending checks in their fixed order; and their order tables with their row
    // types, which the tables load by name.
    {"core/CommodityType.h", "Alice"},
    {"core/CommodityType.h", "Wizard"},
    {"core/CommodityType.h", "Easter"},
    {"hud/Interface.h", "Alice"},
    {"hud/Interface.h", "Wizard"},
    {"hud/Interface.h", "Easter"},
    {"hud/Interface.cpp", "Alice"},
    {"hud/HudButtons.h", "Alice"},
    {"hud/HudButtons.cpp", "Alice"},
    {"hud/EnergyGauge.cpp", "Alice"},
    {"hud/InterfaceCurrencies.cpp", "Alice"},
    {"ui/RewardFlights.h", "Alice"},
    {"ui/RewardFlights.cpp", "Alice"},
    {"core/RewardDispatcher.cpp", "Alice"},
    {"ui/CheckerboardType.h", "Alice"},
    {"ui/CheckerboardType.h", "Wizard"},
    {"ui/CheckerboardType.h", "Easter"},
    {"board/Piece.h", "Alice"},
    {"board/Piece.cpp", "Alice"},
    {"board/PieceTapAction.cpp", "Alice"},
    {"ui/CanvasMgr.cpp", "Alice"},
    {"ui/CanvasMgr.cpp", "Wizard"},
    {"ui/CanvasMgr.cpp", "Easter"},
    {"core/GameDataMgr.h", "Alice"},
    {"core/GameDataMgr.h", "Wizard"},
    {"core/GameDataMgr.h", "Easter"},
    {"core/GameDataMgr.cpp", "Alice"},
    {"core/GameDataMgr.cpp", "Wizard"},
    {"core/GameDataMgr.cpp", "Easter"},
    {"core/AliceTaskItemInfoExcelItem.h", "Alice"},
    {"core/WizardTaskItemInfoExcelItem.h", "Wizard"},
    {"core/EasterTaskItemInfoExcelItem.h", "Easter"},
    // The headless runner's opener of the duel's ladder, with the argument its button gives.
    {"game/PanelOpeners.cpp", "Pushing"},
    // The headless runner's opener of the given BaileyPanel, with the argument its button gives.
    {"game/PanelOpeners.cpp", "Bailey"},
    // Challenge: the top bar's given button, dot and count (ChallengeBtn, SetChallengeTip); the
    // board's given widget (bg/Challenge, its follow flag, UpdateChallengePosition,
    // UpdateChallengeData), placed by its module's follow row, and the room the strip keeps for
    // it past the orders; its configuration's given type in core.
    {"hud/Interface.h", "Challenge"},
    {"hud/Interface.cpp", "Challenge"},
    {"board/CheckerboardPanel.h", "Challenge"},
    {"board/CheckerboardPanel.cpp", "Challenge"},
    {"board/BoardEventHooks.h", "Challenge"},
    {"board/BoardEventHooks.cpp", "Challenge"},
    {"board/TaskMgr.cpp", "Challenge"},
    {"core/ChallengeConfigs.h", "Challenge"},
    {"core/ChallengeConfigs.cpp", "Challenge"},
    // PiggyDiamond: the top bar's given dot and its steps (PiggyDiamondTip, UpdatePiggyDiamondTime,
    // SetPiggyDiamondTip, which forward to the store); the board's given widget (bg/PiggyDiamond,
    // its follow flag, UpdatePiggyDiamondPosition, UpdatePiggyDiamondData, which forward to the
    // board's widget hooks) with its gap past the orders and the bank's share of a handed-in order.
    {"hud/Interface.h", "PiggyDiamond"},
    {"hud/Interface.cpp", "PiggyDiamond"},
    {"board/CheckerboardPanel.h", "PiggyDiamond"},
    {"board/CheckerboardPanel.cpp", "PiggyDiamond"},
    {"board/TaskMgr.cpp", "PiggyDiamond"},
    // Dress: its own asset bundle among those loaded at start-up.
    {"core/AssetBundleMgr.h", "Dress"},
    // Peak: its given button and texts (PeakBtn) and the gold's given Peak flag (ChangeGold's
    // isPeak) with the count it feeds and the reward routes that carry it; the main board's given
    // guide steps (PeakGuideInit, PeakItemGuideInit) and the strip's PeakBtn node, whose badge and
    // coins follow the top bar's button.
    {"hud/Interface.h", "Peak"},
    {"hud/Interface.cpp", "Peak"},
    {"hud/InterfaceCurrencies.cpp", "Peak"},
    {"core/RewardRoutes.h", "Peak"},
    {"game/RewardWiring.cpp", "Peak"},
    {"board/BoardGuide.h", "Peak"},
    {"board/BoardGuide.cpp", "Peak"},
    {"board/BoardGuideStrip.h", "Peak"},
    {"board/TaskItemMgr.cpp", "Peak"},
    {"board/TaskMgr.cpp", "Peak"},
    // FeierPass: the top bar's given button and text among the offers (FeierPassBtn,
    // FeierPassText); the panel manager's pending checks in their fixed order;
    // the board's given guide steps; the
    // piece's given coin check (CheckFeierPassCoin); the shared reward-track row type, which
    // keeps the name of its first user; the director's given IsInFeierPass.
    {"hud/OfferButtons.h", "FeierPass"},
    {"hud/OfferButtons.cpp", "FeierPass"},
    {"ui/CanvasMgr.cpp", "FeierPass"},
    {"board/BoardGuide.h", "FeierPass"},
    {"board/BoardGuide.cpp", "FeierPass"},
    {"board/Piece.h", "FeierPass"},
    {"board/Piece.cpp", "FeierPass"},
    {"core/FeierPassItemConfigs.h", "FeierPass"},
    {"game/GameMgr.h", "FeierPass"},
    {"game/GameMgr.cpp", "FeierPass"},
    // Halloween and ThanksGiving: the top bar's given stage fields; the panel manager's pending
    // checks in their fixed order (CheckHalloweenGuide, CheckThanksGiving); the exchange's hook
    // takes the track's item as the configuration gives its type (HalloweenItemDataConfigs, with
    // the track's tables in core); the main board's given guide steps on their widgets and cards
    // (HalloweenItemGuideInit, ...); the strip's given removal of the daily limited order
    // (TimeOutReduceHalloweenLimitedTask) and that order's given pop-up (HalloweenLimitedPanel);
    // the order card's badge nodes as its prefab names them, with their given double buttons
    // (OnClickedHalloweenDoubleBtn); the reward kinds; the director's given end after an
    // extension (UpdateHalloween).
    {"hud/Interface.h", "Halloween"},
    {"hud/Interface.h", "ThanksGiving"},
    {"ui/CanvasMgr.cpp", "Halloween"},
    {"ui/CanvasMgr.cpp", "ThanksGiving"},
    {"ui/EventPanelHooks.h", "Halloween"},
    {"core/HalloweenConfigs.h", "Halloween"},
    {"board/BoardGuide.h", "Halloween"},
    {"board/BoardGuide.h", "ThanksGiving"},
    {"board/BoardGuide.cpp", "Halloween"},
    {"board/BoardGuide.cpp", "ThanksGiving"},
    {"board/TaskMgr.h", "Halloween"},
    {"board/TaskMgr.cpp", "Halloween"},
    {"game/TaskWiring.cpp", "Halloween"},
    {"board/TaskItemMgr.h", "Halloween"},
    {"board/TaskItemMgr.h", "ThanksGiving"},
    {"board/TaskItemMgr.cpp", "Halloween"},
    {"board/TaskItemMgr.cpp", "ThanksGiving"},
    {"core/CommodityType.h", "Halloween"},
    {"core/CommodityType.h", "ThanksGiving"},
    {"game/GameMgr.h", "Halloween"},
    {"game/GameMgr.h", "ThanksGiving"},
    {"game/GameMgr.cpp", "Halloween"},
    {"game/GameMgr.cpp", "ThanksGiving"},
    // Castle and Fruit: the top bar's given buttons (CastleBtn, FruitBtn, CastlePackBtn,
    // FruitPickBtn with its text); the main board's given tips of the tracks (CastleContent,
    // CastleTipList, CreateFruitChild, ClearCastleContent); the reward kinds.
    {"hud/Interface.h", "Castle"},
    {"hud/Interface.h", "Fruit"},
    {"hud/Interface.cpp", "Castle"},
    {"hud/Interface.cpp", "Fruit"},
    {"hud/OfferButtons.h", "Castle"},
    {"hud/OfferButtons.cpp", "Castle"},
    {"hud/EventButtons.h", "Fruit"},
    {"hud/EventButtons.cpp", "Fruit"},
    {"board/CheckerboardPanel.h", "Castle"},
    {"board/CheckerboardPanel.h", "Fruit"},
    {"board/CheckerboardPanel.cpp", "Castle"},
    {"board/CheckerboardPanel.cpp", "Fruit"},
    {"core/CommodityType.h", "Castle"},
    {"core/CommodityType.h", "Fruit"},
    // Sailboat: the top bar's given stage field and its rank beside the countdown
    // (SailboatRankText) with its node's path; the panel manager's given list refresh
    // (RefreshSailboatListData), which forwards to the module; the director's given window check
    // (IsInSailboat).
    {"hud/Interface.h", "Sailboat"},
    {"hud/EventButtons.h", "Sailboat"},
    {"hud/EventButtons.cpp", "Sailboat"},
    {"ui/CanvasMgr.h", "Sailboat"},
    {"game/GameMgr.h", "Sailboat"},
    // Sand: the top bar's given stage field; the main board's given guide step (SandGuideInit);
    // a box cover's breaking sound, named so in the sounds ("SandBreak").
    {"hud/Interface.h", "Sand"},
    {"board/BoardGuide.h", "Sand"},
    {"board/CheckerboardPanel.cpp", "Sand"},
    // Seabed: the top bar's given stage field; the main board's given guide step
    // (SeabedGuideInit).
    {"hud/Interface.h", "Seabed"},
    {"board/BoardGuide.h", "Seabed"},
    // Anna: the top bar's pack text as its asset names it (AnnaPickBtnText) and its given
    // per-second step in the fixed order (UpdateAnnaPickTime, the module's); the main board's
    // given clean-up (AnnaActiveityFinish, which runs the module's) and guide step
    // (AnnaGuideInit). The story character of that name (CharacterType::Anna) is no name of the
    // event.
    {"hud/Interface.cpp", "Anna"},
    {"board/CheckerboardPanel.h", "Anna"},
    {"board/BoardGuide.h", "Anna"},
    {"board/BoardGuide.cpp", "Anna"},
    // Monopoly: the top bar's given stage field; the panel manager's pending checks in their
    // fixed order (CheckMonopoly, CheckMonopolyPanelStatus); the strip's given button with its
    // texts and step (MonopolyBtn, MonopolyInit, OnClickedMonopolyBtn), its nodes as the strip's
    // asset names them.
    {"hud/Interface.h", "Monopoly"},
    {"ui/CanvasMgr.h", "Monopoly"},
    {"ui/CanvasMgr.cpp", "Monopoly"},
    {"board/TaskMgr.h", "Monopoly"},
    {"board/TaskMgr.cpp", "Monopoly"},
    {"board/TaskMgrStrip.cpp", "Monopoly"},
    // Illustrated: the top bar's given album button and dot (IllustratedBtn, IllustratedTip) with
    // their given steps (IllustratedTimeInit, UpdateIllustrated, IllustratedTipStatus, in the
    // set-up's fixed order, and OnClickedIllustratedBtn, whose body the module holds) and the
    // season timer armed at set-up; the director's given album clean-ups (ClearIllustratedData,
    // LoopClearGetList), which the module defines.
    {"hud/Interface.h", "Illustrated"},
    {"hud/Interface.cpp", "Illustrated"},
    {"game/GameMgr.h", "Illustrated"},
};

// An event whose plain name is also a common word or a story character's, or begins another
// event's name (Treasure, Treasuremap), is named only by these identifiers of its own, each also
// as the last CamelCase piece of a longer one (ShowDrawPanel names DrawPanel); every other event by its name anywhere.
const std::map<std::string, std::vector<std::string>> kNamedOnlyBy = {
    {"Draw", {"Activity::Draw", "A::Draw", "DrawData", "DrawPanel", "DrawPackPanel", "DrawItem", "DrawIcon", "DrawEvent",
              "DrawRules", "DrawTaskItem", "DrawModule", "DrawRegistry", "DrawConfigs", "DrawBtn"}},
    // Dress is also what the board's figures put on (RoleFigure::Dress).
    {"Dress", {"Activity::Dress", "A::Dress", "AssetBundleType::Dress", "DressData", "DressMapStatus", "DressMapPanel",
               "DressPanel", "DressPickPanel", "DressRevivePanel", "DressModule", "DressEvent", "DressRules", "DressHooks",
               "DressConfigs", "DressTaskItem", "DressBtn", "DressBoxAnimationId", "DressCoincideCount",
               "DressDowncountTime", "\"Dress\""}},
    {"Find", {"Activity::Find", "FindData", "FindPanel", "FindEvent", "FindModule", "FindRules", "FindRegistry", "FindBtn",
              "CheckFind", "\"Find\""}},
    // Anna is also a story character (CharacterType::Anna), who speaks in the dialogues.
    {"Anna", {"Activity::Anna", "A::Anna", "kAnna", "AnnaData", "AnnaInfo", "AnnaPanel", "AnnaPickPanel", "AnnaPickBtn",
              "AnnaPickBtnText", "AnnaPickTime", "AnnaEvent", "AnnaRules", "AnnaModule", "AnnaConfigs", "AnnaBtn",
              "AnnaTaskItem", "AnnaGuideInit", "AnnaActiveityFinish"}},
    {"Treasure", {"Activity::Treasure", "A::Treasure", "TreasureData", "TreasureInfo", "TreasurePanel", "TreasurePackPanel",
                  "TreasureEvent", "TreasureRules", "TreasureModule", "TreasureRegistry", "TreasureConfigs",
                  "TreasureItemsConfigs", "TreasureItemsGridConfigs", "TreasureWall", "TreasureTaskItem", "TreasureItem",
                  "TreasureBtn", "\"Treasure\""}},
};

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// `name` at `at` stands alone or starts a CamelCase piece, and ends its identifier.
bool WholeAt(std::string_view text, size_t at, std::string_view name) {
    const size_t end = at + name.size();
    if (end < text.size() && IdentifierChar(text[end])) return false;
    if (at == 0 || !IdentifierChar(text[at - 1])) return true;
    const char before = text[at - 1];
    return (std::islower(static_cast<unsigned char>(before)) || std::isdigit(static_cast<unsigned char>(before))) &&
           std::isupper(static_cast<unsigned char>(name.front()));
}

bool Names(std::string_view text, const std::string& event) {
    const auto only = kNamedOnlyBy.find(event);
    if (only == kNamedOnlyBy.end()) return text.find(event) != std::string_view::npos;
    for (const std::string& name : only->second)
        for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1))
            if (WholeAt(text, at, name)) return true;
    return false;
}

bool NameAllowedIn(const std::string& file, const std::string& event) {
    return std::any_of(kNamesAllowed.begin(), kNamesAllowed.end(),
                       [&](const NameAllowed& a) { return a.file == file && (a.event == "*" || a.event == event); });
}

// Every source file of the shared floors with its text, read once.
const std::vector<std::pair<std::string, std::string>>& SharedSources() {
    static const std::vector<std::pair<std::string, std::string>> all = [] {
        std::vector<std::pair<std::string, std::string>> found;
        const fs::path root = SourceRoot();
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (std::find(kSharedFloors.begin(), kSharedFloors.end(), FolderOf(file)) == kSharedFloors.end()) continue;
            if (std::any_of(kRecordFolders.begin(), kRecordFolders.end(), [&](const std::string& f) { return file.starts_with(f); }))
                continue;
            std::ifstream in(entry.path());
            found.emplace_back(file, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        return found;
    }();
    return all;
}

TEST(IncludeOrderTest, EveryFolderOfSrcHasAFloor) {
    for (const auto& entry : fs::directory_iterator(SourceRoot())) {
        if (entry.is_directory()) {
            EXPECT_GE(FloorOf(entry.path().filename().string()), 0) << entry.path().filename() << " has no floor";
        }
    }
}

TEST(IncludeOrderTest, NoFileIncludesAFolderAboveItsOwn) {
    const auto& includes = ReadIncludes();
    ASSERT_GT(includes.size(), 1000u) << "the source tree was not found at " << SourceRoot();
    for (const auto& inc : includes) {
        if (inc.target.find('/') == std::string::npos) continue;
        const int from = FloorOf(FolderOf(inc.file));
        const int to = FloorOf(FolderOf(inc.target));
        if (to < 0) continue;  // a library header such as <nlohmann/json.hpp> written with quotes
        if (to > from && !IsAllowed(inc)) ADD_FAILURE() << inc.file << " includes " << inc.target << ", a floor above its own";
    }
}

TEST(IncludeOrderTest, TheEngineNamesNoGameCode) {
    for (const auto& inc : ReadIncludes()) {
        const bool gameCode = inc.target.find('/') != std::string::npos && FloorOf(FolderOf(inc.target)) > 0;
        if (FolderOf(inc.file) == "engine") {
            EXPECT_FALSE(gameCode) << inc.file << " includes " << inc.target;
        }
    }
}

TEST(IncludeOrderTest, AnEventFolderIncludesOnlyCommonItsFamilysEngineAndItself) {
    const auto& includes = ReadIncludes();
    for (const auto& inc : includes) {
        if (FolderOf(inc.file) != "events" || FolderOf(inc.target) != "events") continue;
        EXPECT_TRUE(EventIncludeAllowed(inc)) << inc.file << " includes " << inc.target << ", another event's folder";
    }
    for (const auto& [file, target] : kEventAllowed) {
        const bool used = std::any_of(includes.begin(), includes.end(),
                                      [&](const Include& inc) { return inc.file == file && inc.target == target; });
        EXPECT_TRUE(used) << file << " -> " << target << " is allowed but no longer included";
    }
}

TEST(IncludeOrderTest, EventHomesTellEventsFromEngines) {
    struct Case {
        const char* path;
        const char* unit;
        bool engine;
    };
    for (const Case& c : std::vector<Case>{{"events/pinball/PinballPanel.h", "pinball", false},
                                           {"events/loong/battle/Turret.h", "loong", false},
                                           {"events/common/EventPool.h", "common", false},
                                           {"events/pass_boards/cake/CakePanel.h", "pass_boards/cake", false},
                                           {"events/pass_boards/engine/PassBoard.h", "pass_boards", true},
                                           {"events/pass_boards/PassBoardsModule.h", "pass_boards", true},
                                           {"events/pass_panels/PassPanel.h", "pass_boards", true},
                                           {"events/puzzles/common/PuzzleLives.h", "puzzles", true},
                                           {"events/puzzles/screw/ScrewPanel.h", "puzzles/screw", false}}) {
        const EventHome home = HomeOf(c.path);
        EXPECT_EQ(home.unit, c.unit) << c.path;
        EXPECT_EQ(home.engine, c.engine) << c.path;
    }
    const Include crossing{"events/pinball/PinballPanel.cpp", "events/binggo/BinggoPanel.h"};
    EXPECT_FALSE(EventIncludeAllowed(crossing));
    const Include sibling{"events/puzzles/screw/ScrewPanel.cpp", "events/puzzles/triple/TriplePanel.h"};
    EXPECT_FALSE(EventIncludeAllowed(sibling));
    const Include upward{"events/common/EventPool.cpp", "events/puzzles/common/PuzzleLives.h"};
    EXPECT_FALSE(EventIncludeAllowed(upward));
    const Include engineToEvent{"events/pass_panels/PassEvents.cpp", "events/pass_boards/cake/CakePanel.h"};
    EXPECT_FALSE(EventIncludeAllowed(engineToEvent));
    const Include eventToEngine{"events/pass_boards/cake/CakeRows.cpp", "events/pass_panels/PassFamily.h"};
    EXPECT_TRUE(EventIncludeAllowed(eventToEngine));
}

// An allowance that no longer matches an include is stale and hides nothing; drop it.
TEST(IncludeOrderTest, EveryAllowanceIsStillUsed) {
    const auto& includes = ReadIncludes();
    for (const std::string_view allowed : kAllowed) {
        const bool used = std::any_of(includes.begin(), includes.end(), [&](const Include& inc) {
            return inc.target == allowed && FloorOf(FolderOf(inc.file)) < FloorOf(FolderOf(inc.target));
        });
        EXPECT_TRUE(used) << allowed;
    }
}

// The allowed headers pull nothing from above the core in after them.
TEST(IncludeOrderTest, AnAllowedHeaderIncludesOnlyTheCoreAndTheEngine) {
    for (const auto& inc : ReadIncludes()) {
        if (std::find(kAllowed.begin(), kAllowed.end(), inc.file) == kAllowed.end()) continue;
        EXPECT_LE(FloorOf(FolderOf(inc.target)), FloorOf("core")) << inc.file << " includes " << inc.target;
    }
}

}  // namespace

namespace {

TEST(IncludeOrderTest, NoSharedTableNamesAnEventWhoseRowsComeFromItsModule) {
    const auto& sources = SharedSources();
    ASSERT_GT(sources.size(), 100u) << "the source tree was not found at " << SourceRoot();
    for (const auto& [file, text] : sources)
        for (const std::string& event : kModuleRowEvents)
            if (Names(text, event) && !NameAllowedIn(file, event))
                ADD_FAILURE() << file << " names " << event << "; its module hands the table its rows at install";
}

// A common word that is an event's name counts only as that event's own identifiers.
TEST(IncludeOrderTest, ACommonWordNamesItsEventOnlyAsTheEventsIdentifier) {
    struct Case {
        const char* text;
        bool names;
    } const cases[] = {
        {"node->FindChild(\"Icon\")", false},  {"rows.Find(activity)", false},  {"void FindInfo();", false},
        {"m.ShowFindPanel();", true},           {"Id(Activity::Find)", true},   {".name = \"Find\"", true},
        {"RecordOf(p.FindData)", true},         {"FindDataOld", false},         {"\"CheckFind\",", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.text, "Find"), c.names) << c.text;
    EXPECT_TRUE(Names("PinballPanel", "Pinball")) << "other names stay substrings";
}

// The activity ids have one list and the modules one list of install lines; every other name a
// shared floor keeps is one the game was given.
TEST(IncludeOrderTest, OneFileEachHoldsTheActivityListAndTheInstallLines) {
    for (const Allowed kind : {Allowed::ActivityList, Allowed::InstallLine})
        EXPECT_EQ(std::count_if(kNamesAllowed.begin(), kNamesAllowed.end(), [kind](const NameAllowed& a) { return a.kind == kind; }), 1)
            << static_cast<int>(kind);
}

// A line of the install list's file that names an event installs its module (or includes its
// module's header); no row of an event is written there.
bool InstallLine(std::string_view line) {
    return line.find("Module::Install") != std::string_view::npos ||
           (line.starts_with("#include \"") && line.ends_with("Module.h\""));
}

TEST(IncludeOrderTest, TheInstallListNamesAnEventOnlyToInstallItsModule) {
    const auto& sources = SharedSources();
    for (const NameAllowed& allowed : kNamesAllowed) {
        if (allowed.kind != Allowed::InstallLine) continue;
        const auto it = std::find_if(sources.begin(), sources.end(), [&](const auto& s) { return s.first == allowed.file; });
        ASSERT_NE(it, sources.end()) << allowed.file;
        std::istringstream lines(it->second);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            for (const std::string& event : kModuleRowEvents)
                if (Names(line, event) && !InstallLine(line))
                    ADD_FAILURE() << allowed.file << ":" << number << " names " << event << " outside an install line: " << line;
        }
    }
    const struct {
        const char* line;
        bool install;
    } cases[] = {{"                 &PinballModule::Install,", true},
                 {"#include \"events/pinball/PinballModule.h\"", true},
                 {"#include \"events/pinball/PinballPanel.h\"", false},
                 {"    EventRules::Add({.activity = Id(Activity::Pinball)});", false}};
    for (const auto& c : cases) EXPECT_EQ(InstallLine(c.line), c.install) << c.line;
}

// A name allowed in a file that no longer holds it hides nothing; drop it.
TEST(IncludeOrderTest, EveryAllowedEventNameIsStillThere) {
    const auto& sources = SharedSources();
    for (const NameAllowed& allowed : kNamesAllowed) {
        const auto it = std::find_if(sources.begin(), sources.end(), [&](const auto& s) { return s.first == allowed.file; });
        ASSERT_NE(it, sources.end()) << allowed.file << " is allowed but gone";
        const bool named = std::any_of(kModuleRowEvents.begin(), kModuleRowEvents.end(), [&](const std::string& event) {
            return (allowed.event == "*" || allowed.event == event) && Names(it->second, event);
        });
        EXPECT_TRUE(named) << allowed.file << " -> " << allowed.event << " is allowed but no longer named there";
    }
}

// A common word in another sense, or another event's name that begins with this one's (Treasure,
// Treasuremap), is no name of the event; its own identifiers are.
TEST(IncludeOrderTest, AnEventWithACommonNameIsMatchedByItsOwnIdentifiers) {
    struct Case {
        const char* event;
        const char* text;
        bool names;
    } const cases[] = {
        {"Draw", "mgr.ShowDrawPanel();", true},
        {"Draw", "Id(Activity::Draw)", true},
        {"Draw", "RecordOf(p.DrawData).Count", true},
        {"Draw", "{.handler = \"OnClickedDrawBtn\"}", true},
        {"Draw", "DrawSwitches();", false},
        {"Draw", "WeightRandom::DrawOrder(weights, 2)", false},
        {"Draw", "return CardPackGate::Draw;", false},
        {"Draw", "SpotEvent::DrawSeekGoods(fresh)", false},
        {"Draw", "// Draws several distinct entries", false},
        {"Treasure", "Id(Activity::Treasure)", true},
        {"Treasure", "Id(Activity::Treasuremap)", false},
        {"Treasure", "RecordOf(p.TreasureData).VideoCount", true},
        {"Treasure", "RecordOf(p.TreasuremapData)", false},
        {"Treasure", "EventHelpers::InitTreasureCheckboardData(map)", false},
        {"Treasure", "mgr.ShowTreasurePanel();", true},
        {"Treasure", "mgr.ShowTreasuremapPanel();", false},
        {"Treasure", "{\"TreasureItem\", candy}", true},
        {"Treasure", "ConfigMgr::TreasurePiecePool", false},
        {"Anna", "{CharacterType::Anna, \"Anna\", 220, 76},", false},
        {"Anna", "case CharacterType::Anna: return \"icon/guide_talk_3\";", false},
        {"Anna", "PathPart<Interface>(\"Left/AnnaPickBtn/AnnaPickBtnText\", PartKind::Text),", true},
        {"Anna", "void AnnaActiveityFinish() { BoardEventHooks::Finish(*this, Id(Activity::Anna)); }", true},
        {"Anna", "&BoardGuide::AnnaGuideInit", true},
        {"Dress", "Role = RoleFigure::Dress(RoleNode, type, kRolePlace, kRoleScale);", false},
        {"Dress", "void DressRoles() const;", false},
        {"Dress", "m.ShowDressMapPanel(DressMapStatus::None);", true},
        {"Dress", "RecordOf(p.DressData).Video", true},
        {"Dress", "AssetBundleType::Dress,", true},
        {"Dress", "{\"Match\", match}, {\"Dress\", \"x1\"}", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.text, c.event), c.names) << c.event << ": " << c.text;
    EXPECT_TRUE(Names("MagicRules::kActivity", "Magic"));
}

}  // namespace
