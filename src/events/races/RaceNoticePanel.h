#pragma once

#include <any>
#include <array>

#include "store/TickingPanel.h"

namespace engine {
class Text;
}

namespace game {

struct RaceNoticeRow;

// The notice of a race or milestone event in the day before it starts (and Seabed's after its
// end): its title, its descriptions and the countdown. Its row is found by the panel's name.
class RaceNoticePanel : public TickingPanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    std::array<engine::Text*, 3> DescText{};

    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

private:
    void FirstInit();
    const RaceNoticeRow* row_ = nullptr;
};

}  // namespace game
