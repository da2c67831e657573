#pragma once

#include <string>

#include "engine/Math.h"
#include "events/common/PuzzleLives.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;
class PoolMgr;
class ScrewPanel;
struct ScrewData;
struct TripleConfigs;

// The Screw event's names and the look-ups its panels share.
class ScrewEvent {
public:
    static constexpr const char* kBoardPanel = "ScrewPanel";
    static constexpr const char* kLifePanel = "ScrewLifePanel";
    static constexpr const char* kFinishPanel = "ScrewFinishPanel";
    static constexpr const char* kPackPanel = "ScrewPackPanel";
    static constexpr const char* kLevelPath = "screw/screw_";
    static constexpr const char* kPlatePath = "screwPrefab/ScrewPiece_";
    static constexpr const char* kRewards = "configs/ScrewConfigs";
    static constexpr const char* kNailLayer = "ScrewLayer_Nail";
    static constexpr const char* kPlateLayer = "ScrewLayer_";
    static constexpr const char* kDefaultMaterial = "ScrewPlate";
    static constexpr const char* kGrayMaterial = "ScrewPlateGray";
    static constexpr const char* kColorKey = "_MainColor1";
    static constexpr int kFirstPlateSlot = 8;  // ScrewLayer_1 .. _12 take slots 8 to 19
    static constexpr int kNailSlot = 20;

    static ScrewData& Data();
    // The record's count of prop `type`: 0 holes, 1 hammers, 2 (and above) boxes.
    static int& Prop(int type);
    // Adds `count` of prop `type` to the record; false for a type of no prop.
    static bool AddProp(int type, int count);
    static const TripleConfigs& Rewards();
    static const LivesRule& Lives();
    // "nail/nail_" + (colour + 1) + "_" + kind: 1 head, 3 box, 4 shank; colour -1 is the empty hole.
    static std::string Sprite(int colour, int kind);

    static ScrewPanel* Board(const CanvasMgr& mgr);
    static ScrewPanel* ShowingBoard(const CanvasMgr& mgr);

    // Names the physics layers and sets the matrix: plates of the stack lie over each other
    // freely and screws touch nothing; only the cover test asks whether shapes meet.
    static void RegisterLayers();
    // Puts a node and everything under it on a named layer; an unknown name changes nothing.
    static void SetLayer(engine::Node& node, const std::string& name);

    // A life bought while the board is not showing: it is added and flies to the HUD's button.
    static void LifeAnimation(CanvasMgr& mgr, engine::Vec3 position, int count, const std::string& sprite);
};

}  // namespace game
