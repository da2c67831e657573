/*
 * Loads the shipped tables and prices once, then follows every reference the board events' offers
 * make: gift rows and ranking bands from each event's row, the pick goods and prices, and the
 * guide steps. Need collects failed checks in one list rather than stopping, and the items lambda
 * puts every list of goods through the same lookup. Only a failed table load ends the test early;
 * the last expectation prints all the faults together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "engine/Resources.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventGiftPanel.h"
#include "events/board_events/EventPickPanel.h"
#include "events/board_events/EventRanking.h"
#include "store/StoreTables.h"
#include "ui/GuideConfigs.h"

// The board events' packs, bands and guides hold together: every gift row holds one to three
// goods with a price, every merge item they or the bands name exists, the bands' places do not
// run backwards, and every guide step the boards show has a row with an English text.
namespace {

// Returns normally after recording a fault, so a caller that goes on to use a missing row must
// guard that itself, as the guide loop does with its continue.
void Need(bool ok, const std::string& what, std::vector<std::string>& faults) {
    if (!ok) faults.push_back(what);
}

TEST(BoardEventOffersContentTest, GiftsBandsAndGuidesNameWhatExists) {
    // Set before the store, panel and guide calls below, none of which is handed the asset folder.
    engine::Resources::SetRoot(MG_ASSET_DIR);
    game::GameDataMgr tables;
    ASSERT_TRUE(tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    const game::StoreTables& prices = game::StoreTables::Shipped();
    std::vector<std::string> faults;
    auto items = [&](const std::vector<game::CommodityItem>& list, const std::string& where) {
        // Only pieces are looked up; for another kind the first half of the condition already
        // holds and ItemId is ignored.
        for (const game::CommodityItem& good : list)
            Need(good.Type != game::CommodityType::Piece || tables.MergeItemInfoExcelData.GetExcelItem(good.ItemId),
                 where + ": item " + std::to_string(good.ItemId) + " has no merge row", faults);
    };
    items(game::EventPickPanel::Goods(), "pick goods");
    // These price ids are written out here, so a new pick price is checked only once it is added
    // to the list.
    for (const int price : {1, 13, 9, 3}) Need(prices.GetPrice(price).has_value(), "pick price " + std::to_string(price), faults);
    for (const game::BoardEventRow* spec : game::BoardEventRow::All()) {
        const auto& gifts = game::EventGiftPanel::Rows(*spec).List;
        Need(!gifts.empty(), spec->giftConfigs + " has no rows", faults);
        for (size_t k = 0; k < gifts.size(); ++k) {
            const std::string where = spec->giftConfigs + " row " + std::to_string(k);
            // One, two or three goods pass; an empty row or one of four is a fault, and the row's
            // price and goods are still checked.
            Need(!gifts[k].List.empty() && gifts[k].List.size() <= 3, where + ": one to three goods", faults);
            Need(prices.GetPrice(gifts[k].PriceId).has_value(), where + ": no price row", faults);
            items(gifts[k].List, where);
        }
        const auto& bands = game::EventRanking::Bands(*spec).List;
        Need(!bands.empty(), spec->rankConfigs + " has no bands", faults);
        for (const game::PeakItemConfigs& band : bands) {
            const std::string where = spec->rankConfigs + " band " + std::to_string(band.MinRanking);
            // Places count from 1 and a band may hold a single place: 1 to 1 passes, 4 to 3 and 0
            // to 2 do not.
            Need(band.MinRanking >= 1 && band.MinRanking <= band.MaxRanking, where + ": places run backwards", faults);
            items(band.Reward, where);
        }
    }
    const game::GuideConfigs guides = game::GuideConfigs::Load();
    for (const std::vector<int>& steps : {std::vector<int>{182, 183, 184, 185, 186, 187, 188, 189, 190},
                                          std::vector<int>{206, 207, 208, 209, 210, 211},
                                          std::vector<int>{216, 218, 219, 220, 221, 222, 223}})
        for (const int step : steps) {
            const std::string where = "guide step " + std::to_string(step);
            // A step is a zero-based index, so with 206 rows step 206 is already past the end and
            // must not be read.
            if (step >= static_cast<int>(guides.List.size())) {
                faults.push_back(where + ": no row");
                continue;
            }
            const game::LanguageExcelItem* text = tables.GetLanuageItem(guides.List[static_cast<size_t>(step)].LanguageId);
            Need(text && !text->English.empty(), where + ": no English text", faults);
        }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
