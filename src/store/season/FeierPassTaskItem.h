#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The pass card on the main board's order strip: progress to the next level, the countdown, a
// claim button while something is owed, and the way into the pass panel.
class FeierPassTaskItem : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 162;
    static constexpr float kBarHeight = 34;
    static constexpr int kGuideStep = 19;

    engine::Text* TimeText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Btn = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Image* BtnBlack = nullptr;
    engine::Node* Guang = nullptr;

    static const PartTable<FeierPassTaskItem>& Parts();
    void Awake() override;
    void Init();
    void UpdateProgress();
    void UpdateTime();
    void UpdateStatus();
    void GuideInit();
    engine::Vec3 GetPosition() const;
    void ChangeFeierPassCount(int value);
    void SetBtnStatus(bool status);
    void OnClickedBtn();

    // The card of the board that shows, if any.
    static FeierPassTaskItem* Find();
    static void InitOnBoard();
    static void RefreshOnBoard();

private:
    void ConnectBoard();
    void Pulse();
    // The node the parts were bound on; a copy of a bound row binds its own.
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
