#pragma once

namespace game {

class CanvasMgr;
class EventStage;

// The Baby track: its panels and token shop, the producers' tokens, its strip card and the
// tutorial steps its panel continues.
class BabyModule {
public:
    static void Install(EventStage& stage);

private:
    static void ConnectRoutes();
    static void Connect(CanvasMgr& canvas);
};

}  // namespace game
