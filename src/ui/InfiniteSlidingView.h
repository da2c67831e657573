#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "net/WorldRankUser.h"
#include "ui/SlideItem.h"

namespace engine {
class ScrollRect;
}

namespace game {

// The content of a scroll view with many rows: sized for all of them, but with only a
// screenful of row objects (plus two) that move from one end to the other as it scrolls.
class InfiniteSlidingView : public engine::Behaviour {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    engine::Handle<engine::ScrollRect> mScrollRect;
    engine::NodeHandle mRect;
    engine::NodeHandle Item;
    Direction Dir = Direction::Vertical;
    float mItemInterval = 0;
    uint32_t mCount = 0;
    bool mCalcul = false;
    float mInterval = 0;
    uint32_t mMinIndex = 0;
    uint32_t mMaxIndex = 0;
    uint32_t mMaxShowCount = 0;
    std::deque<engine::Handle<SlideItem>> mList;
    std::vector<WorldRankUser> InfoList;
    bool IsUpdate = false;

    void DataInit(std::vector<WorldRankUser> list);
    void AwakeInit();
    void SetCount(int value) { mCount = value > 0 ? static_cast<uint32_t>(value) : 0; }
    void SetUpdate(bool isUpdate) { IsUpdate = isUpdate; }
    void RefreshData();
    engine::Vec3 GetPos(int index) const;
    void Update() override;

private:
    bool Measure(const engine::Node& item);
    void CreateRows(engine::Node& item);
    void Show(SlideItem& row, int index) const;
    void StepForward(float a);
    void StepBack(float a);
    void Refill(int first);
    void Place(SlideItem& row, int index) const;
    float ScrollOffset() const;
    float Along(engine::Vec2 v) const { return vertical() ? v.y : v.x; }
    bool vertical() const { return Dir == Direction::Vertical; }

    // The hidden copy made past the end of a short list, dropped on rebuild with the rows.
    engine::NodeHandle spare_;
};

}  // namespace game
