#pragma once

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The line board's card on the board's strip: the countdown, the current board's progress and a
// tip while an undone cell's item lies on the board; a tap opens the board.
class MagicTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/MagicTaskItem";

    engine::Text* ProgressText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Image* Progress = nullptr;
    engine::Node* Tip = nullptr;
    engine::SkeletonAnimation* Role = nullptr;

    static const PartTable<MagicTaskItem>& Parts();
    static MagicTaskItem* Find();

    void Awake() override;
    void Init();
    void UpdateTime();
    void ProgressInit();
    void CheckTipStatus(bool on);
    void OnClickedBtn();
};

}  // namespace game
