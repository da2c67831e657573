#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Component.h"

namespace engine {

// A behaviour that answers Application::SendMessage by method name. Register the handlers
// in Awake: they capture `this`, so a copy made by Instantiate starts without any.
class MessageReceiver : public Behaviour {
public:
    using Handler = std::function<void(const std::string&)>;

    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver& other) : Behaviour(other) {}

    void RegisterMessage(std::string method, Handler handler);
    // False when no handler of that name is registered.
    bool Receive(const std::string& method, const std::string& text);

private:
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace engine
