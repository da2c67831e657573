#pragma once

#include <string>

#include "events/common/PuzzleLives.h"

namespace game {

class CanvasMgr;
class CatchGoosePanel;
class CatchGooseStartPanel;
struct CatchGooseData;
struct CatchGooseInfo;

// The CatchGoose event's names and the look-ups its panels share.
class CatchGooseEvent {
public:
    static constexpr const char* kRoundPanel = "CatchGoosePanel";
    static constexpr const char* kStartPanel = "CatchGooseStartPanel";
    static constexpr const char* kPickPanel = "CatchGoosePickPanel";
    static constexpr const char* kLifePanel = "CatchGooseLifePanel";
    static constexpr const char* kFinishPanel = "CatchGooseFinishPanel";
    static constexpr const char* kTemplatePrefix = "prop/Prop_";
    static constexpr const char* kIconPrefix = "propIcon/prop_icon_";
    static constexpr const char* kWorldPath = "catchGoose/propParent";
    static constexpr int kLifePrice = 40;
    static constexpr int kPropTypes = 4;  // Delete, Tips, Refresh, Pause; 4 stands for a life

    // Item type t is drawn as template and sprite number t + 1.
    static std::string Template(int type) { return kTemplatePrefix + std::to_string(type + 1); }
    static std::string Icon(int type) { return kIconPrefix + std::to_string(type + 1); }

    static CatchGoosePanel* Round(const CanvasMgr& mgr);
    // The round when made and showing; null otherwise.
    static CatchGoosePanel* ShowingRound(const CanvasMgr& mgr);
    static CatchGooseStartPanel* Start(const CanvasMgr& mgr);
    static const LivesRule& Lives();
    static CatchGooseData& Data();
    // Adds `count` of prop `type` (4: lives) to the record; false for a type of no prop.
    static bool AddProp(int type, int count);
    // The schedule, or the defaults when the director has none.
    static const CatchGooseInfo& Schedule();
};

}  // namespace game
