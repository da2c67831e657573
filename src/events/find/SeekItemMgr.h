#pragma once

#include <string>
#include <vector>

#include "core/data/SeekItemData.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// The root of every hidden-object scene asset: its objects to find, in order (an object's index
// identifies it in the record, the strip and the progress bar), where the camera looks first and
// the icons that stand in for some objects' own pictures. Each object carries its picture (a world
// image) and its tap area (a polygon collider).
class SeekItemMgr : public engine::Behaviour {
public:
    float Shifting = 1;
    engine::Vec2 FocusPosition{};
    // The objects, as child names under the root; found again on a copy, as copies hold no nodes.
    std::vector<std::string> List;
    std::vector<int> ChangeIndex;
    std::vector<std::string> ChangeSprite;

    // Object i shown when it is not in the record's list, hidden when it is.
    void Init(const SeekItemData& info);
    std::string GetSprite(int index) const;
    void SetShowItem(int) {}

    int Count() const { return static_cast<int>(List.size()); }
    // Object i, or null when the asset names a child it lacks.
    engine::Node* Item(int index) const;
    // The first shown object whose tap area holds the world point, -1 for none.
    int HitAt(engine::Vec2 world) const;
    // The first object still shown, -1 when every one is found.
    int FirstShown() const;

    template <class V>
    void Fields(V& v) {
        v("Shifting", Shifting);
        v("FocusPosition", FocusPosition);
        v("List", List);
        v("ChangeIndex", ChangeIndex);
        v("ChangeSprite", ChangeSprite);
    }
};

}  // namespace game
