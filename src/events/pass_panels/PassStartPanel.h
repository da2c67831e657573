#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

struct PassEvent;
struct PassStartRow;

// The announcement of a pass event's start, and for Cake, Dinosaur and Jigsaw also of the
// event's chain completed; it leads to the event's board.
class PassStartPanel : public BasePanel {
public:
    // `event` is null for a copy that reads its own guide flag.
    PassStartPanel(const PassStartRow& copy, const PassEvent* event) : copy_(&copy), event_(event) {}

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Node* Backdrop = nullptr;  // the copy's own backdrop, when it has one
    engine::Node* StartBtn = nullptr;
    bool IsStart = true;

    static const PartTable<PassStartPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    // The main button: to the board in start mode, closed in complete mode.
    void OnClickedStartBtn();
    // The close button.
    void OnClickedHideBtn();

    void SetLanguageInit();
    void ActivityStart();
    void ActivityComplete();
    void GuideInit();

    const PassStartRow& copy() const { return *copy_; }

private:
    void RemoveEntry() const;
    bool IsGuide() const;

    const PassStartRow* copy_;
    const PassEvent* event_;
};

}  // namespace game
