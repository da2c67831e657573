#pragma once

#include <any>
#include <vector>

#include "events/halloween/HalloweenProgress.h"
#include "events/halloween/HalloweenSmallPanels.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The progress header the strip card and both track panels show: the row being earned, its
// bar of `width` and its reward fitted into `fit`.
struct HalloweenProgressHeader {
    engine::Text* ProgressText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Node* ProgressTop = nullptr;

    void Show(const HalloweenProgress::Header& header, float width, float fit, float height, float completeHeight) const;
};

// The track's information, queued when its window opens; its button opens the list. It closes
// itself when the window's time is up.
class HalloweenProgressInfoPanel : public HalloweenSmallPanel {
public:
    static constexpr float kBarWidth = 460;
    static constexpr float kFit = 128;

    using HalloweenSmallPanel::HalloweenSmallPanel;
    engine::Text* Desc7Text = nullptr;
    engine::Text* Desc8Text = nullptr;
    engine::Node* Photo = nullptr;
    HalloweenProgressHeader Header;

    static const Table& Parts();
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedBtn() override;

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;
};

// Every row of the track with its reward, the rows paid in this window ticked, and the track
// line filled up to the points.
class HalloweenProgressPanel : public HalloweenSmallPanel {
public:
    static constexpr float kRowStep = 220;
    static constexpr float kViewHeight = 858;

    using HalloweenSmallPanel::HalloweenSmallPanel;
    engine::Node* Content = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Item = nullptr;
    HalloweenProgressHeader Header;
    int Level = -1;

    static const Table& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void ItemInit();
    void SetContentPosition();

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;

private:
    void HeaderInit();
};

// The window's end: the whole track reached, or time run out first.
class HalloweenProgressEndPanel : public HalloweenSmallPanel {
public:
    static constexpr int kSuccessRow = 325;
    static constexpr int kFailRow = 760;

    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();
    void Init(const std::any& data) override;

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;
};

}  // namespace game
