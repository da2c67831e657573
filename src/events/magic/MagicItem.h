#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class MagicPanel;

// One cell of the line board: its item, its ready, done and line marks, and its part in the
// board's animations (the fly-in, the done mark, the line marks and the finish clip).
class MagicItem : public engine::Behaviour {
public:
    static constexpr const char* kFinishClip = "MagicItem";
    static constexpr float kIconBox = 86;
    static constexpr float kCellStep = 100;

    engine::Image* Raycast = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Reward = nullptr;
    engine::Image* Complete = nullptr;
    engine::Image* Slice = nullptr;
    engine::Image* SliceIcon = nullptr;
    engine::Node* Btn = nullptr;
    int Index = 0;

    static const PartTable<MagicItem>& Parts();
    static engine::Vec3 CellPosition(int index);

    void Awake() override;
    void Init(int index);
    void CheckStatus();
    // The status view again, for a cell that showed ready.
    void Refresh();
    bool IsReady() const;
    void OnClickedRewardBtn();
    void LaunchAnimation(float delay);
    void CompleteAnimation(std::function<void()> call);
    void LineAnimation(int code, std::function<void()> call);
    void FinishAnimation();
    void FinishAnimationFinish();

private:
    MagicPanel* Panel() const;
    void ResetMarks();
};

}  // namespace game
