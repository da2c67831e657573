#pragma once

#include <string>
#include <vector>

#include "net/NativeHost.h"

namespace testing_support {

// Records every host call; purchases and videos wait for the test's answer.
class RecordingHost : public game::NativeHost {
public:
    struct Entry {
        std::string operation;
        std::vector<std::string> args;
    };
    std::string Call(const std::string& operation, const std::vector<std::string>& args) override {
        calls.push_back({operation, args});
        return {};
    }
    // The arguments of the last call of `operation`; empty when there was none.
    std::vector<std::string> Last(const std::string& operation) const;
    // Whether the analytics code went to the host (with the bridge's "A" in front).
    bool Sent(const std::string& code) const;
    std::vector<Entry> calls;
};

}  // namespace testing_support
