/*
 * Searches the recorded host calls so tests can check what was sent.
 */
#include "support/RecordingHost.h"

#include <algorithm>

namespace testing_support {

std::vector<std::string> RecordingHost::Last(const std::string& operation) const {
    // The search runs from the newest call; an empty result can also mean a call without
    // arguments.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->operation == operation) return it->args;
    return {};
}

bool RecordingHost::Sent(const std::string& code) const {
    return std::any_of(calls.begin(), calls.end(), [&code](const Entry& e) {
        return e.operation == "clickEvent" && e.args == std::vector<std::string>{"A" + code};
    });
}

}  // namespace testing_support
