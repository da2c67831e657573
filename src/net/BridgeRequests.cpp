/*
 * Finishes the requests that wait for the host once an answer arrives. A login answer is matched
 * to the waiting login by kind, turned into a payload and sent to the server, which receives the
 * callbacks with it; a refusal or bad data runs the fail callback at once. A purchase is first
 * checked with PurchaseWaits and later closed by FinishPurchase, which also uploads and saves.
 * Callbacks run here go through engine::SafeCall.
 */
#include "net/BridgeRequests.h"

#include "core/PlayerDataManager.h"
#include "engine/SafeCall.h"
#include "net/LoginPayload.h"
#include "net/PlatfromMgr.h"

namespace game {

namespace {

const char* KindName(BridgeRequests::LoginKind kind) {
    switch (kind) {
        case BridgeRequests::LoginKind::Guest: return "guest";
        case BridgeRequests::LoginKind::Google: return "Google";
        case BridgeRequests::LoginKind::Apple: return "Apple";
    }
    // Reached only by a value outside the enumerators; the log line then still has a text.
    return "unknown";
}

void Send(BridgeRequests::LoginKind kind, const std::string& payload, BridgeRequests::Login login) {
    const auto& hooks = PlatfromMgr::hooks();
    switch (kind) {
        case BridgeRequests::LoginKind::Guest: hooks.GetVisitor(payload, login.success, login.fail); return;
        case BridgeRequests::LoginKind::Google: hooks.GetGoogleLoginValid(payload, login.success, login.fail); return;
        case BridgeRequests::LoginKind::Apple: hooks.GetAppleLoginValid(payload, login.success, login.fail); return;
    }
}

}  // namespace

void BridgeRequests::AnswerLogin(LoginKind kind, std::string_view answer, const std::string& hostText) {
    // Peek looks without taking the request: a Google answer that arrives while a guest login
    // waits is dropped, and the guest login goes on waiting.
    const Login* waiting = login.Peek();
    if (waiting && waiting->kind != kind) {
        engine::Log::Warning("bridge: ", answer, " arrived while a ", KindName(waiting->kind),
                             " login waits; ignored");
        return;
    }
    auto request = login.Take(answer);
    if (!request) return;
    // A guest answer skips this test and is judged by LoginPayload::Build alone.
    if (kind != LoginKind::Guest && hostText == "false") {
        Run(request->fail);
        return;
    }
    const auto payload = LoginPayload::Build(hostText);
    if (!payload) {
        engine::Log::Warning("bridge: ", answer, " carried login data that is not a JSON object; the login fails");
        Run(request->fail);
        return;
    }
    Send(kind, *payload, std::move(*request));
}

bool BridgeRequests::PurchaseWaits(std::string_view tag) const {
    if (!pay.Peek()) return false;
    engine::Log::Warning("bridge: purchase ", tag, " refused; another purchase waits for the host's answer");
    return true;
}

void BridgeRequests::FailLogin(std::string_view answer) {
    if (const auto request = login.Take(answer)) Run(request->fail);
}

void BridgeRequests::AnswerGaid(const std::string& id) {
    const auto callback = gaid.Take("GaidInit");
    // Two cases end here: no request is waiting, or the waiting one was made with an empty
    // callback.
    if (!callback || !*callback) return;
    engine::SafeCall("advertising id callback", [&] { (*callback)(id); });
}

void BridgeRequests::FinishPurchase(const Outcome& outcome, bool succeeded) {
    // The pay time is set for a failed purchase too, and before either callback runs. Without a
    // store record it is skipped.
    if (auto& store = PlayerDataManager::playerData().StoreData) store->PayTime = PlatfromMgr::hooks().RefreshTime();
    if (succeeded) {
        Run(outcome.success);
        // Read again: the callback may have replaced the held record.
        PlayerDataManager::playerData().IsPaidPlayers = true;
    } else {
        Run(outcome.fail);
    }
    // Runs after success and failure alike, and last, so that the callback's changes and the
    // paying flag are already in the player data.
    PlatfromMgr::hooks().GetAddUserGameProgress();
    PlayerDataManager::Save();
}

void BridgeRequests::RunOutcome(const Outcome& outcome, bool succeeded) {
    Run(succeeded ? outcome.success : outcome.fail);
}

// Each callback alone, so that a faulty one still lets the answer's upload and save run.
void BridgeRequests::Run(const BridgeCallback& callback) {
    if (callback) engine::SafeCall("bridge callback", callback);
}

}  // namespace game
