#pragma once

namespace game {

class EventStage;

// The water grid in the game: only its classes; it has no button, schedule or reward, and only
// `open DrizoPanel` leads to it.
class DrizoModule {
public:
    static void Install(EventStage& stage);
};

}  // namespace game
