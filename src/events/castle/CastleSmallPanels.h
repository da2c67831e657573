#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct CastleRow;

// What the claim and refresh panels share: their texts and their list of step cards.
class CastleStepsPanel : public BasePanel {
public:
    explicit CastleStepsPanel(const CastleRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;

protected:
    // Binds the parts, writes the texts and points the button at `onBtn`.
    void BindSteps(const std::string& owner, int desc1, int desc2, int btn, std::function<void()> onBtn);
    const CastleRow* row_;
};

// The claim panel: on opening it claims every claimable step into the record's points, lists
// them, and its button hands the points to the main panel's flight.
class CastleCompletePanel : public CastleStepsPanel {
public:
    using CastleStepsPanel::CastleStepsPanel;

    int CastleCount = 0;
    CanvasMgr::CompleteCall AnimationCall;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCollectBtn();
};

// The pop-up that announces the event, with its countdown and the first guide step.
class CastleStartPanel : public TickingPanel {
public:
    static constexpr int kGuideStep = 56;

    explicit CastleStartPanel(const CastleRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* Btn = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void GuideInit();
    void OnClickedStartBtn();
    void OnClickedCloseBtn() override;

private:
    // The close steps; `handOn` also lets the pop-up queue go on.
    void Close(bool handOn);
    const CastleRow* row_;
};

// The thank-you panel after the larger VIP purchase; its close flies the 2000 points.
class CastleSuccessPanel : public BasePanel {
public:
    static constexpr int kPoints = 2000;

    explicit CastleSuccessPanel(const CastleRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Prefab = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

private:
    const CastleRow* row_;
};

// The new deal's steps, leading into the main panel.
class CastleRefreshPanel : public CastleStepsPanel {
public:
    using CastleStepsPanel::CastleStepsPanel;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedStartBtn();
    void OnClickedCloseBtn() override;
};

}  // namespace game
