#pragma once

#include <string>

#include "core/data/PieceType.h"
#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct CastleRow;

// One step of one task as a row: the main panel's task list, the refresh and the claim panels.
// A row without a description is the time-only row that says every task is done.
class CastleTaskItem : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 112;
    static constexpr float kBarHeight = 28;

    explicit CastleTaskItem(const CastleRow& row) : row_(&row) {}

    engine::Text* DescText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* Top = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Complete = nullptr;
    engine::Node* TimeBg = nullptr;

    void Awake() override;
    // `count` the step's target, `obtain` the task's progress; `isHide` in the main panel.
    void Init(PieceType type, int count, int obtain, bool isHide);
    void UpdateTime(const std::string& text);
    // Still in progress: its time background shows.
    bool InProgress() const;

private:
    void Bind();
    void Draw(PieceType type, int count, int obtain, bool isHide);
    const CastleRow* row_;
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
