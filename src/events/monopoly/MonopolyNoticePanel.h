#pragma once

#include <any>
#include <functional>
#include <string>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// Shown before the dice event starts: two figures, a third fading in, and the time to the start.
class MonopolyNoticePanel : public TickingPanel {
public:
    static constexpr const char* kName = "MonopolyNoticePanel";
    static constexpr float kRoleFade = 3;

    engine::SkeletonAnimation* Figure1 = nullptr;
    engine::SkeletonAnimation* Figure2 = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    std::string Desc;

    static const PartTable<MonopolyNoticePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

private:
    void PlayDelayAnimation();
    void SetLanguageInit();
    void PlayFigures(const char* animation);
};

}  // namespace game
