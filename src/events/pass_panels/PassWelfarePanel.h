#pragma once

#include <any>
#include <array>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "events/common/LockFall.h"
#include "events/pass_boards/engine/PassRecord.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct CommodityItem;
struct PassEvent;
struct PassWelfareRow;

// The three-step welfare offer of the Cake, Dinosaur, Jigsaw and Farm events: two paid packs,
// then a free gift, each opening only after the one before.
class PassWelfarePanel : public BasePanel {
public:
    PassWelfarePanel(const PassWelfareRow& copy, const PassEvent& event) : copy_(&copy), event_(&event) {}

    static constexpr engine::Vec3 kLockHome = LockFall::kHome;
    static constexpr int kSlots = 9;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Text* Gray1Text = nullptr;
    engine::Text* Gray2Text = nullptr;
    engine::Text* Gray2DescText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* GrayBtn1 = nullptr;
    engine::Node* Btn2 = nullptr;
    engine::Node* GrayBtn2 = nullptr;
    engine::Node* Lock2 = nullptr;
    engine::Node* Lock3 = nullptr;
    engine::Node* Arrow1 = nullptr;
    engine::Node* Arrow2 = nullptr;
    std::array<engine::Image*, kSlots> Icons{};
    std::array<engine::Text*, kSlots> Counts{};

    static const PartTable<PassWelfarePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedBuy1Btn();
    void OnClickedBuy2Btn();
    void OnClickedBuy3Btn();

    void ItemInit();
    void SetLanguageInit();
    void CheckLock();
    void CheckAnimation();
    void LockAnimation(engine::Node* lock, int value);
    // Pays the rewards of step index + 1; the flights start from the step's slots.
    void Reward(int index);
    void ClosePanel();
    void UpdateCall();

    // A purchase whose answer comes when no panel is left still pays, without flights.
    static void PayStep(const PassEvent& event, int index, PassWelfarePanel* shown);

private:
    void RewardInit(const CommodityItem& reward, engine::Vec3 position) const;
    void Buy(int priceId, int index);
    void ReleaseMask();
    PassRecord Record() const;
    int Count() const;

    const PassWelfareRow* copy_;
    const PassEvent* event_;
    LockMask mask_;
};

}  // namespace game
