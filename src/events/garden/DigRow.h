#pragma once

#include <array>
#include <memory>
#include <string>

namespace game {

struct EventSchedules;
struct GardenData;
struct GardenInfo;
struct PlayerData;
struct UserOperateData;

// How the two dig boards differ: Garden (animals) and Search (ghosts) play one game over one
// record type, each with its own record, names, texts, pictures and tutorial.
struct DigRow {
    int activity = 0;
    const char* name = nullptr;  // "Garden", "Search": the prefix of its panels and card
    std::shared_ptr<GardenData> PlayerData::*record = nullptr;
    std::shared_ptr<GardenInfo> EventSchedules::*schedule = nullptr;
    bool search = false;  // one ghost id per kind, a strip per id, the hammer's dig
    int titleRow = 0;
    const char* picture = nullptr;  // sprite prefix of the pictures and strip icons
    const char* tilePool = nullptr;
    float bottomGap = 0;  // the bottom area's distance below the floor's edge
    int guideStep = 0;    // the first of the board's six tutorial steps
    bool UserOperateData::*firstGuide = nullptr;
    bool UserOperateData::*secondGuide = nullptr;
    int endOpenRow = 0;  // the end panel's first line while levels are left, and when all are done
    int endDoneRow = 0;
    std::array<int, 5> helpRows{};
    const char* helpPanel = nullptr;
    // The uncover flight: the wait, the grow's delay and scale, the shrink into the strip.
    float uncoverWait = 0;
    float growDelay = 0;
    float growScale = 1;
    float shrinkSeconds = 0;

    std::string Panel() const { return std::string(name) + "Panel"; }
    std::string StartPanel() const { return std::string(name) + "StartPanel"; }
    std::string EndPanel() const { return std::string(name) + "EndPanel"; }
    std::string PickPanel() const { return std::string(name) + "PickPanel"; }
    std::string TaskItem() const { return std::string(name) + "TaskItem"; }

    static const DigRow& Garden();
    static const DigRow& Search();
    // Both rows, null-terminated.
    static const DigRow* const* All();
};

}  // namespace game
