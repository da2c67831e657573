#pragma once

#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The diamond and gold counters of the top bar, and the bounce and sound of a currency icon
// that a reward flight reaches.
class Currencies {
public:
    static const PartTable<Currencies>& Parts();

    engine::Text* DiamondText = nullptr;
    engine::Node* DiamondIcon = nullptr;
    engine::Node* DiamondFree = nullptr;
    engine::Text* GoldText = nullptr;
    engine::Node* GoldIcon = nullptr;

    void Init();
    void WriteGold();
    void AddDiamond(int value, bool isUpdate);
    void WriteValues();

    static void PlaySound(int type);
    // The icon swells and settles back to its base scale.
    static void Bounce(engine::Node* icon, int type);
};

}  // namespace game
