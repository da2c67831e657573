#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace app {

// Host answers that wait for their time. Each frame the due ones go, in the order they were
// given, to their receiver by method name, as a phone's host delivers them on the main thread.
class DelayedAnswers : public engine::Behaviour {
public:
    void Add(double delaySeconds, std::string receiver, std::string method, std::string text);
    size_t waiting() const { return answers_.size(); }

    void Update() override;

private:
    struct Answer {
        double due;
        std::string receiver, method, text;
    };
    std::vector<Answer> answers_;
};

}  // namespace app
