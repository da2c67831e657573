#include "engine/MessageReceiver.h"

#include "engine/SafeCall.h"

namespace engine {

void MessageReceiver::RegisterMessage(std::string method, Handler handler) {
    if (!handler) {
        handlers_.erase(method);
        return;
    }
    handlers_[std::move(method)] = std::move(handler);
}

bool MessageReceiver::Receive(const std::string& method, const std::string& text) {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) return false;
    // A copy: the handler may register or drop messages while it runs.
    const Handler handler = it->second;
    SafeCall("message handler", [&] { handler(text); });
    return true;
}

}  // namespace engine
