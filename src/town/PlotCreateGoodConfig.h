/*
 * Declares the list of decoration rows with its one-time loader, its parser and a lookup by item
 * id.
 */
#pragma once

#include <string_view>
#include <vector>

#include "town/PlotCreateGoodItemConfig.h"

namespace game {

// The decorations plots create ("configs/PlotCreateGoodConfig").
struct PlotCreateGoodConfig {
    std::vector<PlotCreateGoodItemConfig> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    static const PlotCreateGoodConfig& Shipped();
    static PlotCreateGoodConfig Parse(std::string_view text);
    // Null when no row has the id; the pointer leads into List and is valid only while List is
    // unchanged.
    const PlotCreateGoodItemConfig* Find(int itemId) const;
};

}  // namespace game
