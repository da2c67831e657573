#pragma once

#include <any>

#include "ui/BasePanel.h"

namespace game {

struct RaceEndRow;

// The end of a race series: the place of every race the player finished, one picture each.
// Its row is found by the panel's name.
class RaceEndPanel : public BasePanel {
public:
    static constexpr int kPerRow = 4;
    static constexpr int kRowHeight = 124;
    static constexpr int kRowGap = 20;
    static constexpr float kCellWidth = 134;

    // The list's height for `entries` places, at least `least`.
    static int ContentHeight(int entries, int least);

    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

private:
    void FirstInit();
    void ListInit();
    const RaceEndRow* row_ = nullptr;
};

}  // namespace game
