#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine

namespace game {

struct DigRow;

// One tile of a dig board's floor (GardenItem, SearchItem): a tap target until it is tapped.
class DigItem : public engine::Behaviour {
public:
    explicit DigItem(const DigRow& row) : row_(&row) {}

    engine::Image* Icon = nullptr;
    int Index = -1;
    int Count = 0;

    void Awake() override;
    void Init(int index, int count);
    // A tap: with no tool the pack panel opens and the tile stays; otherwise the board digs it.
    void OnClickedEventBtn();
    bool Tappable() const;
    // The dig: one pass of the tile's "stand-a2" clip, then back to "stand-a1" and `done`. A tile
    // without the clip (Search's plain image) calls `done` at once.
    void DestoryAnimation(std::function<void()> done);

private:
    engine::ClipPlayer* Clips() const;
    static void Rest(engine::ClipPlayer& clips);

    const DigRow* row_;
};

}  // namespace game
