/*
 * Runs one level of a spot event, tying the countdown and finds kept in play to the nodes on
 * screen. Taps, drags and zooms come in through the DifferentTarget overrides; CheckEventResult
 * judges a tap with DifferentRules and updates play. A level is paused by two separate switches:
 * IsUpdate holds the countdown, Touch holds the handlers. The magnifier and the timeout turn both
 * off, while the win stops just the countdown. SetEventUpdate or the callbacks of the magnifier's
 * trail turn them on again.
 */
#pragma once

#include <any>
#include <array>
#include <vector>

#include "events/common/PuzzleLifeBar.h"
#include "events/puzzles/spot/DifferentEvent.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class AssetBundle;
class Image;
class Text;
}  // namespace engine

namespace game {

struct SpotTwin;
class PoolMgr;

// One level of either spot event: two pictures, a countdown, the finds in a progress bar and
// the magnifier. The panel's name picks its twin: "DifferentPanel" shows two versions of a
// picture, "SeekGoodsPanel" one picture twice with the drawn goods on the lower copy.
class DifferentPanel : public BasePanel, public DifferentTarget {
public:
    static constexpr float kHelpScale = 0.5f;
    static constexpr float kLifeScale = 0.62f;
    // Used twice per hint: 0.5 s of flight, then 0.5 s resting at the target before the trail is
    // hidden, so a hint lasts about one second.
    static constexpr float kTrailSeconds = 0.5f;
    static constexpr int kSeekLevelRow = 537;

    engine::Text* LifeText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* PointText = nullptr;
    engine::Text* DownTimeText = nullptr;
    engine::Text* HelpText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* HelpAdd = nullptr;
    engine::Node* HelpIcon = nullptr;
    engine::Node* HelpBtn = nullptr;
    engine::Node* ProgressIconContent = nullptr;
    engine::Node* ProgressIconItem = nullptr;
    engine::Node* ProgressBoardContent = nullptr;
    engine::Node* ProgressBoardItem = nullptr;
    engine::Node* Warn = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* Icon1 = nullptr;
    engine::Node* Icon2 = nullptr;
    engine::Node* Icon1Parent = nullptr;
    engine::Node* Icon2Parent = nullptr;
    engine::Node* Frame = nullptr;
    engine::Node* OtherEffectParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* RightItem = nullptr;
    engine::Node* TextParent = nullptr;
    // A slot may be null, so loops test each entry before calling it. The magnifier asks slot 0
    // for the position of its tip.
    std::array<DifferentEvent*, 2> EventScript{};
    // Set while the low-time warning loops, which blocks further flashes. StopWarnAnimation leaves
    // it set, so ReviveInit has to clear it.
    bool IsFlicker = false;
    // This and CirEffect stay null until Effect creates them; after that the same node is hidden
    // and shown again for later hints.
    engine::Node* TrailingEffect = nullptr;
    engine::Node* CirEffect = nullptr;
    // While false, UpdateDownTime returns before taking a second off. Taps are not affected by it.
    bool IsUpdate = false;
    DifferentPlay play;

    static const PartTable<DifferentPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void OnClickedQuitBtn();
    void OnClickedAddLiftBtn();
    void OnClickedHelpBtn();
    void Quit();
    void LifeAnimation(engine::Vec3 from, int count);
    void FuncAnimation(engine::Vec3 from, int count);
    void ReviveInit();
    void SetEventUpdate();
    void HelpInit();
    void UpdateCall();
    void UpdateDownTime();

    // From the handlers.
    void CheckEventResult(int index, engine::Vec3 local, engine::Vec3 screen) override;
    void HideCirEffect() override;
    void UpdateIconPosition(engine::Vec3 position) override;
    void UpdateIconScale(engine::Vec3 scale) override;
    void EventMoveAnimation(engine::Vec3 target) override;
    void CreateTrailingEffect(engine::Vec3 target) override;
    engine::Node* RightTemplate() const override { return RightItem; }

    const SpotTwin& twin() const;
    // The level's areas: the difference table's, or the placed goods' (to hit or to mark).
    std::vector<DifferentEventDataConfig> Areas(bool marks) const;
    int Level() const;

private:
    bool IconInit();
    void PlaceGoods(engine::AssetBundle& bundle, int level);
    void PointTextInit();
    void ProgressInit();
    void UpdateProgressIcon();
    void RefreshDownTime();
    void Finish();
    void Success();
    void BackToMap();
    void Touch(bool on);
    void WarnAnimation(bool loop);
    void StopWarnAnimation();
    void ReduceTimeAnimation();
    void CreateTouchEffect(engine::Vec3 screen);
    void CreateCirEffect(engine::Vec3 at);
    void HideTrailingEffect();
    void Pulse();
    void GiveUpLevel();
    // The slot is taken by reference so that the node made on the first call is kept in the
    // panel's own field.
    engine::Node* Effect(engine::Node*& slot, const char* prefab);
    PuzzleLifeBar LifeBar() const;

    const SpotTwin* twin_ = nullptr;
    PoolMgr* pool_ = nullptr;
    bool ticking_ = false;
};

}  // namespace game
