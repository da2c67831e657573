#pragma once

#include "events/common/PuzzleLives.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;
class PoolMgr;
class TriplePanel;
class TripleMapPanel;

// The Triple event's names and the look-ups its panels share.
class TripleEvent {
public:
    static constexpr const char* kBoardPanel = "TriplePanel";
    static constexpr const char* kMapPanel = "TripleMapPanel";
    static constexpr const char* kLifePanel = "TripleLifePanel";
    static constexpr const char* kFinishPanel = "TripleFinishPanel";
    static constexpr const char* kPackPanel = "TriplePackPanel";
    static constexpr const char* kLevelPath = "Json/Triple_";
    static constexpr const char* kIconPrefix = "icon/triple_icon_";
    static constexpr int kMapGuideStep = 69;
    static constexpr int kPlayGuideStep = 70;
    static constexpr int kBoardGuideStep = 71;
    static constexpr int kTripleGuideStep = 72;
    static constexpr int kPropGuideStep = 73;

    // The board or the map when made and showing; null otherwise.
    static TriplePanel* ShowingBoard(const CanvasMgr& mgr);
    static TripleMapPanel* ShowingMap(const CanvasMgr& mgr);
    static TriplePanel* Board(const CanvasMgr& mgr);
    static const LivesRule& Lives();
    // Adds `count` of prop `type` (0 back, 1 tip, 2 refresh) to the record; false for no prop.
    static bool AddProp(int type, int count);
};

}  // namespace game
