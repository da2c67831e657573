#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

// The native host layer as the bridge sees it: static operations called by name. Numbers
// travel as decimal text. Answers come back later as messages to the "AndroidMgr" object.
class NativeHost {
public:
    virtual ~NativeHost() = default;
    // The operation's result text; empty for operations without one.
    virtual std::string Call(const std::string& operation, const std::vector<std::string>& args) = 0;

    // The host that bridge variants created from now on talk to; null removes it.
    static void Install(std::shared_ptr<NativeHost> host);
    static std::shared_ptr<NativeHost> Installed();
};

}  // namespace game
