/*
 * Ties the rules of an attempt, kept in ScrewBoard, to the nodes the player sees. AwakeInit fills
 * the node and text members once, while Init resets board and Data for each attempt. Nails and
 * other panels come in through the public calls, such as EventNail or Revive, and the private
 * steps are chained by Init and by the ends of animations. Flight and box callbacks reach the
 * panel through a handle, since it may be gone when they run.
 */
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "events/common/PuzzleLifeBar.h"
#include "events/puzzles/screw/ScrewBoard.h"
#include "events/puzzles/screw/ScrewLevel.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Collider2D;
class Material;
class Text;
}  // namespace engine

namespace game {

class PoolMgr;
class ScrewPiece;

// The Screw board: the plate stack in its layers, the boxes at the top, the holding row,
// storage, the level path, the lives and the three props. An attempt lives only here.
class ScrewPanel : public BasePanel {
public:
    static constexpr int kDescRow = 809;
    static constexpr int kLimitRow = 848;
    static constexpr int kRewardTitleRow = 18;
    // Zero-based places in the canvas manager's guide list: this one for the first nail, the next
    // for the first box change.
    static constexpr int kGuideStep = 128;
    static constexpr int kBoxGuideStep = 129;
    static constexpr float kLifeIconScale = 0.62f;
    // Distance from the top edge down to a box. On a canvas 1920 high that is 960 - 328 = 632
    // above the centre.
    static constexpr float kBoxTop = 328;
    // How far beyond the top edge a full box travels: 960 + 80 = 1040 on the same canvas.
    static constexpr float kBoxAway = 80;
    // Seconds for a full box to leave, and again for the new one to grow, so a change takes 0.6 in
    // all.
    static constexpr float kBoxMove = 0.3f;
    // A flight rises for 0.3, waits kTurnDelay and sinks for kSettle: 0.3 + 0.1 + 0.3 = 0.7
    // seconds until the screw counts as landed.
    static constexpr float kRise = 0.3f;
    static constexpr float kTurnDelay = 0.1f;
    static constexpr float kSettle = 0.3f;
    static constexpr float kSlide = 0.2f;
    static constexpr float kHoleDelay = 1.0f;
    static constexpr float kBoxDelay = 0.8f;
    static constexpr float kEffectSeconds = 2;
    static constexpr int kPoolSize = 60;
    static constexpr engine::Color kGreyTint{0.62f, 0.62f, 0.64f, 1};

    engine::Text* LifeText = nullptr;
    engine::Text* LifeTimeText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    std::array<engine::Node*, 3> PropAdd{};       // hole, hammer, box
    std::array<engine::Node*, 3> PropCountObj{};
    std::array<engine::Text*, 3> PropCountText{};
    std::array<engine::Node*, 3> PropIcon{};
    engine::Node* BoxItems = nullptr;
    engine::Node* HoleItems = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* LayerParent = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* Hammer = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* EffectParent = nullptr;
    std::shared_ptr<engine::Material> GrayMaterial;
    std::shared_ptr<engine::Material> DefaultMaterial;

    // The state of the current attempt. It runs ahead of the picture: a screw has its place here
    // before its flight begins.
    ScrewBoard board;
    ScrewCheckerboardData Data;

    static const PartTable<ScrewPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    // Takes a screw that has passed both CheckColliderStatus and CheckAbleEvent; it does not ask
    // them again.
    void EventNail(int colour, engine::Vec3 world);
    bool CheckAbleEvent(int colour) const { return board.CheckAbleEvent(colour); }
    bool CheckHammerAbleEvent(int colour) const { return board.CheckHammerAbleEvent(colour); }
    // The layer is the one the nail's own plate lies in; only layers above it are searched.
    bool CheckColliderStatus(const engine::Collider2D& nail, int layer) const;
    void SetPrefabStatus();
    void Revive();
    bool GetIsEventHammer() const { return board.IsEventHammer; }
    void Quit() { OnClickedCloseBtn(); }
    // For nails that leave the stack without filling a box, since BoxComplete takes off only whole
    // boxes.
    void ReduceNailCount(int count) { board.NailCount -= count; }
    // Places the screw in a box or not at all; unlike EventNail it never uses a hole and leaves
    // CompleteCount alone.
    void EventHammerNail(int colour, engine::Vec3 world);
    void HammerStartAnimation(engine::Vec3 plate, engine::Vec2 pointer, std::vector<int> colours,
                              std::vector<engine::Vec3> positions, std::function<void()> onHit);
    void FuncAnimation(engine::Vec3 position, int type, int count);
    void LifeAnimation(engine::Vec3 position, int count);
    void UpdateCall();

    void OnClickedQuitBtn();
    void OnClickedAddLifeBtn();
    void OnClickedHoleBtn();
    void OnClickedBoxBtn();
    void OnClickedHammerBtn();

    PoolMgr* pool() const { return pool_; }
    engine::Vec2 canvasSize() const;
    // The layer objects under the layer parent, bottom first.
    std::vector<engine::Node*> Layers() const;
    std::vector<ScrewPiece*> Plates() const;
    engine::Node* BoxItem(int i) const;
    engine::Node* HoleItem(int i) const;

private:
    void ClearAll();
    void ClearPrefab();
    bool DataInit();
    void PrefabInit();
    void LevelFault(const std::string& why);
    void PropInit(int type);
    bool TakeProp(int type, int& added, int limit);
    void HoleItemsInit();
    void BoxItemsInit();
    void BoxItemInit(int box);
    void ItemsInit();
    void ItemInit(engine::Node* item, int number, bool complete, bool last);
    void UpdateProgress();
    void NailAnimation(int colour, engine::Vec3 from, engine::Vec3 to, std::function<void()> landed);
    void NailToBox(int colour, engine::Vec3 from, ScrewBoard::Place place);
    void CheckBoxAnimation(int box, int slot);
    void BoxComplete(int box);
    void ReduceStoredList(int box);
    void CheckFinish();
    void Success();
    void Fail();
    void GuideInit();
    void GuideTwoInit();
    void ShowGuide(int step, engine::Vec3 at, bool place);
    void SetHammerMode(bool on);
    void ShowTopMask() const;
    void HideTopMask() const;
    void Toast(int row) const;
    std::vector<int> ShownColours() const;
    engine::Vec3 Local(engine::Vec3 world) const;
    void StopCountDown();
    PuzzleLifeBar LifeBar() const;

    // Found in AwakeInit and not owned; it may be null.
    PoolMgr* pool_ = nullptr;
    // These two belong to the marker of the current level and are looked up again by ItemsInit at
    // each start.
    engine::Node* progressBar_ = nullptr;
    engine::Text* progressText_ = nullptr;
    float distance_ = ScrewPath::kWidth;
};

}  // namespace game
