/*
 * Declares a panel with node and text pointers that start null, a Parts table typed for it, and
 * two ways in for data: Init takes a std::any, DataInit a plain string.
 */
#pragma once

#include <any>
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

// The wish's result: the won card, titled as the wished one or another.
class IllustratedGetWishPanel : public BasePanel {
public:
    static constexpr int kDescRow = 799;
    static constexpr int kBtnRow = 17;
    static constexpr int kWishedRow = 800;
    static constexpr int kOtherRow = 10437;

    // Raw pointers with no destructor to free them: the class doesn't own what they point to, and
    // a use before they are set needs a null check.
    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* ItemDesc1Text = nullptr;
    engine::Text* ItemDesc2Text = nullptr;
    engine::Node* Guang = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Item = nullptr;
    engine::Image* ItemIcon = nullptr;
    std::string Type;

    static const PartTable<IllustratedGetWishPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(const std::string& wished);

private:
    void ItemInit();
    void ItemAnimation();
};

}  // namespace game
