/*
 * Shows and changes one energy counter whose numbers live in the player data, reached through the
 * member pointers in fields_. Tick picks one of three looks: infinite, recovering or full. When a
 * period has run out it calls Increase, which credits the points and calls Tick again to redraw.
 * With a positive period that credit either fills the gauge or moves the recovery time to within
 * one period of now, so the second Tick does not call Increase again.
 */
#include "hud/EnergyGauge.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/NetworkMgr.h"

namespace game {

const PartTable<EnergyGauge>& EnergyGauge::EnergyParts() {
    static const PartTable<EnergyGauge> table("Interface", {
        NodePart("Top/EnergyObj", &EnergyGauge::Obj),
        NodePart("Top/EnergyObj/EnergyNormal", &EnergyGauge::Normal),
        NodePart("Top/EnergyObj/EnergyNormal/EnergyIcon", &EnergyGauge::Icon),
        NodePart("Top/EnergyObj/EnergyInfinite", &EnergyGauge::Infinite),
        NodePart("Top/EnergyObj/EnergyBtn", &EnergyGauge::Btn),
        NodePart("Top/EnergyObj/EnergyAddButton", &EnergyGauge::AddButton),
        NodePart("Top/EnergyObj/EnergyBlack", &EnergyGauge::Black),
        ComponentPart<engine::Text>("Top/EnergyObj/EnergyText", &EnergyGauge::Text, PartKind::Text),
        ComponentPart<engine::Text>("Top/EnergyObj/EnergyBlack/EnergyTimeText", &EnergyGauge::TimeText, PartKind::Text),
        ComponentPart<engine::Text>("Top/EnergyObj/EnergyInfinite/InfiniteEnergyTimeText", &EnergyGauge::InfiniteTimeText,
                                    PartKind::Text),
    });
    return table;
}

// This table has no entries for Normal, Infinite and InfiniteTimeText, so they stay null in a
// gauge bound through it alone.
const PartTable<EnergyGauge>& EnergyGauge::EventParts() {
    static const PartTable<EnergyGauge> table("Interface", {
        NodePart("Top/AliceEnergyObj", &EnergyGauge::Obj),
        NodePart("Top/AliceEnergyObj/AliceEnergyIcon", &EnergyGauge::Icon),
        NodePart("Top/AliceEnergyObj/AliceEnergyBtn", &EnergyGauge::Btn),
        NodePart("Top/AliceEnergyObj/AliceEnergyAddButton", &EnergyGauge::AddButton),
        NodePart("Top/AliceEnergyObj/AliceEnergyBlack", &EnergyGauge::Black),
        ComponentPart<engine::Text>("Top/AliceEnergyObj/AliceEnergyText", &EnergyGauge::Text, PartKind::Text),
        ComponentPart<engine::Text>("Top/AliceEnergyObj/AliceEnergyBlack/AliceEnergyTimeText", &EnergyGauge::TimeText,
                                    PartKind::Text),
    });
    return table;
}

int EnergyGauge::value() const { return Player().*fields_.value; }

// Reads the node that Tick switches, not the player's end time, so the answer changes with the
// next Tick.
bool EnergyGauge::IsInfinite() const { return NodeLookup::IsShown(Infinite); }

void EnergyGauge::Init() {
    // A full gauge has nothing to credit and is only drawn; its recovery time is left for the next
    // Tick to move.
    if (value() > clock_.cap() - 1) Show(true);
    else Increase(NetworkMgr::GetTime());
}

void EnergyGauge::Increase(int time) {
    PlayerData& player = Player();
    clock_.Increase(player.*fields_.value, player.*fields_.recoveryTime, time);
    Tick(time);
    Show(true);
}

void EnergyGauge::Show(bool isUpdate) {
    const int energy = value();
    if (isUpdate) NodeLookup::Write(Text, energy);
    const bool below = energy < clock_.cap();
    NodeLookup::Show(Btn, below);
    if (TimeText) TimeText->node()->SetActive(below);
}

void EnergyGauge::Tick(int time) {
    PlayerData& player = Player();
    // The member pointer is tested first because it is null for a gauge without an infinite look,
    // and a null one must not be applied to the player.
    if (fields_.infiniteUntil && time < player.*fields_.infiniteUntil) {
        NodeLookup::Show(Normal, false);
        NodeLookup::Show(Infinite, true);
        NodeLookup::Show(Black, true);
        NodeLookup::Write(InfiniteTimeText, UtilTools::TimeCountDown(player.*fields_.infiniteUntil - time));
        // Leaves the recovery time alone, so if the gauge is below the cap, the periods that
        // passed meanwhile are credited by the first Tick after the infinite time ends.
        return;
    }
    NodeLookup::Show(Normal, true);
    NodeLookup::Show(Infinite, false);
    int& recovery = player.*fields_.recoveryTime;
    if (value() < clock_.cap()) {
        NodeLookup::Show(Black, true);
        if (time < recovery + clock_.period())
            NodeLookup::Write(TimeText, UtilTools::TimeCountDown(clock_.SecondsLeft(recovery, time)));
        else Increase(time);
    } else {
        NodeLookup::Show(Black, false);
        // The recovery time follows the clock while the gauge is full, so time spent full never
        // counts toward a later point.
        recovery = time;
    }
}

// Changes the stored value without writing the number; Show or WriteValue puts it on screen.
void EnergyGauge::Add(int value, bool isUp) {
    int& energy = Player().*fields_.value;
    const int before = energy;
    const int cap = clock_.cap();
    // With a cap of 100, adding 20 to 95 gives 100, or 115 when isUp is set.
    energy = isUp ? energy + value : std::min(cap, energy + value);
    // Only the spend that leaves the cap restarts the countdown. With a cap of 100, going from 100
    // to 90 does, while 90 to 80 keeps the seconds already gathered.
    if (value < 0 && before >= cap && energy < cap) {
        const int now = NetworkMgr::GetTime();
        Player().*fields_.recoveryTime = now;
        Tick(now);
    }
}

void EnergyGauge::WriteValue() { NodeLookup::Write(Text, value()); }

}  // namespace game
