#pragma once

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// Asks whether to open the door: its button closes it and moves the open Dinosaur board on to
// the next round; any other close leaves the door open and glowing.
class DinosaurVortexPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;

    static const PartTable<DinosaurVortexPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedEventBtn();
};

}  // namespace game
