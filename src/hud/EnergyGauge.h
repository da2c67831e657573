#pragma once

#include "hud/EnergyClock.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct PlayerData;

// One energy counter of the top bar: the number, the recovery countdown and the add button.
// The game's energy and the event energy are two of these, each over its own player fields.
class EnergyGauge {
public:
    // The player's fields this gauge shows; `infiniteUntil` is null when it has no infinite look.
    struct Fields {
        int PlayerData::*value;
        int PlayerData::*recoveryTime;
        int PlayerData::*infiniteUntil = nullptr;
    };

    EnergyGauge(Fields fields, EnergyClock clock) : fields_(fields), clock_(clock) {}

    // The parts of the game's energy and of the event energy in the top bar's layout.
    static const PartTable<EnergyGauge>& EnergyParts();
    static const PartTable<EnergyGauge>& EventParts();

    engine::Node* Obj = nullptr;
    engine::Text* Text = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* AddButton = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* Black = nullptr;
    engine::Node* Normal = nullptr;
    engine::Node* Infinite = nullptr;
    engine::Text* InfiniteTimeText = nullptr;

    int cap() const { return clock_.cap(); }
    int value() const;
    // Whether the infinite look shows: spends then leave the value unchanged.
    bool IsInfinite() const;

    void Init();
    void Increase(int time);
    void Show(bool isUpdate);
    // The once-a-second countdown: credits whole periods and writes the time to the next point.
    void Tick(int time);
    // Adds `value`, capped unless `isUp`; a spend that leaves the cap starts recovery now.
    void Add(int value, bool isUp);
    void WriteValue();

private:
    Fields fields_;
    const EnergyClock clock_;
};

}  // namespace game
