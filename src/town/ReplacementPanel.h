#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/data/CharacterType.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/PointerEvent.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class RoleBase;
struct CharacterItemConfigs;

// Dresses a town character in one of its skins: a turnable figure of the character, one card
// per skin, a use button for an owned skin and a way to the event that gives one not owned.
class ReplacementPanel : public BasePanel {
public:
    static constexpr const char* kName = "ReplacementPanel";
    static constexpr int kTitleRow = 585;
    static constexpr int kGetRow = 388;
    static constexpr int kUseRow = 219;  // "Use", the choose button's label
    static constexpr int kChangedRow = 81;
    static constexpr float kStartAngle = 45;
    static constexpr float kTurnPerPixel = -0.5f;

    engine::Text* TitleText = nullptr;
    engine::Text* GetBtnText = nullptr;
    engine::Text* GrayBtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* GetBtn = nullptr;
    engine::Node* GrayBtn = nullptr;
    engine::Node* RoleParent = nullptr;
    // The figure as the window draws it: the shown skin's town picture, facing the way it is turned.
    engine::Image* Figure = nullptr;
    CharacterType RoleType = CharacterType::Queen;
    int ChooseIndex = 0;
    engine::Handle<RoleBase> RoleScript;
    engine::Vec3 RoleAngle{0, kStartAngle, 0};
    bool IsUpdate = false;
    float BeginPointX = 0;

    static const PartTable<ReplacementPanel>& Parts();
    void AwakeInit() override;
    // `data` is a boxed CharacterType.
    void Init(const std::any& data) override;
    void DataInit();
    void ContentInit(const std::vector<int>& skins);
    void ItemInit(int index);
    void BtnInit(int index);
    void CreateRole();
    void ItemInitGuangInit(int index, bool on);
    void OnClickedItemBtn(int index);
    void OnClickedChooseBtn();
    void OnClickedGetBtn();
    void OnClickedDownBtn(const engine::PointerEvent& e);
    void OnClickedMoveBtn(const engine::PointerEvent& e);
    void OnClickedUpBtn();
    void ClosePanel();
    void OnClickedCloseBtn() override;

    // Whole degrees a drag step from x0 to x turns the figure.
    static int TurnOf(float x0, float x);

private:
    void SetLanguageInit();
    void TurnFigure();
    void ShowFigure();
    engine::Node* Card(int index) const;
    const CharacterItemConfigs* Config() const;
    std::string ActivityCode(int index) const;
};

}  // namespace game
