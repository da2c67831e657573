/*
 * Loads the shipped panel and prefab assets and checks that they hold the nodes the game's code
 * reaches for, so a renamed or dropped node fails here. Requirements come from two places: the
 * part tables that classes publish through Parts, checked by ExpectParts, and hand-kept maps from
 * path to Kind, built by Lookups and its helpers. The main test walks the panel directory, picks
 * tables by asset name in ExpectTables, then compares the path map; assets and map keys must match
 * one to one. The other tests treat prefabs and the top bar alike, then check clipping and text
 * size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "events/archaeology/ArchaeologyProgressPanel.h"
#include "events/archaeology/ArchaeologyRewardPanel.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventExchangePanel.h"
#include "events/board_events/ExchangePanel.h"
#include "events/board_events/PreviewParkPanel.h"
#include "game/Game.h"
#include "game/Loading.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Node.h"
#include "engine/RectMask.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/UiComponents.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "board/AtlasPanel.h"
#include "board/BackpackExpansionPanel.h"
#include "board/BoostPanel.h"
#include "board/BuyKnapsackPanel.h"
#include "board/KnapsackPanel.h"
#include "board/SpecialCompletePanel.h"
#include "board/SpecialPanel.h"
#include "board/SpecialRewardPanel.h"
#include "board/SpecialTaskItem.h"
#include "events/monopoly/MonopolyExchangePanel.h"
#include "events/monopoly/MonopolyNoticePanel.h"
#include "events/monopoly/MonopolyPackPanel.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/binggo/BinggoItem.h"
#include "events/binggo/BinggoPanel.h"
#include "events/album/IllustratedCollectPanel.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedItem.h"
#include "events/album/IllustratedLotteryPanel.h"
#include "events/album/IllustratedPanel.h"
#include "events/album/IllustratedRewardPanel.h"
#include "events/album/IllustratedThemePanel.h"
#include "events/album/IllustratedGetWishPanel.h"
#include "events/album/IllustratedPassPanel.h"
#include "events/album/IllustratedSeekPanel.h"
#include "events/album/IllustratedStartPanel.h"
#include "events/album/IllustratedStorePanel.h"
#include "events/album/IllustratedSurprisePanel.h"
#include "events/album/IllustratedTaskPanel.h"
#include "events/album/IllustratedVideoPanel.h"
#include "events/album/IllustratedWishHelpPanel.h"
#include "events/album/IllustratedWishPanel.h"
#include "events/castle/CastlePanel.h"
#include "events/castle/CastlePickPanel.h"
#include "events/common/PickOfferItem.h"
#include "events/halloween/HalloweenItem.h"
#include "events/halloween/HalloweenPanel.h"
#include "events/halloween/HalloweenPickPanel.h"
#include "events/halloween/HalloweenProgressPanels.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSmallPanels.h"
#include "events/halloween/HalloweenTaskItem.h"
#include "events/find/FindPanel.h"
#include "events/find/SeekPanel.h"
#include "events/dress/DressMapPanel.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressPickPanel.h"
#include "events/dress/DressTaskItem.h"
#include "events/pinball/PinballPanel.h"
#include "events/drizo/DrizoPanel.h"
#include "events/fortune/FortunePanel.h"
#include "events/balloon/BalloonPanel.h"
#include "events/balloon/BalloonRewardPanel.h"
#include "events/pushing/PushingPanel.h"
#include "events/pushing/PushingPointPanel.h"
#include "events/blindbox/BlindboxPanel.h"
#include "events/christmastree/ChristmasTreePanel.h"
#include "events/common/ToolPackPanel.h"
#include "events/treasure/TreasurePanel.h"
#include "events/garden/DigEndPanel.h"
#include "events/garden/DigPanel.h"
#include "events/racing/RacingPanel.h"
#include "events/racing/RacingSidePanels.h"
#include "events/racing/RacingTaskItem.h"
#include "events/magic/MagicItem.h"
#include "events/magic/MagicPanel.h"
#include "events/magic/MagicRewardPanel.h"
#include "events/magic/MagicSidePanels.h"
#include "events/magic/MagicTaskItem.h"
#include "events/draw/DrawPackPanel.h"
#include "events/draw/DrawPanel.h"
#include "events/sports/SportsPanel.h"
#include "events/sports/SportsSidePanels.h"
#include "events/sports/SportsTaskItem.h"
#include "store/season/FeierPassItem.h"
#include "events/races/BaileyPanel.h"
#include "events/challenge/ChallengeItem.h"
#include "events/challenge/ChallengePanel.h"
#include "events/peak/PeakPanel.h"
#include "events/peak/PeakRewardPanel.h"
#include "events/peak/PeakSmallPanels.h"
#include "events/peak/PeakStorePanel.h"
#include "events/races/SailboatPanel.h"
#include "events/races/SandPanel.h"
#include "events/races/anna/AnnaPanel.h"
#include "events/races/anna/AnnaPickPanel.h"
#include "events/races/baby/BabyPanel.h"
#include "events/races/seabed/SeabedPanel.h"
#include "events/monopoly/MonopolyPassPanel.h"
#include "events/monopoly/MonopolyRewardPanel.h"
#include "events/monopoly/MonopolySupplementPanel.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGoosePickPanel.h"
#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "events/puzzles/common/PuzzlePackPanel.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "board/BubblePanel.h"
#include "board/DecomposePanel.h"
#include "board/PickBoxPanel.h"
#include "board/TaskItemMgr.h"
#include "board/Piece.h"
#include "board/TaskMgr.h"
#include "board/CheckerboardInfoBar.h"
#include "board/CheckerboardPanel.h"
#include "ui/ActivityRewardPanel.h"
#include "ui/BoxInfo.h"
#include "ui/PhotoPanel.h"
#include "town/ReplacementPanel.h"
#include "town/SkinPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/InterfaceDown.h"
#include "ui/ToolInfo.h"
#include "ui/GetPiecePanel.h"
#include "hud/EventButtonHandlers.h"
#include "hud/Interface.h"
#include "hud/EvaluatePanel.h"
#include "hud/LevelPanel.h"
#include "ui/PanelRegistry.h"
#include "hud/UpgradePanel.h"
#include "ui/DialoguePanel.h"
#include "ui/GuidePanel.h"
#include "ui/InfoPanel.h"
#include "ui/UIButtonAnimation.h"
#include "ui/UpdatePanel.h"
#include "story/MissionEditPanel.h"
#include "events/pass_boards/cake/CakePanel.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "events/pass_boards/dinosaur/DinosaurVortexPanel.h"
#include "events/pass_boards/farm/FarmEndPanel.h"
#include "events/pass_boards/fishing/FishingRewardPanel.h"
#include "events/pass_panels/PassRewardRows.h"
#include "events/pass_panels/PassRewardPanel.h"
#include "events/pass_panels/PassStartRows.h"
#include "events/pass_panels/PassStartPanel.h"
#include "events/pass_panels/PassWelfareRows.h"
#include "events/pass_panels/PassWelfarePanel.h"
#include "events/pass_boards/treasuremap/TreasuremapRewardPanel.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/fishing/FishingBoxPanel.h"
#include "events/pass_boards/fishing/FishingCompletePanel.h"
#include "events/pass_boards/fishing/FishingHelpPanel.h"
#include "events/pass_boards/fishing/FishingListPanel.h"
#include "events/pass_boards/fishing/FishingMovePanel.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassPanelRows.h"
#include "events/pass_panels/PickPanel.h"
#include "events/pass_panels/PickPanelRows.h"
#include "events/pass_boards/treasuremap/TreasuremapPackPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "story/MissionPanel.h"
#include "story/StoryRegistry.h"
#include "town/PlotMask.h"

namespace {

// What a looked-up node must carry. The comparison in the tests works both ways: Text and Button
// each demand their component and forbid the other, and Node forbids both. A background listed as
// Node therefore fails once it gains a Button, and the label of a button has to be a child node
// with an entry of its own. Images are not told apart here, so a picture is listed as Node.
enum class Kind { Node, Text, Button };

// Every part of a panel's table is in its asset and carries what its member needs.
template <class Owner>
void ExpectParts(const engine::Node& tree, const game::PartTable<Owner>& table) {
    using game::PartKind;
    // Paths in a table are relative to the node passed as tree, so the table of a list row is
    // checked against the row and not against the panel root. Unlike the Kind maps, this check is
    // one-sided: a Text part needs a Text component but may carry others as well.
    for (const auto& part : table.parts()) {
        const engine::Node* node = tree.Find(part.path);
        // A failed ASSERT returns from this helper only, so the rest of this table goes unchecked
        // while the caller carries on with its next one. The owner in the message tells which
        // table asked for the path, which matters for assets that are checked against several
        // tables.
        ASSERT_NE(node, nullptr) << table.owner() << ": " << part.path;
        // The switch has no default, so a PartKind added later needs its own case here; until then
        // its parts would get no more than the presence check above.
        switch (part.kind) {
            case PartKind::Text: EXPECT_NE(node->GetComponent<engine::Text>(), nullptr) << part.path; break;
            case PartKind::Image: EXPECT_NE(node->GetComponent<engine::Image>(), nullptr) << part.path; break;
            case PartKind::Button: EXPECT_NE(node->GetComponent<engine::Button>(), nullptr) << part.path; break;
            // A Node part has no component to ask for; finding the path was its whole check.
            case PartKind::Node: break;
        }
    }
}

// Derives the paths from a pattern: side Left with i = 1 gives Left/LeftIcon1/name, so two sides
// and two icons make four name texts. The portraits follow DialoguePanel::RoleName, and a type for
// which it returns null adds no path. The type loop ends at Olivia, so a CharacterType placed
// after it is not asked for until this bound moves.
std::map<std::string, Kind> DialogueLookups() {
    std::map<std::string, Kind> paths = {{"black", Kind::Node}};
    for (const char* side : {"Left", "Right"})
        for (int i = 0; i < 2; ++i)
            paths[std::string(side) + "/" + side + "Icon" + std::to_string(i) + "/name"] = Kind::Text;
    // Every speaker of the seat table has a portrait.
    for (int type = 0; type <= static_cast<int>(game::CharacterType::Olivia); ++type)
        if (const char* name = game::DialoguePanel::RoleName(static_cast<game::CharacterType>(type)))
            paths[std::string("Role/") + name] = Kind::Node;
    // The root node black is in the map as well, next to the names and the portraits under Role.
    return paths;
}

// The special order panels' three reward nodes: a button each with an icon, a count and a tip.
std::map<std::string, Kind> RewardNodes(const std::string& prefix) {
    // The prefix is the path up to the index, without a slash: "bg/RewardList" gives
    // bg/RewardList0 to bg/RewardList2. Each index adds four entries, so a panel is asked for 3 x
    // 4 + 2 = 14 paths.
    std::map<std::string, Kind> paths = {{"black", Kind::Node}, {"bg", Kind::Node}};
    for (int i = 0; i < 3; ++i) {
        const std::string node = prefix + std::to_string(i);
        // The reward node is itself the Button, so by the two-way comparison it may not hold a
        // Text; its count has to sit in the child named text.
        paths[node] = Kind::Button;
        paths[node + "/icon"] = Kind::Node;
        paths[node + "/text"] = Kind::Text;
        paths[node + "/tip"] = Kind::Node;
    }
    // Returned by value, so the three special panels each get a map of their own, differing only
    // in the prefix.
    return paths;
}

// The part tables of the panels that bind through one.
void ExpectTables(const std::string& name, const engine::Node& tree) {
    // The branches are independent ifs and not an else chain, because one asset may have to
    // satisfy several tables; FarmPanel, for one, passes through two of them further down. A name
    // that matches no branch is not an error: that panel is held to its path map alone. When a
    // panel class gets a part table, add its branch here, or the table is never compared with the
    // asset. The names are the asset names without folder or extension, as the main test passes
    // them.
    if (name == "GameCanvas") ExpectParts(tree, game::CanvasMgr::Parts());
    if (name == "UpdatePanel") ExpectParts(tree, game::UpdatePanel::Parts());
    if (name == "GetPiecePanel") ExpectParts(tree, game::GetPiecePanel::Parts());
    if (name == "GuidePanel") ExpectParts(tree, game::GuidePanel::Parts());
    if (name == "DialoguePanel") ExpectParts(tree, game::DialoguePanel::Parts());
    if (name == "MissionPanel") ExpectParts(tree, game::MissionPanel::Parts());
    if (name == "MissionEditPanel") ExpectParts(tree, game::MissionEditPanel::Parts());
    if (name == "LoadingScene") ExpectParts(tree, game::Loading::Parts());
    if (name == "UpgradePanel") ExpectParts(tree, game::UpgradePanel::Parts());
    if (name == "EvaluatePanel") ExpectParts(tree, game::EvaluatePanel::Parts());
    if (name == "LevelPanel") ExpectParts(tree, game::LevelPanel::Parts());
    // Two classes bind parts in this asset. The panel's table starts at the root, while the info
    // bar's starts at bg, so a bar part with the path X has to lie at bg/X.
    if (name == "CheckerboardPanel") {
        ExpectParts(tree, game::CheckerboardPanel::Parts());
        // Stops before the null pointer would be dereferenced on the next statement. The failure
        // ends ExpectTables only; the main test then still compares this panel's path map.
        ASSERT_NE(tree.Find("bg"), nullptr);
        ExpectParts(*tree.Find("bg"), game::CheckerboardInfoBar::Parts());
    }
    // Three tables with three starting nodes: the panel from the root, ToolInfo from Tool and
    // BoxInfo from Box. Moving either child under another parent breaks the Find here, even when
    // everything inside it stays the same.
    if (name == "InfoPanel") {
        ExpectParts(tree, game::InfoPanel::Parts());
        // Tool and Box are tested one after the other, so a lost Tool also leaves the Box table
        // unchecked until it is put back.
        ASSERT_NE(tree.Find("Tool"), nullptr);
        ExpectParts(*tree.Find("Tool"), game::ToolInfo::Parts());
        ASSERT_NE(tree.Find("Box"), nullptr);
        ExpectParts(*tree.Find("Box"), game::BoxInfo::Parts());
    }
    if (name == "BoostPanel") ExpectParts(tree, game::BoostPanel::Parts());
    if (name == "MonopolyPanel") ExpectParts(tree, game::MonopolyPanel::Parts());
    if (name == "BinggoPanel") ExpectParts(tree, game::BinggoPanel::Parts());
    if (name == "PinballPanel") ExpectParts(tree, game::PinballPanel::Parts());
    if (name == "FortunePanel") ExpectParts(tree, game::FortunePanel::Parts());
    if (name == "BlindboxPanel") ExpectParts(tree, game::BlindboxPanel::Parts());
    if (name == "ChristmasTreePanel") ExpectParts(tree, game::ChristmasTreePanel::Parts());
    if (name == "DrizoPanel") ExpectParts(tree, game::DrizoPanel::Parts());
    if (name == "BalloonPanel") ExpectParts(tree, game::BalloonPanel::Parts());
    if (name == "BalloonRewardPanel") ExpectParts(tree, game::BalloonRewardPanel::Parts());
    if (name == "PushingPanel") ExpectParts(tree, game::PushingPanel::Parts());
    if (name == "PushingPointPanel") ExpectParts(tree, game::PushingPointPanel::Parts());
    // One class serves both digging boards, so a part added to DigPanel::Parts has to be put into
    // the Garden and the Search asset alike. What differs between the two is in DigBoardLookups,
    // where Search asks for three more paths.
    if (name == "GardenPanel" || name == "SearchPanel") ExpectParts(tree, game::DigPanel::Parts());
    if (name == "GardenEndPanel" || name == "SearchEndPanel") ExpectParts(tree, game::DigEndPanel::Parts());
    // The ToolPackPanel table is checked against four assets: these two and the Treasure and
    // Archaeology packs in the next branch. A new part in that table has to appear in all four.
    // Paths that only some of them carry, such as the countdown text, belong in DigPackLookups.
    if (name == "GardenPickPanel" || name == "SearchPickPanel") ExpectParts(tree, game::ToolPackPanel::Parts());
    if (name == "TreasurePackPanel" || name == "ArchaeologyPickPanel") ExpectParts(tree, game::ToolPackPanel::Parts());
    if (name == "ArchaeologyProgressPanel") ExpectParts(tree, game::ArchaeologyProgressPanel::Parts());
    if (name == "ArchaeologyRewardPanel") ExpectParts(tree, game::ArchaeologyRewardPanel::Parts());
    if (name == "TreasurePanel") ExpectParts(tree, game::TreasurePanel::Parts());
    if (name == "SeekPanel") ExpectParts(tree, game::SeekPanel::Parts());
    if (name == "FindPanel") ExpectParts(tree, game::FindPanel::Parts());
    if (name == "RacingPanel") ExpectParts(tree, game::RacingPanel::Parts());
    if (name == "RacingRoundPanel") ExpectParts(tree, game::RacingRoundPanel::Parts());
    if (name == "RacingRankingPanel") ExpectParts(tree, game::RacingRankingPanel::Parts());
    if (name == "RacingRewardPanel") ExpectParts(tree, game::RacingRewardPanel::Parts());
    if (name == "RacingEndPanel") ExpectParts(tree, game::RacingEndPanel::Parts());
    // The table of the board's cell is checked against the template node, with paths relative to
    // it.
    if (name == "MagicPanel") {
        ExpectParts(tree, game::MagicPanel::Parts());
        // A tree without the cell skips its table quietly here, but does not pass the test: the
        // path map of MagicPanel asks for bg/Board/Content/Item/Raycast, which cannot be found
        // unless the cell is there.
        if (const engine::Node* cell = tree.Find("bg/Board/Content/Item")) ExpectParts(*cell, game::MagicItem::Parts());
    }
    if (name == "MagicRewardPanel") ExpectParts(tree, game::MagicRewardPanel::Parts());
    if (name == "MagicPackPanel") ExpectParts(tree, game::MagicPackPanel::Parts());
    if (name == "MagicStartPanel") ExpectParts(tree, game::MagicStartPanel::Parts());
    if (name == "MagicDemandPanel") ExpectParts(tree, game::MagicDemandPanel::Parts());
    if (name == "DrawPanel") ExpectParts(tree, game::DrawPanel::Parts());
    if (name == "DrawPackPanel") ExpectParts(tree, game::DrawPackPanel::Parts());
    if (name == "SportsPanel") ExpectParts(tree, game::SportsPanel::Parts());
    if (name == "SportsPreviewPanel") ExpectParts(tree, game::SportsPreviewPanel::Parts());
    if (name == "SportsBalancePanel") ExpectParts(tree, game::SportsBalancePanel::Parts());
    if (name == "DressPanel") ExpectParts(tree, game::DressPanel::Parts());
    if (name == "DressMapPanel") ExpectParts(tree, game::DressMapPanel::Parts());
    if (name == "DressPickPanel") ExpectParts(tree, game::DressPickPanel::Parts());
    if (name == "DressRevivePanel") ExpectParts(tree, game::DressRevivePanel::Parts());
    // The panel holds one cell template at bg/Item, and the IllustratedItem table is read from
    // that node. Moving the template in the asset means changing the path here as well as in the
    // code that copies it.
    if (name == "IllustratedPanel") {
        ExpectParts(tree, game::IllustratedPanel::Parts());
        ExpectParts(*tree.Find("bg/Item"), game::IllustratedItem::Parts());
    }
    if (name == "IllustratedLotteryPanel") ExpectParts(tree, game::IllustratedLotteryPanel::Parts());
    if (name == "IllustratedInfoPanel") ExpectParts(tree, game::IllustratedInfoPanel::Parts());
    if (name == "IllustratedRewardPanel") ExpectParts(tree, game::IllustratedRewardPanel::Parts());
    if (name == "IllustratedCollectPanel") ExpectParts(tree, game::IllustratedCollectPanel::Parts());
    if (name == "IllustratedThemePanel") ExpectParts(tree, game::IllustratedThemePanel::Parts());
    if (name == "IllustratedStartPanel") ExpectParts(tree, game::IllustratedStartPanel::Parts());
    // The pass rows of the album reuse the row class of the season pass. Within this function
    // FeierPassItem::Parts is compared with three assets, this one and the Castle and Fruit
    // tracks, each time at bg/View/Content/Items/Item, so a change to that table touches all
    // three.
    if (name == "IllustratedPassPanel") {
        ExpectParts(tree, game::IllustratedPassPanel::Parts());
        ExpectParts(*tree.Find("bg/View/Content/Items/Item"), game::FeierPassItem::Parts());
    }
    if (name == "IllustratedStorePanel") ExpectParts(tree, game::IllustratedStorePanel::Parts());
    if (name == "IllustratedWishPanel") ExpectParts(tree, game::IllustratedWishPanel::Parts());
    if (name == "IllustratedGetWishPanel") ExpectParts(tree, game::IllustratedGetWishPanel::Parts());
    if (name == "IllustratedWishHelpPanel") ExpectParts(tree, game::IllustratedWishHelpPanel::Parts());
    if (name == "IllustratedSeekPanel") ExpectParts(tree, game::IllustratedSeekPanel::Parts());
    if (name == "IllustratedSurprisePanel") ExpectParts(tree, game::IllustratedSurprisePanel::Parts());
    if (name == "IllustratedVideoPanel") ExpectParts(tree, game::IllustratedVideoPanel::Parts());
    if (name == "IllustratedTaskPanel") ExpectParts(tree, game::IllustratedTaskPanel::Parts());
    // Castle and Fruit are two assets of one class, so both names lead to the same table, just as
    // both take their paths from CastleLookups("Panel").
    if (name == "CastlePanel" || name == "FruitPanel") {
        ExpectParts(tree, game::CastlePanel::Parts());
        // Guards the dereference that follows. The row sits under Items and not directly under
        // Content, unlike the item of the pick panels further down.
        ASSERT_NE(tree.Find("bg/View/Content/Items/Item"), nullptr);
        ExpectParts(*tree.Find("bg/View/Content/Items/Item"), game::FeierPassItem::Parts());
    }
    if (name == "SailboatPanel") ExpectParts(tree, game::SailboatPanel::Parts());
    if (name == "SandPanel") ExpectParts(tree, game::SandPanel::Parts());
    if (name == "BaileyPanel") ExpectParts(tree, game::BaileyPanel::Parts());
    // The track binds its own parts from the root; the template for a step is checked separately
    // from bg/Item.
    if (name == "ChallengePanel") {
        ExpectParts(tree, game::ChallengePanel::Parts());
        ASSERT_NE(tree.Find("bg/Item"), nullptr);
        ExpectParts(*tree.Find("bg/Item"), game::ChallengeItem::Parts());
    }
    if (name == "PeakPanel") ExpectParts(tree, game::PeakPanel::Parts());
    if (name == "PeakStartPanel") ExpectParts(tree, game::PeakStartPanel::Parts());
    if (name == "PeakNoticePanel") ExpectParts(tree, game::PeakNoticePanel::Parts());
    if (name == "PeakStorePanel") ExpectParts(tree, game::PeakStorePanel::Parts());
    if (name == "PeakRewardPanel") ExpectParts(tree, game::PeakRewardPanel::Parts());
    if (name == "SeabedPanel") ExpectParts(tree, game::SeabedPanel::Parts());
    if (name == "AnnaPanel") ExpectParts(tree, game::AnnaPanel::Parts());
    if (name == "AnnaPickPanel") ExpectParts(tree, game::AnnaPickPanel::Parts());
    if (name == "BabyPanel") ExpectParts(tree, game::BabyPanel::Parts());
    // The collection events: one class per panel, one copy per event.
    for (const game::HalloweenRow* const* r = game::HalloweenRow::All(); *r; ++r) {
        const game::HalloweenRow& row = **r;
        // The name is compared with every row, because each event has its own asset for the same
        // class. A part added to HalloweenPanel::Parts must therefore exist in the panel of each
        // event in the list.
        if (name == row.Panel()) {
            ExpectParts(tree, game::HalloweenPanel::Parts());
            // The item template is asserted first, since the row table is read from that node. A
            // failure leaves the whole function, so the later rows are not compared for this
            // asset.
            ASSERT_NE(tree.Find("bg/View/Content/Item"), nullptr);
            ExpectParts(*tree.Find("bg/View/Content/Item"), game::HalloweenItem::Parts());
        }
        if (name == row.StartPanel()) ExpectParts(tree, game::HalloweenStartPanel::Parts());
        if (name == row.CannotPanel()) ExpectParts(tree, game::HalloweenCannotPanel::Parts());
        if (name == row.EndPanel()) ExpectParts(tree, game::HalloweenEndPanel::Parts());
        // completePanel is a field of the row, where the neighbouring names come from calls; the
        // comparison is the same.
        if (name == row.completePanel) ExpectParts(tree, game::HalloweenCompletePanel::Parts());
        if (name == row.ExtendPanel()) ExpectParts(tree, game::HalloweenExtendPanel::Parts());
        if (name == row.DoublePanel()) ExpectParts(tree, game::HalloweenDoublePanel::Parts());
        // The offers use the same PickOfferItem table as the Castle and Fruit pick panels, but the
        // template lies one level deeper here: bg/View/Content/Item against bg/Content/Item there.
        if (name == row.PickPanel()) {
            ExpectParts(tree, game::HalloweenPickPanel::Parts());
            ASSERT_NE(tree.Find("bg/View/Content/Item"), nullptr);
            ExpectParts(*tree.Find("bg/View/Content/Item"), game::PickOfferItem::Parts());
        }
        if (name == row.ProgressInfoPanel()) ExpectParts(tree, game::HalloweenProgressInfoPanel::Parts());
        if (name == row.ProgressPanel()) ExpectParts(tree, game::HalloweenProgressPanel::Parts());
        // The row's RankPanel has no branch in this loop. Its paths come from
        // EventSmallLookups("Rank"), which Lookups assigns to it.
        if (name == row.ProgressEndPanel()) ExpectParts(tree, game::HalloweenProgressEndPanel::Parts());
    }
    // The second user of PickOfferItem. There is no View node between bg and Content in these two
    // assets, so the path cannot be shared with the collection events.
    if (name == "CastlePickPanel" || name == "FruitPickPanel") {
        ExpectParts(tree, game::CastlePickPanel::Parts());
        ASSERT_NE(tree.Find("bg/Content/Item"), nullptr);
        ExpectParts(*tree.Find("bg/Content/Item"), game::PickOfferItem::Parts());
    }
    // Compared through the constant, so a rename in the code is followed here, while the key
    // "HalloweenLimitedPanel" in Lookups is spelled out and has to be changed by hand.
    if (name == game::kHalloweenLimitedPanel) ExpectParts(tree, game::HalloweenLimitedPanel::Parts());
    if (name == "MonopolyExchangePanel") ExpectParts(tree, game::MonopolyExchangePanel::Parts());
    if (name == "MonopolyPassPanel") ExpectParts(tree, game::MonopolyPassPanel::Parts());
    if (name == "MonopolyRewardPanel") ExpectParts(tree, game::MonopolyRewardPanel::Parts());
    if (name == "MonopolyPackPanel") ExpectParts(tree, game::MonopolyPackPanel::Parts());
    if (name == "MonopolySupplementPanel") ExpectParts(tree, game::MonopolySupplementPanel::Parts());
    if (name == "MonopolyNoticePanel") ExpectParts(tree, game::MonopolyNoticePanel::Parts());
    if (name == "BubblePanel") ExpectParts(tree, game::BubblePanel::Parts());
    if (name == "DecomposePanel") ExpectParts(tree, game::DecomposePanel::Parts());
    if (name == "PickBoxPanel") ExpectParts(tree, game::PickBoxPanel::Parts());
    // A board of the pass events is bound in layers, and the asset must satisfy each layer from
    // the same root. PassBoardPanel is the common base, checked for eight boards in this function;
    // PassStripPanel is asked of four: Cake, Jigsaw, Farm and Dinosaur. The last table holds what
    // the one board adds.
    if (name == "CakePanel") {
        ExpectParts(tree, game::PassBoardPanel::Parts());
        ExpectParts(tree, game::PassStripPanel::Parts());
        ExpectParts(tree, game::CakePanel::Parts());
    }
    if (name == "JigsawPanel") {
        ExpectParts(tree, game::PassBoardPanel::Parts());
        ExpectParts(tree, game::PassStripPanel::Parts());
        ExpectParts(tree, game::JigsawPanel::Parts());
    }
    // Maze takes the base layer without the strip, so parts moved from PassBoardPanel to
    // PassStripPanel would no longer be asked of it.
    if (name == "MazePanel") {
        ExpectParts(tree, game::PassBoardPanel::Parts());
        ExpectParts(tree, game::MazePanel::Parts());
    }
    // Farm and Dinosaur share the two common layers here; their own tables follow in two separate
    // branches, so each of these names matches twice.
    if (name == "FarmPanel" || name == "DinosaurPanel") {
        ExpectParts(tree, game::PassBoardPanel::Parts());
        ExpectParts(tree, game::PassStripPanel::Parts());
    }
    if (name == "FarmPanel") ExpectParts(tree, game::FarmPanel::Parts());
    if (name == "DinosaurPanel") ExpectParts(tree, game::DinosaurPanel::Parts());
    if (name == "FarmEndPanel") ExpectParts(tree, game::FarmEndPanel::Parts());
    // The pass events' start, welfare and end panels: one class per template, one copy per name.
    for (const auto& copy : game::PassStartRows::All())
        if (name == copy.name) ExpectParts(tree, game::PassStartPanel::Parts());
    // The welfare copies work like the start copies above: the list of names decides which assets
    // are held to the one table. A copy left out of the list is not compared here, even when its
    // asset is in the panel folder.
    for (const auto& copy : game::PassWelfareRows::All())
        if (name == copy.name) ExpectParts(tree, game::PassWelfarePanel::Parts());
    // Reward panels are the exception among the copies: two of them bind through a table of their
    // own instead of the common one.
    for (const auto& copy : game::PassRewardRows::All()) {
        // Skips the copies that are other assets, so the choice below runs only for the entry that
        // names this one.
        if (name != copy.name) continue;
        // The special names are tested inside the loop, so they count only while PassRewardRows
        // lists them. CakeRewardPanel, for example, falls through both tests and is held to
        // PassRewardPanel::Parts.
        if (name == "FishingRewardPanel") ExpectParts(tree, game::FishingRewardPanel::Parts());
        else if (name == "TreasuremapRewardPanel") ExpectParts(tree, game::TreasuremapRewardPanel::Parts());
        else ExpectParts(tree, game::PassRewardPanel::Parts());
    }
    if (name == "DinosaurVortexPanel") ExpectParts(tree, game::DinosaurVortexPanel::Parts());
    // Boards with the base layer but no strip; the branches that follow add the table of each.
    // Archaeology is treated the same way, though its name is taken from ArchaeologyPanel::kPanel.
    if (name == "FishingPanel" || name == "TreasuremapPanel") ExpectParts(tree, game::PassBoardPanel::Parts());
    if (name == "FishingPanel") ExpectParts(tree, game::FishingPanel::Parts());
    if (name == "TreasuremapPanel") ExpectParts(tree, game::TreasuremapPanel::Parts());
    // The base layer again, for the last of the eight boards. Two ifs on one name keep each table
    // on its own, so a failure in the first does not hide the second.
    if (name == game::ArchaeologyPanel::kPanel) ExpectParts(tree, game::PassBoardPanel::Parts());
    if (name == game::ArchaeologyPanel::kPanel) ExpectParts(tree, game::ArchaeologyPanel::Parts());
    if (name == "FishingMovePanel") ExpectParts(tree, game::FishingMovePanel::Parts());
    if (name == "FishingCompletePanel") ExpectParts(tree, game::FishingCompletePanel::Parts());
    if (name == "FishingBoxPanel") ExpectParts(tree, game::FishingBoxPanel::Parts());
    if (name == "FishingListPanel") ExpectParts(tree, game::FishingListPanel::Parts());
    if (name == "FishingHelpPanel") ExpectParts(tree, game::FishingHelpPanel::Parts());
    if (name == "PhotoPanel") ExpectParts(tree, game::PhotoPanel::Parts());
    if (name == "ActivityRewardPanel") ExpectParts(tree, game::ActivityRewardPanel::Parts());
    if (name == "ReplacementPanel") ExpectParts(tree, game::ReplacementPanel::Parts());
    if (name == "SkinPanel") ExpectParts(tree, game::SkinPanel::Parts());
    if (name == "SpecialPanel") ExpectParts(tree, game::SpecialPanel::Parts());
    if (name == "SpecialCompletePanel") ExpectParts(tree, game::SpecialCompletePanel::Parts());
    if (name == "SpecialRewardPanel") ExpectParts(tree, game::SpecialRewardPanel::Parts());
    if (name == "KnapsackPanel") ExpectParts(tree, game::KnapsackPanel::Parts());
    if (name == "BuyKnapsackPanel") ExpectParts(tree, game::BuyKnapsackPanel::Parts());
    if (name == "BackpackExpansionPanel") ExpectParts(tree, game::BackpackExpansionPanel::Parts());
    if (name == "AtlasPanel") ExpectParts(tree, game::AtlasPanel::Parts());
    // Three event boards, one class and one table. Their path maps are equal too, as
    // EventBoardLookups supplies all three.
    if (name == "AlicePanel" || name == "WizardPanel" || name == "EasterPanel")
        ExpectParts(tree, game::EventBoardPanel::Parts());
    if (name == "TriplePanel") ExpectParts(tree, game::TriplePanel::Parts());
    if (name == "TripleMapPanel") ExpectParts(tree, game::TripleMapPanel::Parts());
    // The puzzle games share their side panels. In this function PuzzleLifePanel::Parts is
    // compared with five assets (Triple, Screw, CatchGoose, Different, SeekGoods),
    // PuzzleFinishPanel::Parts with four and PuzzlePackPanel::Parts with three. A part added for
    // one game has to be added to the assets of the others as well, or go into a table of its own.
    if (name == "TripleLifePanel") ExpectParts(tree, game::PuzzleLifePanel::Parts());
    if (name == "TripleFinishPanel") ExpectParts(tree, game::PuzzleFinishPanel::Parts());
    if (name == "TriplePackPanel") ExpectParts(tree, game::PuzzlePackPanel::Parts());
    if (name == "ScrewPanel") ExpectParts(tree, game::ScrewPanel::Parts());
    if (name == "ScrewLifePanel") ExpectParts(tree, game::PuzzleLifePanel::Parts());
    if (name == "ScrewFinishPanel") ExpectParts(tree, game::PuzzleFinishPanel::Parts());
    if (name == "ScrewPackPanel") ExpectParts(tree, game::PuzzlePackPanel::Parts());
    if (name == "CatchGoosePanel") ExpectParts(tree, game::CatchGoosePanel::Parts());
    if (name == "CatchGooseStartPanel") ExpectParts(tree, game::CatchGooseStartPanel::Parts());
    // CatchGoose has a pick panel with its own table where Triple, Screw and Different use the
    // common pack.
    if (name == "CatchGoosePickPanel") ExpectParts(tree, game::CatchGoosePickPanel::Parts());
    if (name == "CatchGooseLifePanel") ExpectParts(tree, game::PuzzleLifePanel::Parts());
    if (name == "CatchGooseFinishPanel") ExpectParts(tree, game::PuzzleFinishPanel::Parts());
    // Different and SeekGoods are twin assets of the same classes for the board, the map and the
    // life panel.
    if (name == "DifferentPanel" || name == "SeekGoodsPanel") ExpectParts(tree, game::DifferentPanel::Parts());
    if (name == "DifferentMapPanel" || name == "SeekGoodsMapPanel") ExpectParts(tree, game::DifferentMapPanel::Parts());
    if (name == "DifferentLifePanel" || name == "SeekGoodsLifePanel") ExpectParts(tree, game::PuzzleLifePanel::Parts());
    if (name == "DifferentPackPanel") ExpectParts(tree, game::PuzzlePackPanel::Parts());
    // The revive panel is built from the finish panel's class, so look for its parts in
    // PuzzleFinishPanel and not in a class named after it.
    if (name == "DifferentRevivePanel") ExpectParts(tree, game::PuzzleFinishPanel::Parts());
    if (name == "AliceExchangePanel" || name == "WizardExchangePanel" || name == "EasterExchangePanel")
        ExpectParts(tree, game::EventExchangePanel::Parts());
    if (name == "ExchangePanel") ExpectParts(tree, game::ExchangePanel::Parts());
    if (name == "PreviewParkPanel") ExpectParts(tree, game::PreviewParkPanel::Parts());
    // The pass events' panels: one layout per event, checked against that event's copy.
    for (const game::PassEvent& event : game::PassEvents::All()) {
        // The asset name is computed from the event, so the match follows the naming rule of the
        // code. Three checks then apply to one panel: the parts common to the events, the parts of
        // this event's copy, and the row template.
        if (name == game::PassPanel::NameOf(event)) {
            ExpectParts(tree, game::PassPanel::Parts());
            // The row is looked up by the event's Activity and dereferenced at once, so an event
            // whose panel is in the asset folder must have an entry that PassPanelRow::Find can
            // return.
            ExpectParts(tree, game::PassPanel::CopyParts(*game::PassPanelRow::Find(event.Activity)));
            ExpectParts(*tree.Find("bg/Scroll/Content/Items/Item"), game::PassItem::Parts());
        }
        // Here the whole table depends on the event: Parts takes the row and there is no common
        // table beside it. This is also why the check cannot be a plain comparison of name and
        // table as in the branches above.
        if (name == game::PickPanel::NameOf(event))
            ExpectParts(tree, game::PickPanel::Parts(*game::PickPanelRow::Find(event.Activity)));
    }
    // This pack is matched through its own kName and table, apart from the PickPanel copies. Its
    // paths in Lookups are likewise its own, ending at icon6 and text6.
    if (name == game::TreasuremapPackPanel::kName) ExpectParts(tree, game::TreasuremapPackPanel::Parts());
}

// Every node the game's code looks up in each shipped panel asset beyond its part table, and
// what it must carry.
// The three event boards share one layout.
std::map<std::string, Kind> EventBoardLookups() {
    // Eighteen paths, used for Alice, Wizard and Easter, so a node that just one of them has does
    // not belong here. Watch the kinds: bg/Strip/DTool/icon1 is a Button in spite of its name, and
    // bg/tip is a plain node. The Chest is a Button whose count is a child Text, as the two-way
    // comparison requires.
    return {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/PieceParent", Kind::Node}, {"bg/PieceParent/Choose", Kind::Node},
            {"bg/PopParent", Kind::Node}, {"bg/PopText", Kind::Text}, {"bg/home", Kind::Button}, {"bg/CloseBtn", Kind::Button},
            {"bg/tip", Kind::Node}, {"bg/TaskParent/ContentSize/Content", Kind::Node},
            {"bg/TaskParent/ContentSize/Chest", Kind::Button}, {"bg/TaskParent/ContentSize/Chest/ChestText", Kind::Text},
            {"bg/TaskParent/ContentSize/Exchange/CountText", Kind::Text}, {"bg/TaskParent/ContentSize/Exchange/Tip", Kind::Node},
            {"bg/Strip/DescRect/DescText", Kind::Text}, {"bg/Strip/DTool/text1", Kind::Text},
            {"bg/Strip/DTool/text2", Kind::Text}, {"bg/Strip/DTool/icon1", Kind::Button}};
}

// The small panels of a board event; their code finds these paths.
std::map<std::string, Kind> EventSmallLookups(const std::string& kind) {
    // The title, the close button and black are asked of every kind; the tests below add the rest.
    // A kind that matches none of them is not reported and leaves just these three paths, so a
    // misspelt argument in Lookups would weaken the check without failing it.
    std::map<std::string, Kind> paths{{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/CloseBtn", Kind::Button}};
    if (kind == "Start")
        paths.insert({{"bg/Desc1Text", Kind::Text}, {"bg/CountText", Kind::Text}, {"bg/Btn", Kind::Button},
                      {"bg/Btn/BtnText", Kind::Text}, {"bg/HideBtn", Kind::Button}, {"bg/icon", Kind::Node}});
    // The picture bg/img4 is listed as Node, so it must have neither a Text nor a Button; nothing
    // is said about its Image.
    if (kind == "Complete") paths.insert({{"bg/Desc1Text", Kind::Text}, {"bg/img4", Kind::Node}, {"bg/Btn", Kind::Button}});
    // Of the numbered descriptions only Desc4Text is asked for; a fault in a lower number would
    // not show up here.
    if (kind == "Info") paths.insert({{"bg/Desc4Text", Kind::Text}});
    // Two buttons with different demands: the label of BuyBtn is looked up, the one of JumpBtn is
    // not.
    if (kind == "Energy")
        paths.insert({{"bg/BuyBtn", Kind::Button}, {"bg/BuyBtn/BtnText", Kind::Text}, {"bg/JumpBtn", Kind::Button}, {"bg/Icon", Kind::Node},
                      {"bg/CountText", Kind::Text}});
    // The list is nested: the outer Item is a row template, and its own Content holds the inner
    // Item, which is the Button. The lock and the description belong to the row, the count to the
    // inner item, so the two levels must not be merged in the asset.
    if (kind == "Exchange")
        paths.insert({{"bg/Scroll/Content/Item/Content/Item", Kind::Button}, {"bg/Scroll/Content/Item/Lock", Kind::Node},
                      {"bg/Scroll/Content/Item/DescText", Kind::Text}, {"bg/Scroll/Content/Item/Content/Item/count", Kind::Text}});
    // The numbered nodes are sampled by one number: icon9, text9 and Buy4Btn are checked, the
    // lower numbers are not.
    if (kind == "Pick")
        paths.insert({{"bg/TimeText", Kind::Text}, {"bg/Desc1Text", Kind::Text}, {"bg/BtnDescText", Kind::Text},
                      {"bg/icon9", Kind::Node}, {"bg/text9", Kind::Text}, {"bg/Buy4Btn", Kind::Button},
                      {"bg/Buy4Btn/Btn4Text", Kind::Text}});
    // The offer is a template under bg/Scroll/Content/Item. Of its numbered items only item3 is
    // looked at, with an icon and a text.
    if (kind == "Gift")
        paths.insert({{"bg/TimeText", Kind::Text}, {"bg/Scroll/Content/Item/item3/icon", Kind::Node},
                      {"bg/Scroll/Content/Item/item3/text", Kind::Text}, {"bg/Scroll/Content/Item/desc", Kind::Text},
                      {"bg/Scroll/Content/Item/btn", Kind::Button}, {"bg/Scroll/Content/Item/btn/text", Kind::Text}});
    // Asked of Wizard and Easter; Lookups has no store entry for Alice. Each item carries a Button
    // with its label in the child text, so item and label stay two nodes.
    if (kind == "Store")
        paths.insert({{"bg/TimeText", Kind::Text}, {"bg/DescText", Kind::Text}, {"bg/Content/Item/btn", Kind::Button},
                      {"bg/Content/Item/btn/text", Kind::Text}, {"bg/Content/Item/tip/text", Kind::Text},
                      {"bg/Content/Item/icon", Kind::Node}, {"bg/DiamondBtn", Kind::Button},
                      {"bg/DiamondBtn/BtnText", Kind::Text}, {"bg/VideoBtn", Kind::Button}, {"bg/VideoBtn/FreeText", Kind::Text}});
    // Used by the three event boards and also by the collection events, whose rank panels Lookups
    // fills from this kind. A path added here is therefore demanded of both families of assets.
    if (kind == "Rank")
        paths.insert({{"bg/TimeText", Kind::Text}, {"bg/Desc3Text", Kind::Text}, {"bg/View", Kind::Node},
                      {"bg/self/Icon", Kind::Node}, {"bg/self/CountText", Kind::Text}, {"bg/self/Items/item3/text", Kind::Text},
                      {"bg/Nodes/NodesCountText", Kind::Text}, {"bg/StartBtn", Kind::Button}, {"bg/StartBtn/BtnText", Kind::Text}});
    return paths;
}

// The dig boards' paths the code finds beyond its part table: the strip's entry and the track's
// marker and bubble.
std::map<std::string, Kind> DigBoardLookups(bool search) {
    // Asked of both digging boards. The reward bubble is sampled at its ends, item1 by its icon
    // and item4 by its text, so item2 and item3 are not compared.
    std::map<std::string, Kind> paths = {{"black", Kind::Node},
                                         {"bg/Progress/ProgressContent/ItemsContent/ProgressItem/img2", Kind::Node},
                                         {"bg/Progress/ProgressContent/ItemsContent/ProgressItem/img3", Kind::Node},
                                         {"bg/Reward/bg", Kind::Node}, {"bg/Reward/item1/icon", Kind::Node},
                                         {"bg/Reward/item4/text", Kind::Text}};
    // The strip with animals exists on the Search board alone. With search false these three are
    // left out, and the Garden asset passes without them.
    if (search)
        paths.insert({{"bg/Strip/AnimalContent/AnimalItem/icon", Kind::Node}, {"bg/Strip/AnimalContent/AnimalItem/text", Kind::Text},
                      {"bg/Strip/AnimalContent/AnimalItem/complete", Kind::Node}});
    return paths;
}

// The paths of a tool pack, where entries 1 and 9 stand for the numbered row. The flag tells
// whether the pack has a countdown: Garden, Archaeology and Treasure pass true, Search passes
// false.
std::map<std::string, Kind> DigPackLookups(bool countdown) {
    std::map<std::string, Kind> paths = {{"black", Kind::Node}, {"bg/icon1", Kind::Node}, {"bg/icon9", Kind::Node},
                                         {"bg/text1", Kind::Text}, {"bg/text9", Kind::Text}};
    // Without the flag the missing TimeText of the Search pack would fail the path comparison. It
    // does not work the other way: an extra TimeText in the Search asset is not noticed.
    if (countdown) paths.insert({"bg/TimeText", Kind::Text});
    return paths;
}

std::map<std::string, Kind> DigHelpLookups() {
    // Shared by the help panel of Garden and the info panels of Search and Archaeology, so a
    // change here applies to three assets. Of the descriptions, the first and the fourth are
    // compared.
    return {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
            {"bg/Desc4Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}};
}

// The task track's panels, alike for Castle and Fruit; a row of the task list carries these.
std::map<std::string, Kind> CastleLookups(const std::string& kind) {
    // Short names for the kinds keep the long lists below readable; they mean the same as in the
    // other helpers.
    const auto T = Kind::Text, N = Kind::Node, B = Kind::Button;
    // Each kind starts from these two nodes, and a kind that matches no test below ends with them.
    std::map<std::string, Kind> paths{{"black", N}, {"bg", N}};
    // Adds the nine entries of one task row under the given path: four texts and five plain nodes.
    // It writes into paths through the reference capture, so it must be called while the map is
    // being built. For the row bg/Tasks/TaskContent/TaskItem it adds, among others,
    // bg/Tasks/TaskContent/TaskItem/TimeBg/TimeText.
    const auto rows = [&](const std::string& row) {
        for (const char* text : {"DescText", "ProgressText", "RewardText", "TimeBg/TimeText"}) paths[row + "/" + text] = T;
        // TimeBg appears here as a node of its own besides being the parent of TimeText above, so
        // it must not carry the text itself. Bar/Top stands for the progress bar; Bar alone is not
        // listed but has to exist as its parent.
        for (const char* part : {"Icon", "Tip", "Complete", "TimeBg", "Bar/Top"}) paths[row + "/" + part] = N;
    };
    // The finished-task card keeps the name CompleteCastleTaskItem for both events, because the
    // Fruit panel takes the same map. Renaming the node in the Fruit asset to match its event
    // would fail here.
    if (kind == "Panel") {
        paths.insert({{"bg/View/Content/Items/Item/effect", N}});
        rows("bg/Tasks/TaskContent/TaskItem");
        paths.insert({{"bg/Tasks/TaskContent/CompleteCastleTaskItem/TimeText", T}});
    }
    // The finished and the refreshed list have one layout, with the row template directly under
    // the scrolled Content.
    if (kind == "Complete" || kind == "Refresh") {
        paths.insert({{"bg/TitleText", T}, {"bg/Desc1Text", T}, {"bg/Desc2Text", T}, {"bg/Btn", B}, {"bg/Btn/BtnText", T},
                      {"bg/View/Content", N}, {"bg/CloseBtn", B}});
        // The same nine entries as on the main panel, under another parent. A change to the row
        // thus has to be made in the template of the panel and in both of these lists.
        rows("bg/View/Content/Item");
    }
    if (kind == "Start")
        paths.insert({{"bg/TitleText", T}, {"bg/DescText", T}, {"bg/TimeText", T}, {"bg/Btn", B}, {"bg/Btn/BtnText", T},
                      {"bg/CloseBtn", B}});
    if (kind == "Success")
        paths.insert({{"bg/TitleText", T}, {"bg/Desc1Text", T}, {"bg/Desc2Text", T}, {"bg/Desc3Text", T}, {"bg/Icon", N},
                      {"bg/Prefab", N}, {"bg/CloseBtn", B}});
    // The largest of the kinds. Vip and View are two areas inside bg, each with its own buttons,
    // while Confirm lies beside bg at the root; its nodes are therefore not found under bg.
    if (kind == "Reward") {
        paths.insert({{"bg/TitleText", T}, {"bg/Vip", N}, {"bg/View", N}, {"bg/Vip/Buy1Btn", B}, {"bg/Vip/Buy2Btn", B},
                      {"bg/Vip/Buy1Btn/VipBtn1Text", T}, {"bg/Vip/Buy2Btn/VipBtn2Text", T}, {"bg/View/RewardDescText", T},
                      {"bg/View/Scroll/Content", N}, {"bg/View/Scroll/Content/Item/icon", N},
                      {"bg/View/Scroll/Content/Item/text", T}, {"bg/View/ViewCollectBtn", B},
                      {"bg/View/ViewCollectBtn/RewardBtnText", T}, {"bg/View/ViewBuyBtn", B},
                      {"bg/View/ViewBuyBtn/ViewBuyBtnText", T}, {"Confirm", N}, {"Confirm/ConfirmBg", N},
                      {"Confirm/ConfirmBg/ConfirmTitleText", T}, {"Confirm/ConfirmBg/ConfirmDescText", T},
                      {"Confirm/ConfirmBg/GiveUpBtn", B}, {"Confirm/ConfirmBg/GiveUpBtn/ConfirmBtn1Text", T},
                      {"Confirm/ConfirmBg/CloseConfirmBtn", B}, {"Confirm/ConfirmBg/CloseConfirmBtn/ConfirmBtn2Text", T},
                      {"bg/CloseBtn", B}});
        // Runs from 1 to 6 inclusive and puts the number in the middle of the name:
        // bg/Vip/VipDesc1Text to bg/Vip/VipDesc6Text.
        for (int i = 1; i <= 6; ++i) paths["bg/Vip/VipDesc" + std::to_string(i) + "Text"] = T;
    }
    return paths;
}

// The album's cells: what the code finds in the copies of each panel's templates.
std::map<std::string, Kind> AlbumLookups(const std::string& panel) {
    // The argument is a short word for the panel and not the asset name. Words without a branch,
    // such as "Screen", "Pass", "Help" and "Offer", are used on purpose in Lookups for panels that
    // need no more than black here; their other parts are in the tables that ExpectTables
    // compares.
    constexpr Kind N = Kind::Node, T = Kind::Text, B = Kind::Button;
    std::map<std::string, Kind> paths = {{"black", N}};
    // Numbers the stars from 1: stars("bg/Item") adds bg/Item/star1, star2 and star3. The
    // assignment overwrites, so calling it twice for one path does no harm.
    const auto stars = [&paths](const std::string& at) {
        for (int k = 1; k <= 3; ++k) paths[at + "/star" + std::to_string(k)] = N;
    };
    // The card is a Button with its texts in children. The stars are asked for twice, on the card
    // and in the enlarged view, which lies beside bg under a node named InfoPanel inside the
    // asset.
    if (panel == "Info") {
        paths.insert({{"bg/Item", B}, {"bg/Item/icon", N}, {"bg/Item/tape", N}, {"bg/Item/new", N}, {"bg/Item/desc", T},
                      {"bg/Item/code", T}, {"bg/Item/img", N}, {"bg/Item/store", N}, {"bg/Item/card", N},
                      {"bg/Item/card/num", T}, {"bg/Item/reward", N}, {"bg/Item/reward/num", T}, {"bg/Item/prefab", N}});
        stars("bg/Item");
        // This path starts at the root of the asset; InfoPanel here is a child node and not the
        // panel itself.
        stars("InfoPanel/bg/InfoStarList");
    } else if (panel == "Reward") {
        // Two templates live side by side under bg: the card, which has the stars, and the reward
        // entry with an icon and a count.
        paths.insert({{"bg/Item/icon", N}, {"bg/Item/desc1", T}, {"bg/Item/desc2", T}, {"bg/RewardItem/icon", N},
                      {"bg/RewardItem/text", T}});
        stars("bg/Item");
    } else if (panel == "Collect") {
        // Both cells of a row carry the same parts, so the list is written once and repeated for
        // the two prefixes. The cell itself is the Button, and its progress text is a child of it.
        for (const std::string grid : {"bg/Item/grid1", "bg/Item/grid2"})
            paths.insert({{grid, B}, {grid + "/icon", N}, {grid + "/progress", T}, {grid + "/progressTop", N}});
    } else if (panel == "Theme") {
        // The name progress is used on two levels: bg/Item/progress is the bar and must have no
        // Text, while bg/Item/progress/progress is the label on it.
        paths.insert({{"bg/Item", B}, {"bg/Item/desc", T}, {"bg/Item/complete", T}, {"bg/Item/progress", N},
                      {"bg/Item/progress/top", N}, {"bg/Item/progress/progress", T}, {"bg/Item/mask/icon", N}});
    } else if (panel == "Lottery" || panel == "GetWish") {
        // The stars have their own parent here, so the paths read bg/Item/Star/star1 and not
        // bg/Item/star1 as in the other branches.
        stars("bg/Item/Star");
    } else if (panel == "Store") {
        // The card on offer resembles the one of Info but has two descriptions and no new or
        // reward mark.
        paths.insert({{"bg/Item", B}, {"bg/Item/icon", N}, {"bg/Item/desc1", T}, {"bg/Item/desc2", T},
                      {"bg/Item/code", T}, {"bg/Item/img2", N}});
        stars("bg/Item");
    } else if (panel == "Wish" || panel == "Seek") {
        // The same card under two parents: in the wish panel the cards lie in the chooser, at
        // bg/Choose/Item, in the seek panel directly under bg.
        const std::string cell = panel == "Wish" ? "bg/Choose/Item" : "bg/Item";
        paths.insert({{cell, B}, {cell + "/icon", N}, {cell + "/desc", T}, {cell + "/code", T}});
        stars(cell);
        // The chooser and the three wish slots belong to the Wish panel alone; for Seek the card
        // above is the whole list.
        if (panel == "Wish") {
            paths[cell + "/Empty4Raycast"] = N;
            // Mind the offset: the slots count from 1 and the photos in them from 0. With k = 0
            // the slot is bg/item1 and its photo bg/item1/ChoosePhoto0; with k = 2 they are
            // bg/item3 and bg/item3/ChoosePhoto2. ChooseTransform follows the photo's count.
            // Bringing the numbers into line here would look for nodes that the asset names
            // differently.
            for (int k = 0; k < 3; ++k) {
                const std::string slot = "bg/item" + std::to_string(k + 1);
                const std::string photo = slot + "/ChoosePhoto" + std::to_string(k);
                // The slot is a Button and so is the reduce node inside its photo, so the two can
                // be pressed apart from each other.
                paths.insert({{slot, B}, {photo + "/icon", N}, {photo + "/desc", T}, {photo + "/reduce", B},
                              {"bg/ChooseTransform" + std::to_string(k) + "/icon", N}});
                stars(photo);
            }
        }
    } else if (panel == "Start") {
        // The rewards shown at the end are copies of this template, which needs an icon and a
        // count.
        paths.insert({{"bg/End/Content/Item/icon", N}, {"bg/End/Content/Item/text", T}});
    }
    return paths;
}

// The path maps by asset name. The map is a local static, built on the first call, and every later
// call gives the same object; the main test relies on this when it compares an iterator from one
// call with end() from another.
const std::map<std::string, std::map<std::string, Kind>>& Lookups() {
    // The key is the file name of the asset without its extension. An empty map is still a
    // statement: the asset is known, and its nodes are checked by its table or by another test.
    // Leaving the key out fails the main test instead. The map is not const because the step after
    // it adds the entries of the collection events. Numbered parts are often given by one or two
    // samples, so a passing entry does not vouch for the numbers between them.
    static std::map<std::string, std::map<std::string, Kind>> lookups = {
        {"GameCanvas", {{"TopText/text", Kind::Text}}},
        {"UpdatePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CakePanel", {{"bg", Kind::Node}}},
        {"JigsawPanel", {{"bg", Kind::Node}, {"bg/TripleParent", Kind::Node}}},
        {"MazePanel", {{"bg", Kind::Node}, {"bg/Role", Kind::Node}, {"bg/Botany", Kind::Node}}},
        {"FarmPanel",
         {{"bg", Kind::Node}, {"bg/Cattle", Kind::Node}, {"bg/Clouds/CloudParent0/lock", Kind::Node},
          {"bg/Clouds/CloudParent4/lock", Kind::Node}, {"bg/img6/Grass", Kind::Node}, {"bg/img11/Grass", Kind::Node}}},
        {"FarmEndPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CakeStartPanel", {{"black", Kind::Node}, {"bg/img4", Kind::Node}}},
        {"DinosaurStartPanel", {{"black", Kind::Node}, {"BlackBg", Kind::Node}}},
        {"JigsawStartPanel", {{"black", Kind::Node}, {"BlackMask", Kind::Node}}},
        {"FarmStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FishingStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CakeWelfarePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DinosaurWelfarePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"JigsawWelfarePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FarmWelfarePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CakeRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DinosaurRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"JigsawRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"MazeRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FarmRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FishingRewardPanel", {{"black", Kind::Node}, {"bg/Role", Kind::Node}}},
        {"TreasuremapRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DinosaurPanel", {{"bg", Kind::Node}}},
        {"DinosaurVortexPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FishingPanel",
         {{"bg", Kind::Node}, {"bg/Float", Kind::Node}, {"bg/List/Content/Item/img1", Kind::Node},
          {"bg/List/Content/Item/icon", Kind::Node}, {"bg/List/Content/Item/star3", Kind::Node},
          {"bg/List/Content/Item/tip/progress", Kind::Node}, {"bg/List/Content/Item/tip/text", Kind::Text},
          {"bg/Reward/bg", Kind::Node}, {"bg/Reward/item4/icon", Kind::Node}, {"bg/Reward/item4/text", Kind::Text},
          {"bg/ItemInfo/img2", Kind::Node}, {"bg/ItemInfo/name", Kind::Text}, {"bg/ItemInfo/level", Kind::Text},
          {"bg/ItemInfo/desc", Kind::Text}}},
        {"TreasuremapPanel", {{"bg", Kind::Node}, {"bg/Role", Kind::Button}}},
        {"ArchaeologyPanel", {{"bg", Kind::Node}, {"bg/ProgressBtn", Kind::Button}}},
        {"FishingMovePanel", {{"bg", Kind::Node}}},
        {"FishingCompletePanel", {{"bg", Kind::Node}}},
        {"FishingBoxPanel", {{"bg", Kind::Node}}},
        {"FishingListPanel", {{"bg", Kind::Node}}},
        {"FishingHelpPanel", {{"bg", Kind::Node}}},
        {"GetPiecePanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Item/icon", Kind::Node}, {"bg/Item/text", Kind::Text}}},
        {"CheckerboardPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/PieceParent", Kind::Node}, {"bg/PieceParent/Choose", Kind::Node},
          {"bg/PrefabParent", Kind::Node}, {"bg/PopParent", Kind::Node}, {"bg/PopText", Kind::Text}, {"bg/knapsack", Kind::Button},
          {"bg/home", Kind::Button}, {"bg/tip", Kind::Node}, {"bg/tip/tag/tip", Kind::Node}, {"bg/Finger", Kind::Node},
          {"bg/DescText", Kind::Text}, {"bg/EmptyTask/img/text", Kind::Text}, {"bg/CheckboardTaskParent", Kind::Node}, {"bg/Tag", Kind::Node},
          {"bg/Tag/NameText", Kind::Text}, {"bg/TipDescText", Kind::Text}, {"bg/RevokeIcon", Kind::Node},
          {"bg/BtnParent", Kind::Node}, {"bg/BtnParent/SpeedBtn", Kind::Button},
          {"bg/BtnParent/SpeedBtn/SpeedBtnCountText", Kind::Text}, {"bg/BtnParent/SpeedBtn/SpeedBtnTimeText", Kind::Text},
          {"bg/BtnParent/VideoBtn", Kind::Button}, {"bg/BtnParent/BubbleBtn", Kind::Button},
          {"bg/BtnParent/DeleteBtn", Kind::Button}, {"bg/BtnParent/RevokeBtn", Kind::Button},
          {"bg/BtnParent/RevokeBtn/RevokeBtnImg", Kind::Node}, {"bg/BtnParent/RevokeBtn/RevokeBtnText", Kind::Text},
          {"bg/BtnParent/SellBtn", Kind::Button}, {"bg/BtnParent/SellBtn/SellBtnCountText", Kind::Text},
          {"bg/BtnParent/UnlockBtn", Kind::Button}, {"bg/BtnParent/UnlockBtn/UnlockBtnText", Kind::Text},
          {"bg/TipBtn", Kind::Button}, {"bg/BoostBtn", Kind::Button}, {"bg/BoostBtn/BoostIcon", Kind::Node}}},
        {"DecomposePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"AlicePanel", EventBoardLookups()},
        {"WizardPanel", EventBoardLookups()},
        {"EasterPanel", EventBoardLookups()},
        {"AliceExchangePanel", EventSmallLookups("Exchange")}, {"WizardExchangePanel", EventSmallLookups("Exchange")},
        {"EasterExchangePanel", EventSmallLookups("Exchange")}, {"AliceStartPanel", EventSmallLookups("Start")},
        {"WizardStartPanel", EventSmallLookups("Start")}, {"EasterStartPanel", EventSmallLookups("Start")},
        {"AliceCompletePanel", EventSmallLookups("Complete")}, {"WizardCompletePanel", EventSmallLookups("Complete")},
        {"EasterCompletePanel", EventSmallLookups("Complete")}, {"AliceInfoPanel", EventSmallLookups("Info")},
        {"WizardInfoPanel", EventSmallLookups("Info")}, {"EasterInfoPanel", EventSmallLookups("Info")},
        {"AliceEnergyPanel", EventSmallLookups("Energy")}, {"WizardEnergyPanel", EventSmallLookups("Energy")},
        {"EasterEnergyPanel", EventSmallLookups("Energy")},
        {"AlicePickPanel", EventSmallLookups("Pick")}, {"WizardPickPanel", EventSmallLookups("Pick")},
        {"EasterPickPanel", EventSmallLookups("Pick")}, {"AliceGiftPanel", EventSmallLookups("Gift")},
        {"WizardGiftPanel", EventSmallLookups("Gift")}, {"EasterGiftPanel", EventSmallLookups("Gift")},
        {"WizardStorePanel", EventSmallLookups("Store")}, {"EasterStorePanel", EventSmallLookups("Store")},
        {"AliceRankPanel", EventSmallLookups("Rank")}, {"WizardRankPanel", EventSmallLookups("Rank")},
        {"EasterRankPanel", EventSmallLookups("Rank")},
        {"ExchangePanel", {{"black", Kind::Node}, {"bg/Gray/lock", Kind::Node}, {"bg/Gray/img", Kind::Node}}},
        {"PreviewParkPanel", {}},
        {"PickBoxPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/ItemList0/icon", Kind::Node}}},
        {"PhotoPanel", {{"Figure", Kind::Node}}},
        {"ActivityRewardPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Item/icon", Kind::Node}, {"bg/Item/text", Kind::Text}}},
        {"ReplacementPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Item/icon", Kind::Node}, {"bg/Item/guang", Kind::Node}}},
        {"SkinPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Photo/View/List1/img", Kind::Node}, {"bg/Photo/View/List2/img", Kind::Node},
          {"bg/Photo/View/List3/img", Kind::Node}}},
        {"BubblePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"BoostPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"BinggoPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Stage/PointItem/icon", Kind::Node},
                         {"bg/Stage/PointItem/text", Kind::Text}, {"bg/Reward/item1/icon", Kind::Node},
                         {"bg/Reward/item4/text", Kind::Text}}},
        {"BinggoPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                             {"bg/DescText", Kind::Text}, {"bg/BtnDescText", Kind::Text}, {"bg/icon1", Kind::Node},
                             {"bg/icon9", Kind::Node}, {"bg/text1", Kind::Text}, {"bg/text9", Kind::Text},
                             {"bg/Buy1Btn", Kind::Button}, {"bg/Buy4Btn", Kind::Button}, {"bg/Buy4Btn/Btn4Text", Kind::Text},
                             {"bg/CloseBtn", Kind::Button}}},
        {"BinggoRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                               {"bg/Desc2Text", Kind::Text}, {"bg/Scroll/Content", Kind::Node}, {"bg/Scroll/Content/Item/level", Kind::Text},
                               {"bg/Scroll/Content/Item/img1", Kind::Node}, {"bg/Scroll/Content/Item/icon3", Kind::Node},
                               {"bg/Scroll/Content/Item/text3", Kind::Text}, {"bg/Scroll/Content/Item/right", Kind::Node},
                               {"bg/Box", Kind::Button}, {"bg/Reward/bg", Kind::Node}, {"bg/Reward/HideBoxBtn", Kind::Button},
                               {"bg/CloseBtn", Kind::Button}}},
        {"BinggoStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/DescText", Kind::Text}, {"bg/Btn", Kind::Button},
                              {"bg/Btn/BtnText", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"BinggoInfoPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                             {"bg/Desc4Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"PinballPanel", {{"black", Kind::Node}, {"bg/obstacle/baffleLeft1", Kind::Node},
                          {"bg/obstacle/bouncinessCir7/progress", Kind::Node}, {"bg/obstacle/bouncinessCir7/text", Kind::Text},
                          {"bg/Multiple/10", Kind::Text}, {"bg/MultipleAnimation/10", Kind::Text}, {"bg/walls/wall4", Kind::Node},
                          {"bg/walls/7", Kind::Node}, {"bg/walls/cir17", Kind::Node}, {"bg/Arrow/arrow1", Kind::Node}}},
        {"PinballPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                              {"bg/DescText", Kind::Text}, {"bg/BtnDescText", Kind::Text}, {"bg/icon1", Kind::Node},
                              {"bg/icon9", Kind::Node}, {"bg/text1", Kind::Text}, {"bg/text9", Kind::Text},
                              {"bg/Buy1Btn", Kind::Button}, {"bg/Buy4Btn", Kind::Button}, {"bg/Buy4Btn/Btn4Text", Kind::Text},
                              {"bg/CloseBtn", Kind::Button}}},
        {"PinballRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                                {"bg/Desc2Text", Kind::Text}, {"bg/Scroll/Content", Kind::Node}, {"bg/Scroll/Content/Item/level", Kind::Text},
                                {"bg/Scroll/Content/Item/img1", Kind::Node}, {"bg/Scroll/Content/Item/icon3", Kind::Node},
                                {"bg/Scroll/Content/Item/text3", Kind::Text}, {"bg/Scroll/Content/Item/right", Kind::Node},
                                {"bg/Box", Kind::Button}, {"bg/Reward/bg", Kind::Node}, {"bg/Reward/HideBoxBtn", Kind::Button},
                                {"bg/CloseBtn", Kind::Button}}},
        {"PinballStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/DescText", Kind::Text},
                               {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text}, {"bg/HideBtn", Kind::Button},
                               {"bg/EndObj/EndDesc1Text", Kind::Text}, {"bg/EndObj/EndDesc2Text", Kind::Text},
                               {"bg/EndObj/EndCountText", Kind::Text}, {"bg/EndObj/Icon", Kind::Node}}},
        // The races and the Bailey track: the full-screen races and the track bind their parts
        // by table; the notices and end lists find these.
        {"SailboatPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SandPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"BaileyPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SailboatNoticePanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                                 {"bg/Desc2Text", Kind::Text}, {"bg/Desc3Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"SandNoticePanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                             {"bg/Desc2Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"BaileyNoticePanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                               {"bg/Desc2Text", Kind::Text}, {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text},
                               {"bg/CloseBtn", Kind::Button}}},
        // The dive binds its map by table; its notice finds these, the map its nodes' icons.
        {"SeabedPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Content/Item/icon", Kind::Node}}},
        {"SeabedNoticePanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                               {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        // The Anna ladder's rows are found by name in each copy of the template.
        {"AnnaPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/View/Content/Item/photo", Kind::Node},
                       {"bg/View/Content/Item/arrow", Kind::Node}, {"bg/View/Content/Item/bg", Kind::Node},
                       {"bg/View/Content/Item/complete", Kind::Node}, {"bg/View/Content/Item/btn", Kind::Button},
                       {"bg/View/Content/Item/btn/text", Kind::Text}, {"bg/View/Content/Item/level", Kind::Text},
                       {"bg/View/Content/Item/icon1", Kind::Node}, {"bg/View/Content/Item/icon3", Kind::Node}}},
        {"AnnaPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Item/icon", Kind::Node}, {"bg/Item/text", Kind::Text}}},
        // The Baby track's cells and markers are found by name in each copy; its side panels find these.
        {"BabyPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/View/Item", Kind::Button}, {"bg/View/Item/icon", Kind::Node},
                       {"bg/View/Item/bg", Kind::Node}, {"bg/View/Item/self", Kind::Node}, {"bg/View/Item/other", Kind::Node},
                       {"bg/View/Item/img", Kind::Node}, {"bg/View/Item/text", Kind::Text},
                       {"bg/ProgressBg/ProgressItem/icon", Kind::Node}, {"bg/ProgressBg/ProgressItem/text", Kind::Text},
                       {"bg/ProgressBg/ProgressItem/complete", Kind::Node}, {"bg/Match/black", Kind::Node},
                       {"bg/Match/mask", Kind::Node}}},
        {"BabyStartPanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/DescText", Kind::Text},
                            {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"BabyHelpPanel", {{"bg/Desc1Text", Kind::Text}, {"bg/Desc5Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"BabyCollectPanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/DescText", Kind::Text},
                              {"bg/View/Content", Kind::Node}, {"bg/View/Item/icon1", Kind::Node}, {"bg/View/Item/photo2", Kind::Node},
                              {"bg/View/Item/prefab2", Kind::Node}, {"bg/View/Item/bg2", Kind::Node}, {"bg/CloseBtn", Kind::Button}}},
        {"BabyCompletePanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/DescText", Kind::Text},
                               {"bg/Figure", Kind::Node}, {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text},
                               {"bg/CloseBtn", Kind::Button}}},
        {"BabyPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                           {"bg/DescText", Kind::Text}, {"bg/BtnDescText", Kind::Text}, {"bg/icon1", Kind::Node},
                           {"bg/icon9", Kind::Node}, {"bg/text1", Kind::Text}, {"bg/text9", Kind::Text},
                           {"bg/Buy1Btn", Kind::Button}, {"bg/Buy4Btn", Kind::Button}, {"bg/Buy4Btn/Btn4Text", Kind::Text},
                           {"bg/CloseBtn", Kind::Button}}},
        {"SailboatEndPanel", {{"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text}, {"bg/Desc2Text", Kind::Text},
                              {"bg/Desc3Text", Kind::Text}, {"bg/Scroll/Content", Kind::Node}, {"bg/Scroll/Item", Kind::Node},
                              {"bg/Scroll/Item/icon", Kind::Node}, {"bg/CloseBtn", Kind::Button}}},
        {"SandEndPanel", {{"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text}, {"bg/Desc2Text", Kind::Text},
                          {"bg/Desc3Text", Kind::Text}, {"bg/Scroll/Content", Kind::Node}, {"bg/Scroll/Item", Kind::Node},
                          {"bg/Scroll/Item/icon", Kind::Node}, {"bg/CloseBtn", Kind::Button}}},
        // The Challenge track and the Peak race bind their parts by table; the ranking's podium
        // places and own row are found by name.
        {"ChallengePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"PeakPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/One/name", Kind::Text}, {"bg/One/count", Kind::Text},
                       {"bg/One/head/icon", Kind::Node}, {"bg/One/head/frame", Kind::Node}, {"bg/Three/icon3/text", Kind::Text},
                       {"bg/Item/rank", Kind::Text}, {"bg/Item/head/avater", Kind::Node}, {"bg/Item/icon3/text", Kind::Text},
                       {"bg/View/Content/Row/RankingText", Kind::Text}, {"bg/View/Content/Row/Icon2/text", Kind::Text}}},
        {"PeakStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"PeakNoticePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"PeakStorePanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Icon0/text", Kind::Text}}},
        {"PeakRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"GardenPanel", DigBoardLookups(false)}, {"SearchPanel", DigBoardLookups(true)},
        {"GardenStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SearchStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"GardenEndPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SearchEndPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"GardenPickPanel", DigPackLookups(true)}, {"SearchPickPanel", DigPackLookups(false)},
        {"GardenHelpPanel", DigHelpLookups()}, {"SearchInfoPanel", DigHelpLookups()},
        {"ArchaeologyStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"ArchaeologyInfoPanel", DigHelpLookups()},
        {"ArchaeologyPickPanel", DigPackLookups(true)},
        {"ArchaeologyWelfarePanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                                     {"bg/Btn", Kind::Button}, {"bg/Btn/Btn1Text", Kind::Text}, {"bg/GrayBtn", Kind::Button},
                                     {"bg/GrayBtn/Gray1Text", Kind::Text}, {"bg/Btn2", Kind::Button}, {"bg/Btn2/Btn2Text", Kind::Text},
                                     {"bg/Lock2", Kind::Node}, {"bg/icon1", Kind::Node}, {"bg/icon6", Kind::Node},
                                     {"bg/text6", Kind::Text}, {"bg/DescText", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"ArchaeologyProgressPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"ArchaeologyRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"TreasurePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"TreasurePackPanel", [] {
             // Starts from the common pack with a countdown and adds the one path this asset has
             // on top. The lambda is called on the spot, because an initializer list has no room
             // for statements; the shared helper stays as it is for the other packs.
             auto paths = DigPackLookups(true);
             paths.insert({"bg/BtnDescText", Kind::Text});
             return paths;
         }()},
        {"PinballInfoPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                              {"bg/Desc4Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"FortunePanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Board/Choose/top", Kind::Button},
                          {"bg/Board/Choose/left", Kind::Button}, {"bg/Board/Choose/bottom", Kind::Button},
                          {"bg/Board/Choose/right", Kind::Button}, {"bg/Board/Choose/top/arrow", Kind::Node},
                          {"bg/Board/Choose/repair4", Kind::Node}, {"bg/item3", Kind::Node}, {"bg/text3", Kind::Text}}},
        {"FortuneStartPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/DescText", Kind::Text},
                               {"bg/Desc2Text", Kind::Text}, {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text},
                               {"bg/HideBtn", Kind::Button}, {"bg/CloseBtn", Kind::Button}, {"bg/EndObj/EndDesc1Text", Kind::Text},
                               {"bg/EndObj/EndDesc2Text", Kind::Text}, {"bg/EndObj/EndCountText", Kind::Text}, {"bg/EndObj/Icon", Kind::Node}}},
        {"FortunePickPanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/Btn", Kind::Button},
                              {"bg/Btn/Btn1Text", Kind::Text}, {"bg/GrayBtn", Kind::Button}, {"bg/GrayBtn/Gray1Text", Kind::Text},
                              {"bg/Btn2", Kind::Button}, {"bg/Btn2/Btn2Text", Kind::Text}, {"bg/Lock2", Kind::Node},
                              {"bg/icon1", Kind::Node}, {"bg/icon6", Kind::Node}, {"bg/text6", Kind::Text}, {"bg/DescText", Kind::Text},
                              {"bg/CloseBtn", Kind::Button}}},
        {"FortuneRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                                {"bg/Desc2Text", Kind::Text}, {"bg/Scroll/Content", Kind::Node}, {"bg/Scroll/Content/Items/Item/level", Kind::Text},
                                {"bg/Scroll/Content/Bottom", Kind::Node}, {"bg/Scroll/Content/Bottom/Progress", Kind::Node},
                                {"bg/Box", Kind::Button}, {"bg/Reward/HideBoxBtn", Kind::Button}, {"bg/CloseBtn", Kind::Button}}},
        {"FortuneInfoPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                              {"bg/Desc4Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"FortuneInsufficientPanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/DescText", Kind::Text},
                                      {"bg/Icon", Kind::Node}, {"bg/BuyBtn", Kind::Button}, {"bg/BuyBtn/BtnText", Kind::Text},
                                      {"bg/JumpBtn", Kind::Button}, {"bg/JumpBtn/BlueBtnText", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"FortuneBoxPanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                             {"bg/Desc2Text", Kind::Text}, {"bg/HideBtn", Kind::Button}, {"bg/LightParent", Kind::Node},
                             {"bg/Spine", Kind::Node}}},
        {"BlindboxPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/SingleBtn", Kind::Button},
                           {"bg/Content/Item/icon", Kind::Node}, {"bg/TipContent/TipItem", Kind::Node},
                           {"bg/RewardContent/Reward5/photo", Kind::Node}, {"bg/RewardContent/Reward5/text", Kind::Text},
                           {"LotteryPanel/LotteryPanelBtn", Kind::Button}}},
        {"BlindboxCheckPanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                                {"bg/DescText", Kind::Text}, {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text},
                                {"bg/Scroll/Content/Item/photo", Kind::Node}, {"bg/Scroll/Content/Item/text", Kind::Text},
                                {"bg/Scroll/Content/Item/tip", Kind::Node}, {"bg/QuestionBtn", Kind::Button},
                                {"bg/CloseBtn", Kind::Button}}},
        {"BlindboxRewardPanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                                 {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text},
                                 {"bg/Scroll/Content/Item/icon", Kind::Node}, {"bg/Scroll/Content/Item/tip", Kind::Node},
                                 {"bg/QuestionBtn", Kind::Button}, {"bg/CloseBtn", Kind::Button}}},
        {"BlindboxQuestionPanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text},
                                   {"bg/Scroll/Content", Kind::Node}, {"bg/Scroll/Content/ItemText", Kind::Text},
                                   {"bg/Scroll/Content/ItemTmp", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"BlindboxNoticePanel", {{"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/Desc1Text", Kind::Text},
                                 {"bg/Desc2Text", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"ChristmasTreePanel", {{"black", Kind::Node}, {"bg/PlayBtn", Kind::Button}, {"bg/Content/Item/icon1", Kind::Node},
                                {"bg/Tree1/Display4", Kind::Node}, {"Pop/PopBtn", Kind::Button}}},
        {"DrizoPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/DrizoCamera", Kind::Node}, {"bg/Floor", Kind::Node}}},
        // The darts game binds its wall and level reward by table; the notice and the store
        // are rows of the shared pop-up and pack, which find these.
        {"BalloonPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"BalloonRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"BalloonStartPanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/DescText", Kind::Text},
                               {"bg/Btn", Kind::Button}, {"bg/Btn/BtnText", Kind::Text}, {"bg/CloseBtn", Kind::Button}}},
        {"BalloonStorePanel", {{"black", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/TimeText", Kind::Text}, {"bg/Btn", Kind::Button},
                               {"bg/Btn/Btn1Text", Kind::Text}, {"bg/GrayBtn", Kind::Button}, {"bg/GrayBtn/Gray1Text", Kind::Text},
                               {"bg/Btn2", Kind::Button}, {"bg/Btn2/Btn2Text", Kind::Text}, {"bg/Lock2", Kind::Node},
                               {"bg/icon1", Kind::Node}, {"bg/icon6", Kind::Node}, {"bg/text6", Kind::Text}, {"bg/DescText", Kind::Text},
                               {"bg/CloseBtn", Kind::Button}}},
        {"PushingPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"PushingPointPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"MonopolyExchangePanel",
         {{"black", Kind::Node}, {"bg/Item/DescText", Kind::Text}, {"bg/Item/Bg", Kind::Node}, {"bg/Item/Content", Kind::Node},
          {"bg/Item/Item", Kind::Button}, {"bg/Item/Item/icon", Kind::Node}, {"bg/Item/Item/text", Kind::Text},
          {"bg/Item/Item/complete", Kind::Node}, {"bg/Item/Item/lock", Kind::Node}, {"bg/Item/Item/price/text", Kind::Text}}},
        {"MonopolyPassPanel",
         {{"black", Kind::Node}, {"bg/Scroll/Content/Items/Item/Normal/NormalBtn", Kind::Button},
          {"bg/Scroll/Content/Items/Item/Normal/NormalBtn/NormalBtnText", Kind::Text},
          {"bg/Scroll/Content/Items/Item/Normal/NormalDescText", Kind::Text},
          {"bg/Scroll/Content/Items/Item/Normal/NormalComplete", Kind::Node},
          {"bg/Scroll/Content/Items/Item/Normal/NormalRewardIcon2", Kind::Node},
          {"bg/Scroll/Content/Items/Item/Vip/VipBtn", Kind::Button}, {"bg/Scroll/Content/Items/Item/Vip/VipBtn/VipBtnText", Kind::Text},
          {"bg/Scroll/Content/Items/Item/Vip/VipDescText", Kind::Text}, {"bg/Scroll/Content/Items/Item/Vip/VipComplete", Kind::Node},
          {"bg/Scroll/Content/Items/Item/Vip/VipLuck", Kind::Node}, {"bg/Scroll/Content/Items/Item/Vip/VipRewardIcon2", Kind::Node},
          {"bg/Scroll/Content/Items/Item/Icon/LevelText", Kind::Text}, {"bg/Scroll/Content/Items/Item/Icon/Line", Kind::Node}}},
        {"MonopolyRewardPanel", {{"black", Kind::Node}, {"bg/Item/icon", Kind::Node}, {"bg/Item/text", Kind::Text}}},
        {"MonopolyPackPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"MonopolySupplementPanel", {{"black", Kind::Node}, {"bg/Item/icon", Kind::Node}, {"bg/Item/text", Kind::Text}}},
        {"MonopolyNoticePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"MonopolyPanel", {{"black", Kind::Node}, {"bg/middle/Grid/1/icon/battery", Kind::Node}, {"bg/middle/Grid/24/item", Kind::Node},
                           {"bg/middle/GirdRewardItem/icon", Kind::Node}, {"bg/middle/GirdRewardItem/text", Kind::Text}}},
        {"UseKnapsackPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/TitleText", Kind::Text}, {"bg/DescText", Kind::Text},
          {"bg/GreenBtn", Kind::Button}, {"bg/GreenBtn/GreenBtnText", Kind::Text}, {"bg/RedBtn", Kind::Button},
          {"bg/RedBtn/RedBtnText", Kind::Text}, {"bg/Item/Item0", Kind::Node}, {"bg/Item/Item1", Kind::Node},
          {"bg/Item/Item2", Kind::Node}}},
        {"InfoPanel",
         {{"bg", Kind::Node}, {"bg/Item/img", Kind::Button}, {"bg/Item/img/icon", Kind::Node},
          {"bg/Item/img/img", Kind::Node}, {"bg/Item/arrow", Kind::Node}, {"bg/Item/tip", Kind::Node},
          {"bg/Tips/TipItem/img", Kind::Button}, {"bg/Tips/TipItem/img/icon", Kind::Node},
          {"Box/Item/icon", Kind::Node}, {"Box/Item/text", Kind::Text}}},
        {"GuidePanel", {}},
        {"DialoguePanel", DialogueLookups()},
        {"LoadingScene", {}},
        {"Interface", {}},     // the top bar's own test below
        {"UpgradePanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/ItemList0/icon", Kind::Node}, {"bg/ItemList1/icon", Kind::Node},
          {"bg/ItemList2/icon", Kind::Node}}},
        {"EvaluatePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"LevelPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/ItemList0/icon", Kind::Node}, {"bg/ItemList1/icon", Kind::Node},
          {"bg/ItemList2/icon", Kind::Node}}},
        {"MissionPanel",
         {{"black", Kind::Node}, {"Bg/Item/mask/icon", Kind::Node}, {"Bg/Item/text", Kind::Text},
          {"Bg/Item/btn/text", Kind::Text}, {"Bg/Item/gray", Kind::Node}, {"Bg/Item/gray/text", Kind::Text},
          {"Bg/Item/content", Kind::Node}, {"Bg/Item/content/item/icon", Kind::Node},
          {"Bg/Item/content/item/text", Kind::Text}, {"Bottom/ProContent/ProItem/img", Kind::Node},
          {"Bottom/TipItem/icon", Kind::Node}}},
        {"MissionEditPanel", {{"Text", Kind::Text}}},
        // The store's panels; their own tests check what their code finds.
        {"StorePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"StoreDoublePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"NotEnoughDiamondPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"NotEnoughEnergyPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"StrengthPackPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"BuyMagnifierPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"PiggyBankDiamondPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"NovicePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        // The season pass's and the sign-in's own parts are checked in tests/season.
        {"FeierPassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FeierPassRewardPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FeierPassInfoPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SignPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"LimitedPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DayPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SpecialPanel", RewardNodes("bg/TaskObj/RewardList")},
        {"SpecialCompletePanel", RewardNodes("bg/RewardList")},
        {"SpecialRewardPanel", RewardNodes("bg/ItemList")},
        {"KnapsackPanel", {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/Content/item/tip", Kind::Button}}},
        {"BuyKnapsackPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"BackpackExpansionPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"AtlasPanel",
         {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/AtlasPiece/Content/Item", Kind::Button},
          {"bg/AtlasPiece/Content/Item/name", Kind::Text}, {"bg/AtlasPiece/Content/Item/desc", Kind::Text},
          {"bg/AtlasPiece/Content/Item/count", Kind::Text}, {"bg/AtlasPiece/Content/Item/icon", Kind::Node},
          {"bg/AtlasPiece/Content/Item/top", Kind::Node}, {"bg/AtlasPiece/Content/Item/red", Kind::Node},
          {"bg/AtlasElement/BackBtn", Kind::Button}, {"bg/AtlasElement/Content/Item/NameText", Kind::Text},
          {"bg/AtlasElement/Content/Item/Content/Item/icon", Kind::Node},
          {"bg/AtlasElement/Content/Item/Content/Item/lock", Kind::Node},
          {"bg/AtlasElement/Content/Item/Content/Item/arrow", Kind::Node},
          {"bg/AtlasElement/Content/Item/Content/Item/energy", Kind::Node},
          {"bg/AtlasElement/Content/Item/Content/Item/diamond", Kind::Node},
          {"bg/AtlasElement/Content/Item/Content/Item/btn", Kind::Button},
          {"bg/AtlasElement/Content/Item/Content/Item/btn/text", Kind::Text}}},
        // The account and service panels: their part tables are checked by their own tests.
        {"NetworkErrorPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"MoreGamePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"WorldRankPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"MailPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DetailsPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SettingPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"LanguagePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"LoginTipPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"LogoffPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"ExchangeCodePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"HeadPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"LoginPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"RestorePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DataPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"QuestionPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"TriplePanel", {{"black", Kind::Node}, {"bg/choose/ChooseItem7/icon", Kind::Node}}},
        {"TripleMapPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"TripleLifePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"TripleFinishPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"TriplePackPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"ScrewPanel", {{"black", Kind::Node}, {"bg/BoxItems/box3/slot2", Kind::Node}, {"bg/HoleItems/hole6", Kind::Node},
                        {"bg/Items/item3/spot3", Kind::Node}, {"bg/Items/item0/progressTop", Kind::Node}}},
        {"ScrewLifePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"ScrewFinishPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"ScrewPackPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CatchGoosePanel", {{"black", Kind::Node}, {"bg/choose/ChooseItem9/icon", Kind::Node}}},
        {"CatchGooseStartPanel", {{"black", Kind::Node}, {"bg/Reward/item4/text", Kind::Text}}},
        {"CatchGoosePickPanel", {{"black", Kind::Node}, {"bg/Item2/photo4", Kind::Node}}},
        {"CatchGooseLifePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CatchGooseFinishPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DifferentPanel", {{"black", Kind::Node}, {"bg/Frame/Pic1/Icon1/Right", Kind::Node}, {"bg/Frame/Pic2/Icon2/Error", Kind::Node}}},
        {"SeekGoodsPanel", {{"black", Kind::Node}, {"bg/Frame/Pic1/Icon1/Right", Kind::Node}, {"bg/Frame/Pic2/Icon2/Error", Kind::Node}}},
        {"DifferentMapPanel", {{"black", Kind::Node}, {"bg/Subsection/Item/RewardBtn", Kind::Button}}},
        {"SeekGoodsMapPanel", {{"black", Kind::Node}, {"bg/Subsection/Item/RewardBtn", Kind::Button}}},
        {"DifferentLifePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"SeekGoodsLifePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DifferentPackPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DifferentRevivePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CakePassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DinosaurPassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"JigsawPassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FarmPassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"FishingPassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"MazePassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"TreasuremapPassPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"CakePickPanel", {{"black", Kind::Node}, {"bg/icon8", Kind::Node}, {"bg/text8", Kind::Text}}},
        {"DinosaurPickPanel", {{"black", Kind::Node}, {"bg/icon8", Kind::Node}, {"bg/text8", Kind::Text}}},
        {"JigsawPickPanel", {{"black", Kind::Node}, {"bg/icon7", Kind::Node}, {"bg/text7", Kind::Text}}},
        {"FarmPickPanel", {{"black", Kind::Node}, {"bg/icon8", Kind::Node}, {"bg/text8", Kind::Text}}},
        {"FishingPickPanel", {{"black", Kind::Node}, {"bg/icon9", Kind::Node}, {"bg/text9", Kind::Text}}},
        {"MazePickPanel", {{"black", Kind::Node}, {"bg/icon9", Kind::Node}, {"bg/text9", Kind::Text}}},
        {"TreasuremapPackPanel", {{"black", Kind::Node}, {"bg/icon6", Kind::Node}, {"bg/text6", Kind::Text}}},
        {"CastlePanel", CastleLookups("Panel")}, {"FruitPanel", CastleLookups("Panel")},
        {"IllustratedPanel", AlbumLookups("Screen")}, {"IllustratedLotteryPanel", AlbumLookups("Lottery")},
        {"IllustratedInfoPanel", AlbumLookups("Info")}, {"IllustratedRewardPanel", AlbumLookups("Reward")},
        {"IllustratedCollectPanel", AlbumLookups("Collect")}, {"IllustratedThemePanel", AlbumLookups("Theme")},
        {"IllustratedStartPanel", AlbumLookups("Start")}, {"IllustratedPassPanel", AlbumLookups("Pass")},
        {"IllustratedStorePanel", AlbumLookups("Store")}, {"IllustratedWishPanel", AlbumLookups("Wish")},
        {"IllustratedGetWishPanel", AlbumLookups("GetWish")}, {"IllustratedWishHelpPanel", AlbumLookups("Help")},
        {"IllustratedSeekPanel", AlbumLookups("Seek")}, {"IllustratedSurprisePanel", AlbumLookups("Offer")},
        {"IllustratedVideoPanel", AlbumLookups("Offer")}, {"IllustratedTaskPanel", AlbumLookups("Offer")},
        {"CastleCompletePanel", CastleLookups("Complete")}, {"FruitCompletePanel", CastleLookups("Complete")},
        {"CastleRefreshPanel", CastleLookups("Refresh")}, {"FruitRefreshPanel", CastleLookups("Refresh")},
        {"CastleStartPanel", CastleLookups("Start")}, {"FruitStartPanel", CastleLookups("Start")},
        {"CastleSuccessPanel", CastleLookups("Success")}, {"FruitSuccessPanel", CastleLookups("Success")},
        {"CastleRewardPanel", CastleLookups("Reward")}, {"FruitRewardPanel", CastleLookups("Reward")},
        {"CastlePickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}}, {"FruitPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"HalloweenLimitedPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        // The scene's strip cards and the level cards, filled by child name.
        {"SeekPanel", {{"bg/bottom/templates/Item/text", Kind::Text}, {"bg/bottom/templates/Item/icon", Kind::Node},
                       {"bg/bottom/templates/Item/complete", Kind::Node}}},
        {"FindPanel", {{"black", Kind::Node}, {"bg/Item/photo", Kind::Node}, {"bg/Item/arrow", Kind::Node},
                       {"bg/Item/bg", Kind::Node}, {"bg/Item/complete", Kind::Node}, {"bg/Item/btn", Kind::Button},
                       {"bg/Item/btn/text", Kind::Text}, {"bg/Item/level", Kind::Text}, {"bg/Item/icon1", Kind::Node},
                       {"bg/Item/icon2", Kind::Node}, {"bg/Item/icon3", Kind::Node}}},
        // The race's and the contest's parts are in their tables; these are found at run time.
        {"RacingPanel", {{"black", Kind::Node}, {"bg/Reward/item1/icon", Kind::Node}, {"bg/Reward/item1/text", Kind::Text},
                         {"bg/Reward/item2/icon", Kind::Node}, {"bg/Reward/item2/text", Kind::Text},
                         {"bg/Reward/item3/icon", Kind::Node}, {"bg/Reward/item3/text", Kind::Text}}},
        {"RacingRoundPanel", {{"black", Kind::Node}}},
        {"RacingRankingPanel", {{"black", Kind::Node}}},
        {"RacingRewardPanel", {{"black", Kind::Node}, {"bg/Items/Items1/icon", Kind::Node}, {"bg/Items/Items2/text", Kind::Text}}},
        {"RacingEndPanel", {{"black", Kind::Node}}},
        // The line board's and the colour game's parts are in their tables; the cells, rows and
        // options are found at run time.
        {"MagicPanel", {{"black", Kind::Node}, {"bg/Board/Content/Item/Raycast", Kind::Button}}},
        {"MagicRewardPanel", {{"black", Kind::Node}}},
        {"MagicPackPanel", {{"black", Kind::Node}, {"bg/Tier2/Texts8", Kind::Text}}},
        {"MagicStartPanel", {{"black", Kind::Node}}},
        {"MagicDemandPanel", {{"black", Kind::Node}}},
        {"DrawPanel", {{"black", Kind::Node}, {"bg/Item/Item", Kind::Node}}},
        {"DrawPackPanel", {{"black", Kind::Node}, {"bg/Items1/icon2", Kind::Node}, {"bg/Items2/text2", Kind::Text}}},
        {"SportsPanel", {{"black", Kind::Node}}},
        {"SportsPreviewPanel", {{"black", Kind::Node}}},
        {"SportsBalancePanel", {{"black", Kind::Node}}},
        // The Dress panels' parts are all in their tables.
        {"DressPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DressMapPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DressPickPanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
        {"DressRevivePanel", {{"black", Kind::Node}, {"bg", Kind::Node}}},
    };
    // The collection events' panels find only their tables' parts, the extension its two buttons.
    static const bool collections = [] {
        // Runs once, right after lookups itself is built, since local statics are initialized in
        // the order in which control reaches them. The loop uses the same null-ended list as
        // ExpectTables, so an event added there gets both its tables and its paths.
        for (const game::HalloweenRow* const* r = game::HalloweenRow::All(); *r; ++r) {
            const game::HalloweenRow& row = **r;
            // These six assets need no more than the two nodes here; the rest of their parts are
            // compared through their tables. The assignment replaces an entry of the same name, so
            // a hand-written one in the list above would be lost.
            for (const std::string& name : {row.Panel(), row.StartPanel(), row.CannotPanel(), row.EndPanel(), row.completePanel,
                                            row.DoublePanel()})
                lookups[name] = {{"black", Kind::Node}, {"bg", Kind::Node}};
            // The two buttons of the extension are found by path and not through its table, so
            // they have to be named here.
            lookups[row.ExtendPanel()] = {{"black", Kind::Node}, {"bg", Kind::Node}, {"bg/GreenBtn", Kind::Button},
                                          {"bg/BlueBtn", Kind::Button}};
            // A second group with the same two nodes. It has to come before the photo is added
            // below, because an assignment after that would throw the photo away.
            for (const std::string& name : {row.PickPanel(), row.ProgressInfoPanel(), row.ProgressPanel(), row.ProgressEndPanel()})
                lookups[name] = {{"black", Kind::Node}, {"bg", Kind::Node}};
            // The same list as for the rank panels of the event boards, and the reason why a
            // change to the "Rank" kind reaches the collection events too.
            lookups[row.RankPanel()] = EventSmallLookups("Rank");
            // Only events whose row sets progressPhoto have a picture on the progress notice. The
            // insert extends the entry that was assigned a few statements earlier; for an event
            // without the flag the entry stays at black and bg.
            if (row.progressPhoto) lookups[row.ProgressInfoPanel()].insert({"bg/Photo", Kind::Node});
        }
        // The value has no meaning. It exists so that a static can be initialized by the lambda,
        // which makes the loop run once and not on every call of Lookups.
        return true;
    }();
    (void)collections;
    // Handed out as a const reference, so callers can read the finished map but not add to it.
    return lookups;
}

// Adds nothing to EngineTest; it gives these tests a suite name of their own.
class PanelAssetsTest : public testing_support::EngineTest {};

// Walks the panel folder and not the list, so an asset without an entry is found; the count at the
// end finds the opposite, an entry without an asset. After the loop come checks the maps cannot
// express: panel components on the root, images, and how many children a container has.
TEST_F(PanelAssetsTest, EveryPanelAssetLoadsCleanlyAndHasThePathsTheCodeFinds) {
    // The components and the subsystems are set up before the first load, and the cache is cleared
    // after them, so every test that follows this order begins its loads from the same state.
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::ClearCache();
    int seen = 0;
    // The iterator does not go into subfolders and gives no fixed order. Each entry is taken for a
    // panel, so the folder has to hold one file per panel and nothing else: a second file with the
    // same stem would be counted twice and upset the total.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(MG_ASSET_DIR) / "panel")) {
        // The stem drops the extension, which leaves the name that LoadPrefab, Lookups and
        // ExpectTables all use.
        const std::string name = file.path().stem().string();
        // Adds the asset name to each failure in this round, including those reported from inside
        // ExpectParts, whose messages do not give it.
        SCOPED_TRACE(name);
        // Made anew in each round and before the load, so the count read below belongs to this
        // asset alone.
        testing_support::LogCapture log;
        const auto tree = engine::Resources::LoadPrefab("panel/" + name);
        ASSERT_NE(tree, nullptr);
        // A load can succeed and still log a complaint, so a tree that is not null is not enough;
        // the count is read before the lookups below could add to it.
        EXPECT_EQ(log.Problems(), 0);
        // The iterator is used again for the path loop, so the entry is looked up once.
        const auto it = Lookups().find(name);
        // A new panel asset stops the test here until it gets an entry, even an empty one. Being
        // an ASSERT in the test body, it also ends the walk, so the panels after it are not
        // checked in that run.
        ASSERT_NE(it, Lookups().end()) << "a panel asset whose lookups this test does not know";
        ++seen;
        // The tables come first. An ASSERT that fails in there returns to this point, so the path
        // map is compared even when a table was not satisfied.
        ExpectTables(name, *tree);
        for (const auto& [path, kind] : it->second) {
            SCOPED_TRACE(path);
            const engine::Node* node = tree->Find(path);
            // Unlike the failures inside ExpectTables, a path that is not found ends the whole
            // test, because the next two checks dereference the node.
            ASSERT_NE(node, nullptr);
            // Both sides are yes-or-no values, so this fails in two directions. For a Button entry
            // the left side is false and the node must have no Text; for a Node entry both this
            // and the next check demand that the component is absent.
            EXPECT_EQ(kind == Kind::Text, node->GetComponent<engine::Text>() != nullptr);
            EXPECT_EQ(kind == Kind::Button, node->GetComponent<engine::Button>() != nullptr);
        }
    }
    // Each asset that got this far had an entry, so equal numbers mean that no entry is left over.
    // If the list has two names whose files were removed, seen comes out two short of the size.
    EXPECT_EQ(seen, static_cast<int>(Lookups().size()));
    const auto update = engine::Resources::LoadPrefab("panel/UpdatePanel");
    // The maps and tables speak about engine components. That the game's own panel class sits on
    // the root has to be asked separately, here and for the panels below.
    EXPECT_NE(update->GetComponent<game::UpdatePanel>(), nullptr);
    const auto rewards = engine::Resources::LoadPrefab("panel/GetPiecePanel");
    EXPECT_NE(rewards->GetComponent<game::GetPiecePanel>(), nullptr);
    // The map lists this icon as Node and cannot ask for an Image, so it is asked for here.
    EXPECT_NE(rewards->Find("bg/Item/icon")->GetComponent<engine::Image>(), nullptr);
    // Sample rows left in the container would show up beside the rows that are copied at run time.
    EXPECT_TRUE(rewards->Find("bg/Content")->children().empty()) << "rows are made from the template";
    const auto figure = engine::Resources::LoadText(game::GetPiecePanel::kFigureData);
    // Has to stop here when there is no text, since the optional is dereferenced in the next
    // statement.
    ASSERT_TRUE(figure.has_value());
    // The figure is checked as far as parsing its data and finding one animation by name. It is
    // read with LoadText and not as a prefab, so the walk over the panels above does not cover it.
    const auto skeleton = engine::SkeletonData::Parse(*figure, game::GetPiecePanel::kFigureData);
    ASSERT_NE(skeleton, nullptr);
    // The animation is looked up by its name, so renaming it in the exported figure fails here.
    EXPECT_NE(skeleton->FindAnimation("stand"), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("panel/UpgradePanel")->GetComponent<game::UpgradePanel>(), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("panel/EvaluatePanel")->GetComponent<game::EvaluatePanel>(), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("panel/LevelPanel")->GetComponent<game::LevelPanel>(), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("panel/GuidePanel")->GetComponent<game::GuidePanel>(), nullptr);
    // The info panel is one asset with three game components: its own on the root, and those of
    // the tool and the box on the children from which ExpectTables reads their tables.
    const auto info = engine::Resources::LoadPrefab("panel/InfoPanel");
    EXPECT_NE(info->GetComponent<game::InfoPanel>(), nullptr);
    EXPECT_NE(info->Find("Tool")->GetComponent<game::ToolInfo>(), nullptr);
    EXPECT_NE(info->Find("Box")->GetComponent<game::BoxInfo>(), nullptr);
    // The item's picture carries the press animation. As it is the template for the row, a copy
    // without the component would lose it for every entry.
    EXPECT_NE(info->Find("bg/Item/img")->GetComponent<game::UIButtonAnimation>(), nullptr);
    EXPECT_NE(info->Find("Tool/Item")->GetComponent<engine::Image>(), nullptr) << "a produced item is the entry's own image";
    // Four lists in one panel, each filled from a template kept elsewhere in the tree: bg/Item for
    // bg/Content, Tool/Item and Box/Item for the others, and bg/Tips/TipItem for the tips.
    for (const char* list : {"bg/Content", "bg/Tips/TipContent", "Tool/Content", "Box/Content"})
        EXPECT_TRUE(info->Find(list)->children().empty()) << list << ": rows are made from the template";
    const auto dialogue = engine::Resources::LoadPrefab("panel/DialoguePanel");
    EXPECT_NE(dialogue->GetComponent<game::DialoguePanel>(), nullptr);
    // DialogueLookups proves that the expected portraits are there; the exact count shows that
    // none lies beside them unasked. Adding or removing a portrait means changing this number.
    EXPECT_EQ(dialogue->Find("Role")->childCount(), 25);
    const auto mission = engine::Resources::LoadPrefab("panel/MissionPanel");
    EXPECT_NE(mission->GetComponent<game::MissionPanel>(), nullptr);
    // Here the template lies inside the container it is copied into, so one child is right where
    // the lists above must have none. A second child would be a leftover segment.
    EXPECT_EQ(mission->Find("Bottom/ProContent")->childCount(), 1) << "segments are made from the one template";
    // The same arrangement for the reward slots: the template bg/Item/content/item is the one
    // child of its container.
    EXPECT_EQ(mission->Find("Bg/Item/content")->childCount(), 1) << "reward slots are made from the one template";
    EXPECT_NE(engine::Resources::LoadPrefab("panel/MissionEditPanel")->GetComponent<game::MissionEditPanel>(), nullptr);
}

// The orders strip and its card are prefabs the board instantiates; their lookups as above.
TEST_F(PanelAssetsTest, TheOrderStripAndCardPrefabsHaveThePathsTheirCodeFinds) {
    // The same preparation as in the main test, because each test may run alone and in any order.
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::ClearCache();
    // A local list in the form of Lookups, kept apart from it because these assets lie in the
    // prefab folder; in Lookups they would upset the count against the panel folder.
    const std::map<std::string, std::map<std::string, Kind>> prefabs = {
        {"TaskStrip",
         {{"ContentSize", Kind::Node}, {"ContentSize/MissionBtn", Kind::Button},
          {"ContentSize/MissionBtn/MissionBtnTip", Kind::Node}, {"ContentSize/Chest", Kind::Node},
          {"ContentSize/Chest/ChestBtn", Kind::Button}, {"ContentSize/Chest/ChestIcon", Kind::Node},
          {"ContentSize/Chest/ChestText", Kind::Text}, {"ContentSize/Content", Kind::Node},
          {"ContentSize/SpecityContent", Kind::Node}, {"ContentSize/SpecialBtn", Kind::Button},
          {"ContentSize/SpecialBtn/SpecialIcon", Kind::Node}}},
        {"TaskItem",
         {{"Guang", Kind::Node}, {"Role", Kind::Node}, {"TipItem", Kind::Node}, {"TipItem/icon", Kind::Node},
          {"TipItem/text", Kind::Text}, {"Btn", Kind::Button}, {"Btn/BtnBlack", Kind::Node}, {"Btn/BtnText", Kind::Text},
          {"Content", Kind::Node}, {"Item", Kind::Node}, {"Item/icon", Kind::Button}, {"Item/tip", Kind::Node},
          {"Top", Kind::Node}, {"BottomBg", Kind::Node}, {"CardItem", Kind::Node}, {"CardItem/CardIcon", Kind::Node},
          {"CardItem/text", Kind::Text}, {"TimeText", Kind::Text}}},
    };
    // The loop repeats the steps of the main test on named prefabs: a clean load, the table where
    // there is one, then the paths with the two-way comparison of kinds.
    for (const auto& [name, paths] : prefabs) {
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        const auto tree = engine::Resources::LoadPrefab("prefab/" + name);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(log.Problems(), 0);
        // The card has no table in this test, so TaskItem is held to its path list alone, and the
        // strip to both.
        if (name == "TaskStrip") ExpectParts(*tree, game::TaskMgr::Parts());
        // The kinds follow the nodes that receive the press: on the card that is Item/icon, while
        // Item itself is no path to a button. On the strip the Chest is a plain node with ChestBtn
        // inside it.
        for (const auto& [path, kind] : paths) {
            SCOPED_TRACE(path);
            const engine::Node* node = tree->Find(path);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(kind == Kind::Text, node->GetComponent<engine::Text>() != nullptr);
            EXPECT_EQ(kind == Kind::Button, node->GetComponent<engine::Button>() != nullptr);
        }
    }
    // These six prefabs bind through tables alone, so there is no path list for them. The loaded
    // tree is needed for the duration of the check and is not kept.
    ExpectParts(*engine::Resources::LoadPrefab("prefab/Piece"), game::Piece::Parts());
    ExpectParts(*engine::Resources::LoadPrefab("prefab/SpecialTaskItem"), game::SpecialTaskItem::Parts());
    ExpectParts(*engine::Resources::LoadPrefab("prefab/RacingTaskItem"), game::RacingTaskItem::Parts());
    // The path comes from the class where it publishes one in kPrefab, so this test loads the same
    // prefab that the code names; the others are spelled out.
    ExpectParts(*engine::Resources::LoadPrefab(game::MagicTaskItem::kPrefab), game::MagicTaskItem::Parts());
    ExpectParts(*engine::Resources::LoadPrefab("prefab/SportsTaskItem"), game::SportsTaskItem::Parts());
    ExpectParts(*engine::Resources::LoadPrefab(game::DressTaskItem::kPrefab), game::DressTaskItem::Parts());
    // The darts game's card and balloon, and the duel's card, find these.
    const std::map<std::string, std::map<std::string, Kind>> found = {
        {"BalloonTaskItem", {{"TimeText", Kind::Text}, {"Icon", Kind::Node}, {"Tip", Kind::Node}, {"Tip/CountText", Kind::Text},
                             {"ProgressText", Kind::Text}, {"Progress", Kind::Node}}},
        {"BalloonItem", {{"Icon", Kind::Node}, {"Pole", Kind::Node}, {"btn", Kind::Button}}},
        {"PushItem", {{"Icon", Kind::Node}, {"mask", Kind::Node}}},
    };
    // No trace is set in this loop, so each message spells out the prefab and the path. There is
    // also no count of logged complaints here; the loop is about the paths.
    for (const auto& [name, paths] : found) {
        const auto tree = engine::Resources::LoadPrefab("prefab/" + name);
        ASSERT_NE(tree, nullptr) << name;
        // The same rule as for the panels: the balloon's picture and pole must be free of a
        // Button, because btn is the node that takes the press.
        for (const auto& [path, kind] : paths) {
            const engine::Node* node = tree->Find(path);
            ASSERT_NE(node, nullptr) << name << " " << path;
            EXPECT_EQ(kind == Kind::Text, node->GetComponent<engine::Text>() != nullptr) << name << " " << path;
            EXPECT_EQ(kind == Kind::Button, node->GetComponent<engine::Button>() != nullptr) << name << " " << path;
        }
    }
    // The card is loaded again because the tree from the first loop ended with its round.
    const auto card = engine::Resources::LoadPrefab("prefab/TaskItem");
    // The badge names come from the code that shows them, so an event added to EventBadges asks
    // for its badge on the card at once, without a change here.
    for (const std::string& badge : game::TaskItemMgr::EventBadges()) {
        const engine::Node* node = card->Find(badge);
        // The conditions stand in order, so a missing badge or a missing text node gives a plain
        // failure with the badge's name and no null pointer is followed. EXPECT lets the remaining
        // badges be tested too.
        EXPECT_TRUE(node && node->Find("text") && node->Find("text")->GetComponent<engine::Text>()) << badge;
    }
    // The template for a target slot is the node Item beside Content, so Content itself must be
    // empty in the asset.
    EXPECT_TRUE(card->Find("Content")->children().empty()) << "target slots are made from the template";
}

// The top bar is one asset bound by several classes. Its entry in Lookups is an empty map, which
// makes the main test load it and count it while the parts are compared here.
TEST_F(PanelAssetsTest, TheTopBarLayoutHasEveryNodeTextAndButtonTheHudFinds) {
    engine::RegisterUiComponents();
    engine::Resources::ClearCache();
    const auto tree = engine::Resources::LoadPrefab("panel/Interface");
    ASSERT_NE(tree, nullptr);
    // All ten tables are read from the root, since the classes share the one tree. Each call
    // stands on its own: when a part of one table is absent, the remaining tables are still
    // compared, and the owner in the message shows which class is affected.
    ExpectParts(*tree, game::Interface::Parts());
    // The energy gauge has two tables where the other classes have one, and the asset has to
    // satisfy both of them.
    ExpectParts(*tree, game::EnergyGauge::EnergyParts());
    ExpectParts(*tree, game::EnergyGauge::EventParts());
    ExpectParts(*tree, game::Currencies::Parts());
    ExpectParts(*tree, game::LevelBar::Parts());
    ExpectParts(*tree, game::OfferButtons::Parts());
    ExpectParts(*tree, game::TopBarMotion::Parts());
    ExpectParts(*tree, game::RedDots::Parts());
    ExpectParts(*tree, game::EventButtons::Parts());
    // The handlers have their own table, apart from the one of EventButtons just above, so a
    // button may have to be kept for two reasons.
    ExpectParts(*tree, game::EventButtonHandlers::Parts());
}

// The download widget, its town copy and the story's weather mask bind through tables too.
TEST_F(PanelAssetsTest, TheWidgetAndMaskPrefabsHaveThePartsTheirTablesName) {
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::ClearCache();
    // The tables are kept by address, which works because both calls hand out a reference to a
    // table that lasts. One class has two prefabs here, each with its own set of parts, so the
    // pair must not be mixed up.
    const std::pair<const char*, const game::PartTable<game::InterfaceDown>*> widgets[] = {
        {game::InterfaceDown::kPrefab, &game::InterfaceDown::Parts()},
        {game::InterfaceDown::kScenePrefab, &game::InterfaceDown::SceneParts()}};
    // Each prefab is compared with the table paired with it; the path in the message replaces a
    // trace.
    for (const auto& [path, table] : widgets) {
        const auto tree = engine::Resources::LoadPrefab(path);
        ASSERT_NE(tree, nullptr) << path;
        ExpectParts(*tree, *table);
    }
    const auto mask = engine::Resources::LoadPrefab("prefab/PlotMask");
    ASSERT_NE(mask, nullptr);
    // The mask binds from the root of its prefab, like the widgets above.
    ExpectParts(*mask, game::PlotMask::Parts());
    // The boards' pieces are different prefabs of one class, so a part added to PassPiece::Parts
    // has to go into these three and into the Archaeology piece below.
    for (const char* path : {"prefab/CakePiece", "prefab/JigsawPiece", "prefab/MazePiece"}) {
        const auto piece = engine::Resources::LoadPrefab(path);
        ASSERT_NE(piece, nullptr) << path;
        ExpectParts(*piece, game::PassPiece::Parts());
    }
    // The fourth prefab of the same class; the table is the common one, so there is nothing of its
    // own to list for it.
    const auto digPiece = engine::Resources::LoadPrefab("prefab/ArchaeologyPiece");
    ASSERT_NE(digPiece, nullptr);
    ExpectParts(*digPiece, game::PassPiece::Parts());
    // The cell of the board is a prefab of its own and not a template inside the panel, which is
    // why ExpectTables does not reach it.
    const auto cell = engine::Resources::LoadPrefab("prefab/BinggoItem");
    ASSERT_NE(cell, nullptr);
    ExpectParts(*cell, game::BinggoItem::Parts());
    // One card per event, all compared with one table. The prefab's name comes from the row, so a
    // new event needs its card in the prefab folder before this passes.
    for (const game::HalloweenRow* const* r = game::HalloweenRow::All(); *r; ++r) {
        const auto card = engine::Resources::LoadPrefab("prefab/" + (*r)->TaskItem());
        ASSERT_NE(card, nullptr) << (*r)->TaskItem();
        ExpectParts(*card, game::HalloweenTaskItem::Parts());
    }
}

// A list that scrolls is clipped to its view, so its rows never draw past the frame and under
// the buttons; the exchange lists, which outgrow their view, scroll. The shop's texts are set at sizes that
// read in the 540 x 960 window (the default of 14 draws 7 px high).
TEST_F(PanelAssetsTest, ScrolledListsAreClippedAndTheShopReadsAtTheWindowSize) {
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::ClearCache();
    // Either component counts as a clip, but it has to be on the node given here; a mask on a
    // parent or a child is not considered.
    auto clipped = [](const engine::Node& n) {
        return n.GetComponent<engine::Mask>() != nullptr || n.GetComponent<engine::RectMask>() != nullptr;
    };
    // Walks all panels and not a chosen few, so a scrolling list in a new panel is covered as soon
    // as its asset is there.
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(MG_ASSET_DIR) / "panel")) {
        const std::string name = file.path().stem().string();
        const auto tree = engine::Resources::LoadPrefab("panel/" + name);
        ASSERT_NE(tree, nullptr) << name;
        // Not yet the shop: its first visit puts the gift chests above its view, so a clip would
        // hide the free chest its guide points at; its sections need placing first.
        if (name == "StorePanel") continue;
        // A panel without a ScrollRect leaves this loop empty and passes. The failure is an
        // EXPECT, so one run names all the lists that are not clipped.
        for (const engine::ScrollRect* scroll : tree->GetComponentsInChildren<engine::ScrollRect>(true)) {
            // The node that has to clip is the viewport where one is set; otherwise the scrolling
            // node is its own view. A list with a separate viewport therefore does not pass by
            // having the mask on the outer node.
            const engine::Node* view = scroll->viewport() ? scroll->viewport() : scroll->node();
            EXPECT_TRUE(clipped(*view)) << name << ": " << scroll->node()->name() << " scrolls unclipped";
        }
    }
    // These lists are held to more than the clip: they must really be able to scroll. Add a list
    // here once its content is meant to be longer than its view.
    const std::pair<const char*, const char*> lists[] = {
        {"AliceExchangePanel", "bg/Scroll"}, {"WizardExchangePanel", "bg/Scroll"}, {"EasterExchangePanel", "bg/Scroll"}};
    for (const auto& [panel, path] : lists) {
        const auto tree = engine::Resources::LoadPrefab(std::string("panel/") + panel);
        const engine::Node* view = tree->Find(path);
        ASSERT_NE(view, nullptr) << panel;
        const auto* scroll = view->GetComponent<engine::ScrollRect>();
        // Distinguishes a list that is there but cannot move from one that is absent, which the
        // check before it reports.
        ASSERT_NE(scroll, nullptr) << panel << " " << path << " does not scroll";
        // Needed before the comparison of heights, which reads the size through this pointer.
        ASSERT_NE(scroll->content(), nullptr) << panel;
        // Compared strictly, in the sizes the asset has when loaded: a content exactly as high as
        // its view fails, because there would be nothing to scroll to.
        EXPECT_GT(scroll->content()->size().y, view->size().y) << panel << ": the list outgrows its view";
    }
    // The shop is skipped in the walk above, for the clip alone; its text sizes are still checked
    // here.
    const auto shop = engine::Resources::LoadPrefab("panel/StorePanel");
    // The note above gives 14 as 7 px, which is half the size, so the limit of 22 comes to about
    // 11 px in that window. It holds for every text found in the tree, and the message gives the
    // node's name to find it by.
    for (const engine::Text* text : shop->GetComponentsInChildren<engine::Text>(true))
        EXPECT_GE(text->fontSize(), 22) << "StorePanel: " << text->node()->name();
}

}  // namespace
