/*
 * Declares a static text panel: AwakeInit does the setup, and opening it only plays the animation.
 */
#pragma once

#include "events/pass_boards/fishing/FishingSidePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Four lines of the Fishing event's rules.
class FishingHelpPanel : public FishingSidePanel {
public:
    static constexpr const char* kName = "FishingHelpPanel";

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;

    static const PartTable<FishingHelpPanel>& Parts();

    void AwakeInit() override;
    // The argument is ignored, since the texts are the same at each opening.
    void Init(const std::any&) override { ShowAni(); }
};

}  // namespace game
