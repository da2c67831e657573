#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/NotiveInfo.h"
#include "engine/Handle.h"
#include "hud/account/MailType.h"
#include "net/FedbackInfo.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class InputField;
class Node;
class Text;
}  // namespace engine

namespace game {

class MailPanel;

// One entry of the mail screen: a mail with its rewards and claim button, a reply to the
// player's feedback, or the form to write a new question.
class DetailsPanel : public BasePanel {
public:
    static constexpr const char* kName = "DetailsPanel";

    engine::Text* TitleText = nullptr;
    engine::Node* Mail = nullptr;
    engine::Text* MailBtnText = nullptr;
    engine::Text* MailDescText = nullptr;
    engine::Node* MailContent = nullptr;
    engine::Node* MailItem = nullptr;
    engine::Node* FillIn = nullptr;
    engine::Text* FillInDesc1Text = nullptr;
    engine::Text* FillInDesc2Text = nullptr;
    engine::Text* FillInBtnText = nullptr;
    engine::Text* FillInGrayText = nullptr;
    engine::Node* ProblemGray = nullptr;
    engine::InputField* ProblemInput = nullptr;
    engine::InputField* EmailInput = nullptr;
    engine::Node* Fedback = nullptr;
    engine::Text* FedbackDesc1Text = nullptr;
    engine::Text* FedbackDesc2Text = nullptr;
    engine::Text* FedbackContentText = nullptr;
    engine::Text* FedbackQuestionText = nullptr;
    engine::Handle<MailPanel> Script;
    NotiveInfo Info;
    FedbackInfo Data;
    std::vector<CommodityItem> MailRewardList;

    static const PartTable<DetailsPanel>& Parts();
    void AwakeInit() override;
    // `data` holds the mail screen that opened the panel (engine::Handle<MailPanel>), or nothing.
    void Init(const std::any& data) override;
    void DataInit(MailType type, const NotiveInfo& info, const FedbackInfo& data);
    void OnClickedCoverBtn();
    void OnClickedSendBtn();
    void OnClickedProblemBtn() const;

    // The rewards a mail lists: gold, diamonds, energy, then one row per item id.
    static std::vector<CommodityItem> Rewards(const NotiveInfo& info);

private:
    void MailInit();
    void FedbackInit();
    void FillCommentInit();
    void ShowClaimed(bool claimed) const;
    void Claimed(bool accepted);
    void PayRewards() const;
    void ClaimSavedState();
};

}  // namespace game
