/*
 * Plays the platform's part in the editor without a native host. Logins send TestLoginData through
 * the same server hooks that real logins use, while videos and purchases succeed at once, so their
 * fail callbacks are unused.
 */
#include "net/EditorMgr.h"

#include "core/PlayerDataManager.h"
#include "net/BridgeRequests.h"
#include "net/PlatfromMgr.h"
#include "net/TestLoginData.h"

namespace game {

void EditorMgr::UserTouristLogin(LoginCallback success, BridgeCallback fail) {
    PlatfromMgr::hooks().GetVisitor(TestLoginData::Guest(), std::move(success), std::move(fail));
}

void EditorMgr::UserGoogleLogin(LoginCallback success, BridgeCallback fail) {
    PlatfromMgr::hooks().GetGoogleLoginValid(TestLoginData::Google(), std::move(success), std::move(fail));
}

void EditorMgr::ShowVideo(BridgeCallback success, BridgeCallback) {
    // Run skips an empty callback and shields the upload below from a faulty one.
    BridgeRequests::Run(success);
    PlatfromMgr::hooks().GetAddUserGameProgress();
}

// No paying flag and no save: the editor only fakes the purchase.
void EditorMgr::Buy(int32_t, const std::string&, BridgeCallback success, BridgeCallback) {
    // Without a store record the pay time is skipped and the rest still runs.
    if (auto& store = PlayerDataManager::playerData().StoreData) store->PayTime = PlatfromMgr::hooks().RefreshTime();
    PlatfromMgr::hooks().GetAddUserGameProgress();
    BridgeRequests::Run(success);
}

}  // namespace game
