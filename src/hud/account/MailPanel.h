/*
 * Declares the panel with its bound scene parts, the two lists it draws and the handlers for tabs,
 * rows and buttons. The part pointers start null and are filled by AwakeInit, which has to run
 * before Init because Init already draws the mail tab.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/NotiveInfo.h"
#include "hud/account/MailType.h"
#include "net/FedbackInfo.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The player's mail from the server and the replies to the player's feedback, in two tabs.
class MailPanel : public BasePanel {
public:
    static constexpr const char* kName = "MailPanel";
    static constexpr size_t kQuestionShown = 29;  // longer questions are cut to 27 and "..."

    engine::Text* TitleText = nullptr;
    engine::Image* MailBtnImage = nullptr;
    engine::Text* MailBtnText = nullptr;
    engine::Image* FedbackBtnImage = nullptr;
    engine::Text* FedbackBtnText = nullptr;
    engine::Node* Mail = nullptr;
    engine::Node* Fedback = nullptr;
    engine::Text* MailDescText = nullptr;
    engine::Text* FedbackDescText = nullptr;
    engine::Text* FedbackBtnDescText = nullptr;
    engine::Node* EmptyObj = nullptr;
    engine::Text* EmptyText = nullptr;
    engine::Node* MailView = nullptr;
    engine::Node* MailItem = nullptr;
    engine::Node* MailContent = nullptr;
    engine::Node* FedbackView = nullptr;
    engine::Node* FedbackContent = nullptr;
    engine::Node* FedbackItem = nullptr;
    // True until a reply list has been drawn once; a failed request leaves it true, so the next
    // visit to the tab asks again.
    bool IsRequestFedback = true;
    std::vector<NotiveInfo> MailData;
    std::vector<FedbackInfo> FedbackData;
    // The chosen look comes first and the other second, both read from the tab buttons in
    // AwakeInit.
    std::array<std::string, 2> BtnSprite;

    static const PartTable<MailPanel>& Parts();
    void AwakeInit() override;
    // `data` holds the mail list (std::vector<NotiveInfo>).
    void Init(const std::any& data) override;
    void OnClickedChooseBtn(MailType tab);
    void OnClickedMailItemBtn(int index);
    void OnClickedFedbackItemBtn(int index);
    void OnClickedComplaintBtn();
    void OnClickedCloseBtn() override;
    void UpdateMailData();
    void UpdateFedback();

    // Decides whether a row shows its reward icon: one amount other than "0" or a non-empty
    // goods_ids is enough.
    static bool HasRewards(const NotiveInfo& mail);
    // A question as its row shows it.
    static std::string ShortQuestion(const std::string& question);

private:
    void ShowTab(MailType tab) const;
    void MailContentInit();
    void RequestFedback();
    void FedbackContentInit();
    // Toggles just the notice; the caller shows or hides the matching list itself.
    void ShowEmpty(bool empty) const;
};

}  // namespace game
