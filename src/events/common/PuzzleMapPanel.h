#pragma once

#include "engine/Routine.h"
#include "ui/BasePanel.h"

namespace engine {
class Node;
}

namespace game {

// The start screen of a level puzzle: a path of level nodes that grows one node a frame after
// the panel is made, and a one-second routine for the lives and the event's time while it is open.
class PuzzleMapPanel : public BasePanel {
public:
    bool IsUpdate = false;

    void Update() override;
    virtual void UpdateCall() = 0;

protected:
    // Where the path grows and from which template, and how many nodes it has when complete.
    virtual engine::Node* PathParent() const = 0;
    virtual engine::Node* PathItem() const = 0;
    virtual int PathLength() const = 0;
    virtual void ItemInit(engine::Node* item, int index) = 0;
    // Runs once the path is complete.
    virtual void ContentInit() = 0;

    // Runs UpdateCall now and then once a second until stopped.
    void StartCountDown();
    void StopCountDown();

private:
    void CreateItem();

};

}  // namespace game
