#pragma once

#include <string>

#include "core/CommodityType.h"

namespace engine {
class Node;
class Text;
}

namespace game {

class CanvasMgr;
class CheckerboardPanel;
class Interface;
struct CastleData;
struct CastleInfo;
struct PlayerData;

// What the two task-track events differ in: Castle and Fruit are one implementation over these
// rows, which name their records, panels, texts, guide steps and purchase tags.
struct CastleRow {
    int activity = 0;
    std::string name;  // "Castle": panels, pools and pop-ups are named after it
    CastleData& (*record)(PlayerData&) = nullptr;
    CastleInfo& (*schedule)() = nullptr;
    int titleRow = 0;
    int contentExtra = 0;  // the track content's height beyond its rows
    int firstGuide = 0;    // the main panel's first guide step and row
    CommodityType points = CommodityType::Castle;  // the claim's reward entry
    void (CheckerboardPanel::*tip)(int chain) = nullptr;
    bool startCloseRemoves = false;  // the start panel's close also runs the base close
    // The pick game.
    int pickTitleRow = 0;
    std::string pickArt;    // its backgrounds: "icon/" + art + "_pick_" + number
    float firstGoodY = 0;  // the first good's height on an offer
    engine::Text* (*pickText)(Interface&) = nullptr;  // the HUD's pick countdown, which the panel copies
    engine::Node* (*pickBtn)(Interface&) = nullptr;   // the HUD's pick button, shown while the pick is offered
    std::string icon;  // its points' reward icon

    std::string Panel() const { return name + "Panel"; }
    std::string StartPanel() const { return name + "StartPanel"; }
    std::string RefreshPanel() const { return name + "RefreshPanel"; }
    std::string RewardPanel() const { return name + "RewardPanel"; }
    std::string CompletePanel() const { return name + "CompletePanel"; }
    std::string SuccessPanel() const { return name + "SuccessPanel"; }
    std::string TaskItem() const { return name + "TaskItem"; }
    std::string BoardCard() const { return name + "CheckboarderItem"; }
    std::string StripBtn() const { return name + "Btn"; }
    std::string PickPanel() const { return name + "PickPanel"; }
    std::string PickData() const { return "configs/" + name + "PickData"; }
    // "1002_" + price, or with `vip` "1002_2_" + price.
    std::string Tag(int price, bool vip) const;

    static const CastleRow& Castle();
    static const CastleRow& Fruit();
    static const CastleRow* const* All();  // both, then null
    static const CastleRow* Find(int activity);

    // The record and schedule of this event in the running game.
    CastleData& Data() const;
    CastleInfo& Info() const;
};

}  // namespace game
