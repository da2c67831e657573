#pragma once

#include <array>

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class CheckerboardPanel;
struct MilestoneCardRow;
struct RaceCardRow;

// The card of a race series or of a milestone track (Bailey's, Seabed's) on the main board's order strip: the
// progress toward the target (or the next step), the player's place, the countdown, and a
// pulsing claim button once the target is reached. Its row is found by the card's name.
class RaceTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/RaceTaskItem";
    static constexpr float kBarWidth = 164;
    static constexpr float kBarHeight = 34;
    static constexpr float kRewardSize = 50;
    static constexpr int kBtnRow = 53;

    engine::Text* TimeText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Guang = nullptr;
    engine::Image* BtnBlack = nullptr;
    engine::Node* ProgressIcon = nullptr;
    std::array<engine::Node*, 5> RankList{};
    std::array<engine::Node*, 3> Rewards{};  // "btn/img7", "btn/img6", "btn/img5"
    // The event's character, which also makes the card's entrance; hidden on cards without one.
    engine::Node* RoleNode = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    int Count = 0;  // the Bailey card: the first unclaimed step

    // The card of `activity` on the strip that shows, if any.
    static RaceTaskItem* Find(int activity);

    void Awake() override;
    void Init();
    void UpdateProgress();
    void UpdateRanking();
    void UpdateTime();
    void ProgressIconInit();
    void OnClickedBtn();
    // The tokens `activity` flies on the board land on this card's progress icon.
    void AimFlights(CheckerboardPanel& board, int activity);

private:
    void RoleInit();
    void RaceProgress();
    void MilestoneProgress(const MilestoneCardRow& track);
    void ButtonAnimation();
    void ShowClaim(bool shown);

    const RaceCardRow* row_ = nullptr;
    bool pulsing_ = false;
};

}  // namespace game
