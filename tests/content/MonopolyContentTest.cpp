/*
 * Loads the shipped tables and the dice event's configs, then walks stages, pass rows, packs and
 * language ids in turn. Each walk adds its findings to one shared list instead of failing at once,
 * so a single run can report many broken rows. The verdict on the content comes last, when that
 * list must be empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyPackPanel.h"

// The dice event's content holds together: every stage prices each of its three to five goods,
// every pass row pays one to three free and one to three VIP rewards, every item they name is a
// merge item and every language row its panels show has English text.
namespace {

struct Faults {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    std::string Text() const {
        std::string out;
        for (const std::string& line : lines) out += "\n  " + line;
        return out;
    }
};

// Only goods of type Piece are looked up; other types pass unchecked. An empty list adds no fault,
// so sizes need their own test.
void NeedItems(const game::GameDataMgr& tables, const std::vector<game::CommodityItem>& list, const std::string& where,
               Faults& faults) {
    for (const game::CommodityItem& item : list)
        if (item.Type == game::CommodityType::Piece && !tables.MergeItemInfoExcelData.GetExcelItem(item.ItemId))
            faults.Add(where + ": item " + std::to_string(item.ItemId) + " has no merge item row");
}

TEST(MonopolyContentTest, StagesPassRowsPacksAndTextsNameWhatExists) {
    game::GameDataMgr tables;
    ASSERT_TRUE(tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    const game::MonopolyConfigs& configs = game::MonopolyConfigs::Shipped();
    // An empty list would skip its loop below and pass with nothing checked.
    ASSERT_FALSE(configs.List.empty());
    ASSERT_FALSE(configs.Vip.empty());
    Faults faults;
    for (size_t k = 0; k < configs.List.size(); ++k) {
        const auto& stage = configs.List[k];
        const std::string where = "stage " + std::to_string(k);
        if (stage.Reward.size() < 3 || stage.Reward.size() > 5) faults.Add(where + ": three to five goods");
        // Counted apart from the range above: six goods with five prices add two faults, six with
        // six only one.
        if (stage.Exchange.size() != stage.Reward.size()) faults.Add(where + ": one price per good");
        for (const int price : stage.Exchange)
            if (price <= 0) faults.Add(where + ": a price of no snowballs");
        NeedItems(tables, stage.Reward, where, faults);
    }
    for (size_t i = 0; i < configs.Vip.size(); ++i) {
        const auto& row = configs.Vip[i];
        const std::string where = "pass row " + std::to_string(i);
        if (row.Count <= 0) faults.Add(where + ": needs no points");
        // Pointers let one loop test both sides without copying; four free rewards and no VIP ones
        // add this line twice.
        for (const auto* list : {&row.Normal, &row.Vip})
            if (list->empty() || list->size() > 3) faults.Add(where + ": one to three rewards a side");
        NeedItems(tables, row.Normal, where + " free", faults);
        NeedItems(tables, row.Vip, where + " VIP", faults);
    }
    NeedItems(tables, game::MonopolyPackPanel::Goods(), "packs", faults);
    for (const int id : {638, 639, 640, 641, 642, 457, 328, 329, 41, 53, 18, 323, 295, 239, 939, 851, 453, 454, 344, 459,
                         455, 456, 88, 336, 249}) {
        // The null test comes first because English can be read only from a found row; blank
        // English counts as missing too.
        const game::LanguageExcelItem* row = tables.GetLanuageItem(id);
        if (!row || row->English.empty()) faults.Add("language row " + std::to_string(id) + " is missing");
    }
    EXPECT_TRUE(faults.lines.empty()) << faults.Text();
}

}  // namespace
