#pragma once

#include <any>
#include <string>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct PassEvent;
struct PassPanelRow;
class PassItem;

// A pass event's track: its rows, the progress toward the next level, the VIP and super passes
// for sale and a way to the main board. Each opening walks the rows one level at a time from
// the level shown last to the one reached now.
class PassPanel : public TickingPanel {
public:
    static constexpr float kRowPitch = 194;
    static constexpr float kBarHeight = 30;
    static constexpr float kMaskedHeight = 788;  // the part of the canvas the list does not cover
    static constexpr float kStepSeconds = 0.4f;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;  // copies that follow the HUD's timer
    engine::Text* BtnText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* VipText = nullptr;
    engine::Text* SuperText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Node* Buy1Btn = nullptr;
    engine::Node* Buy2Btn = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    int Last = -1;
    int Now = -1;
    int PassCount = 0;

    PassPanel(const PassPanelRow& copy, const PassEvent& event) : copy_(&copy), event_(&event) {}

    // The parts every copy's asset holds, and those of one copy (its timer and go button).
    static const PartTable<PassPanel>& Parts();
    static PartTable<PassPanel> CopyParts(const PassPanelRow& copy);
    static std::string NameOf(const PassEvent& event);

    const PassPanelRow& copy() const { return *copy_; }
    const PassEvent& event() const { return *event_; }
    int GetNow() const { return Now; }
    int Rows() const;
    PassItem* Row(int index) const;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void PlayAnimation(int value);
    void OnClickedBuy1Btn() { Buy(false); }
    void OnClickedBuy2Btn() { Buy(true); }
    void OnClickedGoBtn();
    void UpdateCall() override;
    float GetContentPositionY(float iy) const;

private:
    void ContentInit();
    void VipEffect();
    void ViewInit(int count);
    void SetLanguageInit();
    void BtnInit();
    void NowInit();
    void LastInit();
    void ItemsInit();
    void PlayAnimationStart();
    void PlayAnimationFinish();
    void Buy(bool super);
    void ClosePanel();
    // A row's y in the content's own space; row -1 stands where row 0 does.
    float RowY(int index) const;

    const PassPanelRow* copy_;
    const PassEvent* event_;
};

}  // namespace game
