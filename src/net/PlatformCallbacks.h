#pragma once

#include <functional>
#include <string>

namespace game {

struct UserLoginSave;

// Callbacks that wait in the bridge for the host's answer. Any of them may be empty.
using BridgeCallback = std::function<void()>;
using LoginCallback = std::function<void(const UserLoginSave&)>;
using TextCallback = std::function<void(const std::string&)>;

}  // namespace game
