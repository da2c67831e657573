#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine

namespace game {

struct TreasureItemsConfigs;

// The wall picture over the ice board: a slot per gem (a placeholder until its gem arrives), the
// level's prize box, the door that opens when the level is done and the column that drops
// away. Its completion clip's events fly the box ("PlayAnimationCall") and take the door
// effect ("RemoveDoorEffect").
class TreasureWall : public engine::Behaviour {
public:
    static constexpr const char* kCompleteClip = "TreasureWallAnimation";
    static constexpr const char* kOverClip = "TreasureWallOverAnimation";
    static constexpr const char* kDoor = "prefab/Door";

    engine::Node* Wall = nullptr;
    engine::Node* Door = nullptr;
    engine::ClipPlayer* Ani = nullptr;
    std::vector<engine::Node*> Gem;
    engine::Node* Effect = nullptr;
    engine::Node* Mosaic = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Mask = nullptr;
    engine::Node* Column = nullptr;
    std::map<int, engine::NodeHandle> List;
    engine::Vec3 BoxPosition{};
    std::function<void()> Call;
    std::function<void()> Func;
    engine::NodeHandle DoorEffect;

    void Awake() override;
    // Shows the slots of the gems in `found`, a placeholder at every other, and the level's box.
    void Init(const std::vector<int>& found);
    void LoadEffect(int index);
    engine::Vec3 GetGemPosition(int index) const;
    void GemAppearAnimation(int index);
    void LoadMosaic(int index);
    void PlayCompleteAnimation();
    void AddDoorEffect();
    void RemoveDoorEffect();
    void PlayAnimationCall();
    void ColumnAnimation();
    void GameOver();
    void SetBoxPosition(engine::Vec3 position) { BoxPosition = position; }
    void SetCall(std::function<void()> call) { Call = std::move(call); }
    void SetFunc(std::function<void()> func) { Func = std::move(func); }

private:
    static const TreasureItemsConfigs* Data();
    engine::Node* Slot(int index) const;
    void Bind();

    bool bound_ = false;
};

}  // namespace game
