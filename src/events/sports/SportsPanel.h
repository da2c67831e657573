#pragma once

#include <any>
#include <array>

#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"
#include "ui/SportsPanelStatus.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The pond of the contest: seven pads, the twelve markers on the pad of the current level, the
// six levels, the players left and both countdowns. It animates the jump onto the first pad when
// a run starts and, after each PK order, the crossing to the next pad while four fall into the
// water; after the sixth it hands over to the reward.
class SportsPanel : public TickingPanel {
public:
    static constexpr int kPads = 7;
    static constexpr int kMarkers = 12;
    static constexpr std::array<engine::Vec2, kPads> kPadPositions = {
        engine::Vec2{66, -398}, {-220, -284}, {43, -164}, {253, -55}, {34, 0}, {-146, 49}, {5, 221}};

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* ItemTimeText = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Figures = nullptr;
    engine::Node* TimeBg = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* Btn = nullptr;

    static const PartTable<SportsPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedStartBtn();
    void OnClickedCloseBtn() override;
    void ClosePanel();

    engine::Node* Pad(int pad) const;  // 1..7

private:
    void Levels() const;
    void Pads() const;
    void GuideCheck() const;
    void Standing();
    void SuccessCheck() const;
    void RunStart();
    void LevelChange();
    void Elimination();
    void Regroup();
    void Landing();
    void Marker(int c, engine::Vec3 at) const;
    void Effect(const std::string& prefab, engine::Vec3 at, float life, float xScale = 1);
    void Mask(bool on);
    void FollowPad(engine::Node* n, const engine::Node* pad) const;

    int level_ = 0;
    int moving_ = 0;
    bool masked_ = false;
};

}  // namespace game
