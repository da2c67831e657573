#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The top bar's four zones sliding off and back on screen, and the settings column folding
// open and shut.
class TopBarMotion {
public:
    static const PartTable<TopBarMotion>& Parts();

    engine::Node* Top = nullptr;
    engine::Node* Left = nullptr;
    engine::Node* Right = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* UpdownIcon = nullptr;
    engine::Node* SetMaskRect = nullptr;
    engine::Node* SetBlack = nullptr;
    bool IsExpand = false;

    // The zones slide in on a canvas of `size`; `done` runs once the top zone is in place.
    void SlideIn(engine::Vec2 size, bool isOnlyTop, std::function<void()> done);
    // The zones slide out; `done` runs once the left zone is out.
    void SlideOut(engine::Vec2 size, std::function<void()> done);
    void SetShown(bool shown, engine::Vec2 size);
    // A button of the game canvas over the top zone (the guest's login) that must leave with
    // the zones, or it stands over a full-screen board's own buttons.
    void SetRider(engine::Node* rider);
    void KillFold(bool expanded);
    void Expand();
    void Recover();

private:
    // Our layout puts a second column of buttons and the event lane's second column right of the
    // left zone's first; the zone's out position would leave them on the screen, so they slide
    // in behind the first column.
    void SlideColumn(bool out);

    // The rider off the screen's top or back at its layout height.
    void Ride(engine::Vec2 size, bool out, bool at_once);

    std::vector<std::pair<engine::NodeHandle, float>> column_;  // button, its layout x
    bool columnKept_ = false;
    engine::NodeHandle rider_;
    float riderY_ = 0;  // its layout y
};

}  // namespace game
