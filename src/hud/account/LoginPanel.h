#pragma once

#include <memory>

#include "core/data/PlayerData.h"
#include "core/data/UserLoginSave.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// Binds the game to a Google (or Apple) account: the first binding of an account pays 20
// diamonds, an account with stored progress leads to the choice between the two saves.
class LoginPanel : public BasePanel {
public:
    static constexpr const char* kName = "LoginPanel";
    static constexpr int kFirstLoginDiamonds = 20;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* AppleBtnText = nullptr;
    engine::Text* GoogleBtnText = nullptr;
    engine::Node* AppleBtn = nullptr;
    engine::Node* GoogleBtn = nullptr;

    static const PartTable<LoginPanel>& Parts();
    void AwakeInit() override;
    // `data` holds whether to show the description (bool).
    void Init(const std::any& data) override;
    void OnClickedGoogleBtn();
    void OnClickedAppleBtn();
    void UserLoginSuccess(const UserLoginSave& login);
    void UserLoginFail();
    void UserGameProgressSuccess(std::shared_ptr<PlayerData> data);

private:
    void Begin();
    void FirstLogin();
    void FetchProgress();

    // The guest's login, put back when the account's progress cannot be fetched, so that the
    // next upload does not overwrite the account's cloud save with the guest's progress.
    std::shared_ptr<UserLoginSave> guest_;
};

}  // namespace game
