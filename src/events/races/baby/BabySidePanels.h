#pragma once

#include <any>

#include "store/TickingPanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The Baby track's start pop-up: the countdown and the way into the track.
class BabyStartPanel : public TickingPanel {
public:
    static constexpr const char* kName = "BabyStartPanel";
    static constexpr int kGuideStep = 160;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;
    void OnClickedStartBtn();

private:
    engine::Text* TimeText = nullptr;
    engine::Node* Btn = nullptr;
};

// The rules.
class BabyHelpPanel : public BasePanel {
public:
    void AwakeInit() override;
};

// The album of babies: the finished ones as their figures, the others as their pictures.
class BabyCollectPanel : public TickingPanel {
public:
    static constexpr float kDescWidth = 500;
    static constexpr float kPhotoGap = 35;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

private:
    engine::Text* TimeText = nullptr;
    engine::Node* Content = nullptr;
};

// A finished baby, shown with its figure; its close starts the next.
class BabyCompletePanel : public TickingPanel {
public:
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

private:
    engine::Text* TimeText = nullptr;
    engine::Node* Figure = nullptr;
};

}  // namespace game
