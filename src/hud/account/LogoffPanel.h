#pragma once

#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// Deleting the account on the server, behind two confirmations; the second holds the delete
// button back for ten seconds of running game clock.
class LogoffPanel : public BasePanel {
public:
    static constexpr const char* kName = "LogoffPanel";
    static constexpr int kAttempts = 3;  // deletion requests before the player is asked

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Node* One = nullptr;
    engine::Node* Two = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* Btn2 = nullptr;
    int DownTimeCount = 11;

    static const PartTable<LogoffPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedLogoffBtn();
    void OnClickedDeleteBtn();
    void OnClickedCloseBtn() override;
    void Success();
    void Fail();

private:
    void CountStep();
    void SendDeletion();

    int attempts_ = 0;
};

}  // namespace game
