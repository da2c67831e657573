/*
 * Declares the boost panel, whose setting lives in the player record while its own fields hold
 * bound nodes, components and pictures.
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

// The on/off switch of the output boost (`PlayerData.IsOutputLevelIncreased`).
class BoostPanel : public BasePanel {
public:
    // Distance of the knob from the middle: x is -80 when on and 80 when off.
    static constexpr float kKnobX = 80;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* OffObj = nullptr;
    engine::Node* OnObj = nullptr;
    engine::Image* BtnImage = nullptr;
    engine::Node* Icon = nullptr;
    // Index 0 is the "on" picture, 1 the "off" one.
    std::array<std::string, 2> BtnBg{"icon/boost_on", "icon/boost_off"};

    static const PartTable<BoostPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedChangeBtn();

private:
    void ShowState(bool on);
};

}  // namespace game
