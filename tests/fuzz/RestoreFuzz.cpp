// Any answer to the restore request must be read without a crash, and a record that reads
// always signs in with the device's own login, never with the one the copy carries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzAnswer.h"
#include "engine/HttpResult.h"
#include "engine/Log.h"
#include "net/ProgressAnswer.h"
#include "net/ServerAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::ServerAnswer;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const engine::HttpResult result = fuzz::OkAnswer(data, size);
    const auto envelope = ServerAnswer::Envelope(result, "/tkv1/UserGameProgress/index");
    const ServerAnswer::Tree* body = envelope ? ServerAnswer::Data(*envelope) : nullptr;
    if (!body) return 0;
    game::UserLoginSave own;
    own.userid = "77";
    own.accesstoken = "device-token";
    own.uuid = "device";
    const auto restored = game::ProgressAnswer::Read(*body, own);
    if (!restored || !*restored) return 0;
    const game::UserLoginSave& login = *(*restored)->UserLoginSave;
    if (login.accesstoken != own.accesstoken || login.uuid != own.uuid) std::abort();
    // What the device would upload next carries no secret.
    const std::string scene = game::ProgressAnswer::Scene(**restored);
    if (scene.find("device-token") != std::string::npos) std::abort();
    return 0;
}
