#pragma once

#include <initializer_list>
#include <utility>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FishingPanel;

// What the Fishing board's side panels share: their fixed texts, their light rays and the
// cached board they hand back to.
class FishingSidePanel : public BasePanel {
protected:
    void SetTexts(std::initializer_list<std::pair<engine::Text*, int>> texts) const;
    // One object of "prefab/Guang" under `holder`, made when the panel is first built.
    static void MakeLight(engine::Node* holder);
    // The fish picture's entrance: from scale 3 and clear, it fades in over 0.1 s and settles
    // to 1.6 over 0.4 s.
    static void RevealFish(engine::Image* icon);
    FishingPanel* Board() const;
};

}  // namespace game
