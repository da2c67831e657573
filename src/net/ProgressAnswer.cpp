/*
 * Turns the player's record into upload text and rebuilds it from the restore answer. Scene blanks
 * the login's secrets on the way out, and Read puts the device's own login back in.
 */
#include "net/ProgressAnswer.h"

#include "engine/Log.h"

namespace game {

std::string ProgressAnswer::Scene(const PlayerData& player) {
    // A shallow copy: only the login is replaced, the other records are shared and unchanged.
    PlayerData sent = player;
    // The copied record still points at the player's own login, so a separate one is made;
    // clearing the shared one would erase the live tokens.
    auto login = std::make_shared<UserLoginSave>(player.UserLoginSave ? *player.UserLoginSave : UserLoginSave{});
    login->accesstoken.clear();
    login->uuid.clear();
    login->google_token.clear();
    sent.UserLoginSave = std::move(login);
    return sent.ToString();
}

std::optional<std::shared_ptr<PlayerData>> ProgressAnswer::Read(const Tree& data, const UserLoginSave& own) {
    const auto list = data.find("list");
    if (list == data.end()) return std::shared_ptr<PlayerData>();
    std::optional<PlayerData> state;
    // The list may be the record as text or as a tree; both are accepted.
    if (list->is_string()) state = PlayerData::Parse(list->get<std::string>());
    else state = ServerAnswer::Record<PlayerData>(*list);
    if (!state) {
        engine::Log::Warning("NetworkMgr: the stored progress cannot be read");
        return std::nullopt;
    }
    state->UserLoginSave = std::make_shared<UserLoginSave>(own);
    return std::make_shared<PlayerData>(std::move(*state));
}

}  // namespace game
