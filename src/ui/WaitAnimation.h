#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace game {

// "Waiting." "Waiting.." "Waiting..." on a text, for as long as its object stays active.
class WaitAnimation : public engine::Behaviour {
public:
    static constexpr int kMessageRow = 85;
    static constexpr float kStepTime = 0.3f;

    // Where language rows are read; the panel manager points it at the game's tables.
    using TextSource = std::function<std::string(int row)>;
    static void SetTextSource(TextSource source);

    engine::Handle<engine::Text> contentText;
    std::array<std::string, 3> points{".", "..", "..."};
    std::string Desc;

    void Start() override;

private:
    engine::Routine Dots();
};

}  // namespace game
