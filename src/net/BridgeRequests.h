#pragma once

#include <string>
#include <string_view>

#include "net/PendingRequest.h"
#include "net/PlatformCallbacks.h"

namespace game {

// What a host-backed variant keeps while the host works: one purchase, one video, one login
// and one advertising-id request, and the steps that every variant runs on their answers.
class BridgeRequests {
public:
    enum class LoginKind { Guest, Google, Apple };
    struct Outcome {
        BridgeCallback success, fail;
    };
    struct Login {
        LoginKind kind = LoginKind::Guest;
        LoginCallback success;
        BridgeCallback fail;
    };

    PendingRequest<Outcome> pay{"purchase"};
    PendingRequest<Outcome> video{"video"};
    PendingRequest<Login> login{"login"};
    PendingRequest<TextCallback> gaid{"advertising id"};

    // "false" (for account logins) fails; other text becomes the payload sent to the server.
    void AnswerLogin(LoginKind kind, std::string_view answer, const std::string& hostText);
    void AnswerGaid(const std::string& id);
    // The waiting login fails without reaching the server.
    void FailLogin(std::string_view answer);
    // True (and a log line) while a purchase waits for the host's answer: a second one would
    // take its place, so the first could never be granted.
    bool PurchaseWaits(std::string_view tag) const;

    // Sets the pay time, runs success (then marks the player as paying) or fail, uploads the
    // progress and saves.
    static void FinishPurchase(const Outcome& outcome, bool succeeded);
    static void RunOutcome(const Outcome& outcome, bool succeeded);
    static void Run(const BridgeCallback& callback);
    // The host's "true", exactly; anything else is a failure.
    static bool Succeeded(const std::string& answer) { return answer == "true"; }
};

}  // namespace game
