#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One past season's themes, each with its progress; a tap opens its theme page.
class IllustratedThemePanel : public BasePanel {
public:
    static constexpr int kTitleRow = 841;
    static constexpr int kCompleteRow = 447;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Image* Icon = nullptr;
    std::vector<std::string> Images;  // picture k - 1 for season k
    std::string Code;

    static const PartTable<IllustratedThemePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
};

}  // namespace game
