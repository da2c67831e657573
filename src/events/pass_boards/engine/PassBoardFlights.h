#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace game {

class PassBoardPanel;
}  // namespace game

namespace engine {
class Node;
class TweenSequenceRef;
}

namespace game {

// The pass board panel's toasts and its icon flights to the chest. Flights use pooled icons
// under the panel manager's layer for flying objects, so closing the panel does not stop them.
class PassBoardFlights {
public:
    // The layer flights move in: the panel manager's, or the panel's own without a manager.
    static engine::Node* Layer(const PassBoardPanel& panel);
    // Puts a pooled icon into the layer at `position` showing `sprite` at `scale`.
    static void ShowIcon(engine::Node& icon, engine::Node& layer, engine::Vec3 position, const std::string& sprite,
                         float scale);
    // Ends `flight` with `land` (which takes the icon back), and moves it with its icon: the
    // board's close stops every tween of the icon and takes the icon back itself, so a flight it
    // stops gives nothing back twice and runs only `stopped`, for what waits on its end.
    static void EndWithIcon(const engine::TweenSequenceRef& flight, engine::Node& icon, std::function<void()> land,
                            std::function<void()> stopped);
    // A copy of the toast template that grows, rises 100 and fades out.
    static void Toast(PassBoardPanel& panel, engine::Vec3 position, const std::string& text);
    // `count` icons, 0.1 s apart, flying from `position` (flight-layer space) to the chest icon.
    static void ToChest(PassBoardPanel& panel, engine::Vec3 position, int count, const std::string& sprite);
    // `count` icons that grow in place, then arc to the chest; `call` runs after the last.
    static void MergeToChest(PassBoardPanel& panel, engine::Vec3 position, const std::string& icon, int count,
                             std::function<void()> call, float interval);
    // At most five icons under the panel's `PrefabParent`, 0.08 s apart, bursting out from `start`
    // and curving to `end` (both in that holder's space) at `scale`; `call` runs after the last.
    static void Burst(PassBoardPanel& panel, engine::Vec3 start, engine::Vec3 end, int count, float scale,
                      const std::string& sprite, std::function<void()> call);
    // The same with the scale each leg ends at given on its own.
    static void Burst(PassBoardPanel& panel, engine::Vec3 start, engine::Vec3 end, int count, float midScale,
                      float endScale, const std::string& sprite, std::function<void()> call);
};

}  // namespace game
