#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The past seasons, two a row, each with its picture and card count; a tap lists its themes.
class IllustratedCollectPanel : public BasePanel {
public:
    static constexpr int kTitleRow = 841;

    engine::Text* TitleText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;

    static const PartTable<IllustratedCollectPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;

private:
    void Entry(engine::Node* grid, int season);
};

}  // namespace game
