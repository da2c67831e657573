/*
 * Loads the store's five configuration tables and answers lookups in them. Shipped reads them all
 * on its first call and returns the same object afterwards, so the row pointers handed out stay
 * valid while the program runs. Lookups go through a list from the front, so the first of several
 * equal keys wins.
 */
#include "store/StoreTables.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

template <class T>
T Read(const char* path) {
    T data;
    const auto text = engine::Resources::LoadText(path);
    // A failed load is logged but not fatal: the caller still gets a T, with its defaults where
    // nothing was read.
    if (!text || !engine::Json::Read(*text, data)) engine::Log::Error("StoreTables: ", path, " is missing or unreadable");
    return data;
}

}  // namespace

const StoreTables& StoreTables::Shipped() {
    static const StoreTables tables = [] {
        StoreTables t;
        t.PriceData = Read<PriceConfigs>("configs/PriceConfigs");
        t.StoreData = Read<StoreConfigs>("configs/StoreConfigs");
        t.GiftPackData = Read<StoreConfigs>("configs/GiftPackConfigs");
        t.DiamondData = Read<DiamondStoreConfigs>("configs/DiamondStoreConfigs");
        t.LimitedData = Read<LimitedConfigs>("configs/LimitedConfigs");
        return t;
    }();
    return tables;
}

std::optional<std::string> StoreTables::GetPrice(int itemId) const {
    for (const PriceItem& row : PriceData.List)
        if (row.ItemId == itemId) return row.Price;
    engine::Log::Error("StoreTables: price id ", itemId, " has no price row; its button shows no price");
    return std::nullopt;
}

std::string StoreTables::PriceText(int itemId) const {
    const auto price = GetPrice(itemId);
    // A price of "4.99" becomes "$4.99"; an id without a row gives an empty text, after GetPrice
    // has logged it.
    return price ? "$" + *price : std::string();
}

const LimitedItemConfigs* StoreTables::LimitedRow(const std::string& code) const {
    for (const LimitedItemConfigs& row : LimitedData.List)
        if (row.Code == code) return &row;
    // An unknown code falls back to the first row, so null means the table is empty.
    return LimitedData.List.empty() ? nullptr : &LimitedData.List.front();
}

// Finds a pack by its Name key, while StoreRow takes a position, such as the one DrawDaily saves.
const StoreItem* StoreTables::GiftPack(int name) const {
    for (const StoreItem& row : GiftPackData.List)
        if (row.Name == name) return &row;
    engine::Log::Error("StoreTables: the gift-pack table has no pack ", name);
    return nullptr;
}

const StoreItem* StoreTables::StoreRow(int index) const {
    // A saved position may lie outside the present table; it gives null without a log, so callers
    // must test the result.
    return index >= 0 && index < static_cast<int>(StoreData.List.size()) ? &StoreData.List[static_cast<size_t>(index)]
                                                                          : nullptr;
}

}  // namespace game
