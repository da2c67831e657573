#pragma once

#include "events/pass_boards/fishing/FishingSidePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Every star milestone's rewards, one row each, filled once when the panel is built.
class FishingListPanel : public FishingSidePanel {
public:
    static constexpr const char* kName = "FishingListPanel";
    static constexpr int kSlots = 4;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;

    static const PartTable<FishingListPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any&) override { ShowAni(); }
    void ItemInit(engine::Node& row, int index);
};

}  // namespace game
