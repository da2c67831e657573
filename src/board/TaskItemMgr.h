#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/TaskItemInfoExcelItem.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class TaskMgr;

// One order card on the orders strip: the character, up to three wanted items with a tick on
// each one held, the coins it pays, a countdown for timed orders and the complete button.
// Cards are pooled and reused for any order.
class TaskItemMgr : public engine::Behaviour {
public:
    using Counts = std::map<int, int>;

    static constexpr int kButtonTextRow = 308;
    static constexpr const char* kRoleStand = "plot-stand";

    // The card background of the board's look row for the running season.
    static std::string SeasonBackground();

    engine::Node* Guang = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    engine::Node* TipItem = nullptr;
    engine::Node* Btn = nullptr;
    engine::Image* BtnBlack = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Top = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Image* BottomBg = nullptr;
    engine::Image* CardIcon = nullptr;
    engine::Node* CardItem = nullptr;
    engine::Text* TimeText = nullptr;

    // The row of the order; a card without one reports order 0 and the first character.
    const TaskItemInfoExcelItem* Info = nullptr;
    int CompleteCount = 0;
    bool IsComplete = false;
    bool IsDestory = false;
    bool IsShowAnimation = false;

    // An event's badge on the cards, handed in by its module at install: its node as the card's
    // prefab names it, its place among the card's badges (lower first), what it reads
    // for the card's order (null before the card has one) and, where it has one, what it does as
    // the order is handed in while the badge shows.
    using BadgeText = std::function<std::string(const TaskItemInfoExcelItem* order)>;
    struct BadgeRow {
        std::string node = {};
        size_t place = 0;
        BadgeText text = nullptr;
        std::function<void(TaskMgr& strip, const engine::Node& badge, const TaskItemInfoExcelItem* order)> handedIn = nullptr;
    };
    // A second row of one node replaces the first.
    static void AddBadge(BadgeRow row);
    // A badge's text: the order's `field`, `less` taken off and never below 0, after `sign`.
    static BadgeText Reads(const char* sign, int TaskItemInfoExcelItem::*field, int less = 0);
    // `count` copies of a badge's icon fly from the card to the strip card of `activity`;
    // `sprite` empty: the badge's own picture flies.
    static void BadgeFlight(TaskMgr& strip, const engine::Node* icon, int activity, int count, const std::string& sprite = {});
    // The badges of the events an order also feeds, by node name, in their places; each event
    // shows its own.
    static const std::vector<std::string>& EventBadges();

    // Where a card's shown badges stand: rows from first to last, each centred on x 0, at most
    // `perRow` a row `step` apart; more than the rows hold draw closer together in their rows.
    struct BadgeRows {
        std::vector<float> ys;
        size_t perRow = 1;
        float step = 0;
    };
    // Puts the active badges of `names` under `card` side by side in their order, so no two
    // share a place.
    static void LayBadges(engine::Node& card, const std::vector<std::string>& names, const BadgeRows& rows);

    void Awake() override;

    void SetStrip(TaskMgr* strip) { strip_ = strip; }
    void DataInit(const TaskItemInfoExcelItem* row, bool isAnimation);
    void Init(bool isAnimation, const Counts& counts);
    void CheckTask(const Counts& counts);
    void TipsInit();
    void UpdateTime(int time);
    void SetRoleStatus(float distance);
    bool RoomForRole() const;
    void ClearSelf();

    void OnClickedCompleteBtn();
    // The double mark of a collection event's orders opens its double panel.
    void OnClickedHalloweenDoubleBtn() const;
    void OnClickedThanksGivingDoubleBtn() const;
    void DoneInit();

    int GetAvatarId() const { return Info ? Info->TaskAvatar : 0; }
    int GetItemId() const { return Info ? Info->Id : 0; }
    int GetCompleteCount() const { return CompleteCount; }
    bool GetIsComplete() const { return IsComplete; }
    bool GetIsDestory() const { return IsDestory; }

private:
    // What the order pays the dice event: every order at least one die.
    void BindFields();
    void RoleInit();
    void RoleSkinInit();
    void ShowRole(bool report);
    void PlayRole(const char* name, bool loop);
    void ContentInit(const Counts& counts);
    std::vector<bool> Ticks(const Counts& counts) const;
    void ItemIconInit(engine::Image* image, int itemId, int targets) const;
    void BtnInit(bool flag);
    void InterfaceInit();
    void UpdateGoldIcon();
    void GuideInit();
    void DoneAnimation(engine::Vec3 coinFrom);
    void PointFlights();
    void DestroyAnimation();
    void Destroy(engine::Vec3 coinFrom);
    void ScaleAnimation();
    void CreateAnimation();
    void ShowAnimation();
    void DelayAnimation();
    void ButtonAnimation();
    void OnClickedInfoBtn(int itemId);
    void Pending(std::function<void()> step, float delay);
    void StopPending();
    engine::Vec3 EffectPosition(const engine::Node* n) const;

    TaskMgr* strip_ = nullptr;
    bool made_ = false;
};

}  // namespace game
