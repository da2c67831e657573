#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/data/PlayerData.h"
#include "net/ServerAnswer.h"

namespace game {

// The cloud save both ways. The server keeps the uploaded scene and hands it to whichever
// device signs in with the account, so the login's secrets never travel in it, and a restored
// record signs in with the device's own login.
class ProgressAnswer {
public:
    using Tree = ServerAnswer::Tree;

    // The player's record as text, its login without the access token, the device id and the
    // Google token.
    static std::string Scene(const PlayerData& player);
    // The restore answer's `data`: null when it holds no `list` (nothing stored), the record
    // with `own` as its login when the list reads, nothing when it does not.
    static std::optional<std::shared_ptr<PlayerData>> Read(const Tree& data, const UserLoginSave& own);
};

}  // namespace game
