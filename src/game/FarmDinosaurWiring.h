#pragma once

namespace game {

class Interface;

// Connects the Farm and Dinosaur boards: the orders' scythe and Dinosaur feeds, the HUD's
// seeding hooks and the tutorial overlay's way back into the Farm panel.
class FarmDinosaurWiring {
public:
    static void Connect();
    static void ConnectInterface(Interface& hud);
};

}  // namespace game
