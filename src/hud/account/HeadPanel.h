/*
 * Keeps the picker's state: node pointers bound when the panel awakes, and three indexes that say
 * what is selected. Click handlers change an index and then call the refresh methods, which are
 * const because they alter nodes and not the selection.
 */
#pragma once

#include <array>
#include <string>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct HeadFrameItemConfig;

// Picking the avatar and its frame; an event's entry stays locked until it is won, and its get
// button leads to the event while that edition runs.
class HeadPanel : public BasePanel {
public:
    static constexpr const char* kName = "HeadPanel";

    engine::Text* TitleText = nullptr;
    engine::Text* GetBtnText = nullptr;
    engine::Text* GrayBtnText = nullptr;
    engine::Text* AvaterBtn1Text = nullptr;
    engine::Text* AvaterBtn2Text = nullptr;
    engine::Text* FrameBtn1Text = nullptr;
    engine::Text* FrameBtn2Text = nullptr;
    engine::Node* AvaterView = nullptr;
    engine::Image* AvaterImage = nullptr;
    engine::Node* AvaterContent = nullptr;
    engine::Node* AvaterItem = nullptr;
    engine::Image* AvaterIcon = nullptr;
    engine::Node* FrameView = nullptr;
    engine::Image* FrameImage = nullptr;
    engine::Node* FrameContent = nullptr;
    engine::Node* FrameItem = nullptr;
    engine::Image* FrameIcon = nullptr;
    engine::Node* ChooseBtn = nullptr;
    engine::Node* GetBtn = nullptr;
    engine::Node* GrayBtn = nullptr;
    engine::Node* Choose = nullptr;
    // Element 0 is the look of the chosen tab, element 1 that of the other.
    std::array<std::string, 2> BtnSprite{"icon/btn_green", "icon/btn_gray"};
    // Positions in the config lists being previewed; until confirmed they may differ from the
    // saved ones.
    int AvaterIndex = 0;
    int FrameIndex = 0;
    // The open tab: 0 for avatars, 1 for frames.
    int ChooseIndex = 0;

    static const PartTable<HeadPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void AvaterContentInit();
    void FrameContentInit();
    void ChooseInit() const;
    void HeadInit() const;
    void AvaterFrameBtnInit() const;
    void BtnInit() const;
    void OnClickedAvaterBtn(int index);
    void OnClickedFrameBtn(int index);
    void OnClickedChangeBtn(int tab);
    void OnClickedChooseBtn();
    void OnClickedGetBtn();
    // Leaves this panel open; it only tells the settings panel, if there is one, to redraw the
    // head.
    void ClosePanel() const;
    void OnClickedCloseBtn() override;

private:
    // Null when the current index has no entry, so callers must check.
    const HeadFrameItemConfig* Shown() const;
    bool Owned(const HeadFrameItemConfig& entry, bool frame) const;
    void ContentInit(bool frame);
};

}  // namespace game
