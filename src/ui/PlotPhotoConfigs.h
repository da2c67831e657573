#pragma once

#include <string>
#include <vector>

namespace game {

// One story picture: the item id a plot names and the skeleton that draws it.
struct PlotPhotoItemsConfigs {
    int ItemId = 0;
    std::string Asset;  // skeleton data path

    template <class V>
    void Fields(V& v) {
        v("ItemId", ItemId);
        v("Asset", Asset);
    }
};

// The shipped story pictures ("configs/PlotPhotoConfigs").
struct PlotPhotoConfigs {
    std::vector<PlotPhotoItemsConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    // The first entry of that item id, or null.
    const PlotPhotoItemsConfigs* Find(int itemId) const {
        for (const PlotPhotoItemsConfigs& item : List)
            if (item.ItemId == itemId) return &item;
        return nullptr;
    }
};

}  // namespace game
