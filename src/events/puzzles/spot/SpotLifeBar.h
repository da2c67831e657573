#pragma once

#include "events/common/PuzzleLifeBar.h"
#include "events/puzzles/spot/DifferentRules.h"
#include "events/puzzles/spot/SpotEvent.h"

namespace game {

// The lives bar over the parts a spot panel binds (the map and the play panel bind the same).
template <class Panel>
PuzzleLifeBar SpotLifeBar(const Panel& panel) {
    SpotRecord record = SpotEvent::Record(panel.twin());
    PuzzleLifeBar bar;
    bar.LifeText = panel.LifeText;
    bar.Timer = panel.TimeText;
    bar.LifeTimeBg = panel.LifeTimeBg;
    bar.LifeAdd = panel.LifeAdd;
    bar.LifeBtn = panel.LifeBtn;
    bar.LifeIcon = panel.LifeIcon;
    bar.iconScale = Panel::kLifeScale;
    bar.lives = &record.Life;
    bar.recovery = &record.LifeRecoveryTime;
    bar.rule = DifferentRules::Lives();
    return bar;
}

}  // namespace game
