#pragma once

#include <optional>
#include <string>

#include "store/DiamondStoreConfigs.h"
#include "store/LimitedConfigs.h"
#include "store/PriceConfigs.h"
#include "store/StoreConfigs.h"

namespace game {

struct PiggyBankConfigs;

// The store's shipped configuration assets, read once.
class StoreTables {
public:
    PriceConfigs PriceData;
    StoreConfigs StoreData;
    StoreConfigs GiftPackData;
    DiamondStoreConfigs DiamondData;
    LimitedConfigs LimitedData;

    static const StoreTables& Shipped();

    // The price text of a price id; none, with a line, when the price table lacks it.
    std::optional<std::string> GetPrice(int itemId) const;
    // "$" + price, or empty when the id has no price (so a button never shows a wrong amount).
    std::string PriceText(int itemId) const;
    // The limited pack's art row for `code`, else the first row; null without rows.
    const LimitedItemConfigs* LimitedRow(const std::string& code) const;
    // The gift-pack row named `name`; null (with a line) when missing.
    const StoreItem* GiftPack(int name) const;
    const StoreItem* StoreRow(int index) const;
};

}  // namespace game
