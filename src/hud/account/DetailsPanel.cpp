/*
 * Shows one of three forms in a single panel: a mail with its rewards, a question to fill in, or
 * an answered question. Init stores the mail screen that asked, then DataInit copies the data and
 * prepares the chosen form. A reward claim goes to the server first; Claimed then pays, marks the
 * mail, saves and refreshes the mail screen. A mail whose scene text is not empty takes another
 * route, where the whole player state is replaced and the game restarts. Server replies reach the
 * panel through handles, since it can go while a request is pending.
 */
#include "hud/account/DetailsPanel.h"

#include <charconv>
#include <string_view>

#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "hud/account/AccountOpeners.h"
#include "hud/account/MailPanel.h"
#include "hud/account/PlayerStateSwap.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

// Row numbers for CanvasMgr::LanguageText. The claimed row serves both the button and the note
// beside it, and the send row serves both the button and its grey cover.
constexpr int kClaimRow = 53;
constexpr int kConfirmRow = 97;
constexpr int kClaimedRow = 134;
constexpr int kQuestionTitleRow = 224;
constexpr int kFillIn1Row = 225;
constexpr int kFillIn2Row = 227;
constexpr int kSendRow = 229;
constexpr int kFedback2Row = 226;

// A mail amount; a text that is no whole number pays nothing (a warning).
int Amount(std::string_view text, const char* what) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12a", " 5", "-3", an empty text and a
    // number too large for int all fall through to the warning and 0.
    if (ec == std::errc() && end == text.data() + text.size() && value >= 0) return value;
    engine::Log::Warning("DetailsPanel: the mail's ", what, " \"", text, "\" is not an amount; not paid");
    return 0;
}

void AddCurrency(std::vector<CommodityItem>& list, CommodityType type, const std::string& text, const char* what) {
    // Empty and "0" are ordinary ways to say that there is no such reward, so they leave before
    // Amount could log a warning for the empty one.
    if (text.empty() || text == "0") return;
    if (const int count = Amount(text, what); count > 0) list.push_back({type, 0, count});
}

std::string RewardSprite(const CanvasMgr* mgr, const CommodityItem& item) {
    // The currencies have fixed icons; other types are looked up by item id. An id without a row
    // gives an empty icon name.
    switch (item.Type) {
        case CommodityType::Energy: return "icon/energy";
        case CommodityType::Diamond: return "icon/diamond";
        case CommodityType::Gold: return "icon/gold";
        default: break;
    }
    const auto* row = PanelParts::Row(mgr, item.ItemId);
    return row ? row->Icon : std::string();
}

}  // namespace

const PartTable<DetailsPanel>& DetailsPanel::Parts() {
    // The PathPart entries name no member: they list nodes that the code reaches later with Find,
    // such as "content" and "icon". Renaming one in the prefab means changing both the table and
    // those calls.
    static const PartTable<DetailsPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &DetailsPanel::TitleText, PartKind::Text),
        NodePart("bg/Mail", &DetailsPanel::Mail),
        PathPart<DetailsPanel>("bg/Mail/text", PartKind::Text),
        PathPart<DetailsPanel>("bg/Mail/content"),
        ComponentPart<engine::Text>("bg/Mail/btn/text", &DetailsPanel::MailBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Mail/MailDescText", &DetailsPanel::MailDescText, PartKind::Text),
        NodePart("bg/Mail/content/MailContent", &DetailsPanel::MailContent),
        NodePart("bg/Mail/content/MailItem", &DetailsPanel::MailItem),
        PathPart<DetailsPanel>("bg/Mail/content/MailItem/icon", PartKind::Image),
        PathPart<DetailsPanel>("bg/Mail/content/MailItem/text", PartKind::Text),
        NodePart("bg/FillIn", &DetailsPanel::FillIn),
        ComponentPart<engine::Text>("bg/FillIn/FillInDesc1Text", &DetailsPanel::FillInDesc1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/FillIn/FillInDesc2Text", &DetailsPanel::FillInDesc2Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/FillIn/SendBtn/text", &DetailsPanel::FillInBtnText, PartKind::Text),
        NodePart("bg/FillIn/SendBtn/ProblemGray", &DetailsPanel::ProblemGray),
        ComponentPart<engine::Text>("bg/FillIn/SendBtn/ProblemGray/text", &DetailsPanel::FillInGrayText, PartKind::Text),
        ComponentPart<engine::InputField>("bg/FillIn/ProblemInput", &DetailsPanel::ProblemInput, PartKind::Node),
        ComponentPart<engine::InputField>("bg/FillIn/EmailInput", &DetailsPanel::EmailInput, PartKind::Node),
        NodePart("bg/Fedback", &DetailsPanel::Fedback),
        ComponentPart<engine::Text>("bg/Fedback/FedbackDesc1Text", &DetailsPanel::FedbackDesc1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/Fedback/FedbackDesc2Text", &DetailsPanel::FedbackDesc2Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/Fedback/FedbackContentText", &DetailsPanel::FedbackContentText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Fedback/FedbackQuestionText", &DetailsPanel::FedbackQuestionText, PartKind::Text),
        ButtonPart("bg/Mail/btn", &DetailsPanel::OnClickedCoverBtn),
        ButtonPart("bg/FillIn/SendBtn", &DetailsPanel::OnClickedSendBtn),
        ButtonPart<DetailsPanel>("bg/CloseBtn", &DetailsPanel::OnClickedCloseBtn),
    });
    return table;
}

void DetailsPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // This is driven by edits of the text, not by a click, so the grey cover follows the field as
    // the player types.
    if (ProblemInput) ProblemInput->onValueChanged().Add([this](const std::string&) { OnClickedProblemBtn(); });
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(MailDescText, mgr->LanguageText(kClaimedRow));
        NodeLookup::Write(FillInDesc1Text, mgr->LanguageText(kFillIn1Row));
        NodeLookup::Write(FillInDesc2Text, mgr->LanguageText(kFillIn2Row));
        NodeLookup::Write(FillInBtnText, mgr->LanguageText(kSendRow));
        NodeLookup::Write(FillInGrayText, mgr->LanguageText(kSendRow));
        NodeLookup::Write(FedbackDesc1Text, mgr->LanguageText(kQuestionTitleRow));
        NodeLookup::Write(FedbackDesc2Text, mgr->LanguageText(kFedback2Row));
    }
}

void DetailsPanel::Init(const std::any& data) {
    // The any must hold exactly an engine::Handle<MailPanel>. Anything else leaves Script empty,
    // which later means that no mail screen is refreshed.
    const auto* owner = std::any_cast<engine::Handle<MailPanel>>(&data);
    Script = owner ? *owner : engine::Handle<MailPanel>();
    ShowAni();
}

void DetailsPanel::DataInit(MailType type, const NotiveInfo& info, const FedbackInfo& data) {
    // Both are copied because the panel uses them long after this call, in the claim and its
    // retry.
    Info = info;
    Data = data;
    // The three forms share one panel, so each is switched explicitly; one left on by an earlier
    // showing goes off here.
    NodeLookup::Show(Mail, type == MailType::Mail);
    NodeLookup::Show(FillIn, type == MailType::FillIn);
    NodeLookup::Show(Fedback, type == MailType::Fedback);
    if (type == MailType::Mail) MailInit();
    else if (type == MailType::Fedback) FedbackInit();
    else FillCommentInit();
}

std::vector<CommodityItem> DetailsPanel::Rewards(const NotiveInfo& info) {
    std::vector<CommodityItem> list;
    AddCurrency(list, CommodityType::Gold, info.gold, "gold");
    AddCurrency(list, CommodityType::Diamond, info.diamond, "diamonds");
    AddCurrency(list, CommodityType::Energy, info.physical_power, "energy");
    // A view into info.goods_ids, valid as long as info is. Each pass cuts one id off the front
    // without copying.
    std::string_view ids = info.goods_ids;
    while (!ids.empty()) {
        const size_t comma = ids.find(',');
        const std::string_view part = ids.substr(0, comma);
        // An id is parsed like an amount, so a bad one is logged and skipped while the rest still
        // count. "5,5,x" gives two entries for item 5, each with a count of 1, and nothing for
        // "x".
        if (const int id = Amount(part, "item id"); id > 0) list.push_back({CommodityType::Piece, id, 1});
        // The last part has no comma and ends the loop. After a trailing comma, as in "3,7,", the
        // remainder is empty and the loop ends without a warning.
        ids = comma == std::string_view::npos ? std::string_view() : ids.substr(comma + 1);
    }
    return list;
}

void DetailsPanel::MailInit() {
    const auto text = UtilTools::BackLanguageInfo(Info);
    // The mail's text is escaped so that markup characters in it appear as plain text instead of
    // being read as rich text tags.
    NodeLookup::Write(TitleText, engine::RichText::Escape(text[0]));
    NodeLookup::WriteText(Mail ? Mail->Find("text") : nullptr, engine::RichText::Escape(text[1]));
    // Rebuilt on each showing, so rewards of a mail shown earlier cannot remain in the list that
    // PayRewards goes through.
    MailRewardList = MailPanel::HasRewards(Info) ? Rewards(Info) : std::vector<CommodityItem>{};
    engine::Node* content = Mail ? Mail->Find("content") : nullptr;
    engine::Node* btn = Mail ? Mail->Find("btn") : nullptr;
    // Exactly "0" counts as unclaimed; another value, including an empty text, is treated as
    // claimed and hides the button.
    const bool open = Info.is_receive == "0";
    const CanvasMgr* mgr = canvasMgr();
    if (MailPanel::HasRewards(Info)) {
        NodeLookup::Show(content, true);
        // One row per reward, in list order. The loop indexes MailRewardList by row, so it relies
        // on Match returning no more rows than were asked for.
        const auto rows = TemplateRows::Match(MailContent, MailItem, static_cast<int>(MailRewardList.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            NodeLookup::SetIcon(rows[i]->Find("icon"), RewardSprite(mgr, MailRewardList[i]));
            NodeLookup::WriteText(rows[i]->Find("text"), "x" + std::to_string(MailRewardList[i].Count));
        }
        NodeLookup::Write(MailBtnText, mgr ? mgr->LanguageText(open ? kClaimRow : kClaimedRow) : "");
        NodeLookup::Show(btn, open);
        ShowClaimed(!open);
        return;
    }
    NodeLookup::Show(content, false);
    NodeLookup::Show(MailDescText ? MailDescText->node() : nullptr, false);
    NodeLookup::Write(MailBtnText, mgr ? mgr->LanguageText(kConfirmRow) : "");
    // Without rewards the button has a use only when the mail carries a saved state that is still
    // unclaimed; a plain message shows no button.
    NodeLookup::Show(btn, !Info.scene.empty() && open);
}

void DetailsPanel::ShowClaimed(bool claimed) const {
    NodeLookup::Show(MailDescText ? MailDescText->node() : nullptr, claimed);
}

// The mail pays only once the server has accepted the claim: a refused or failed claim pays
// nothing and leaves the mail claimable.
void DetailsPanel::OnClickedCoverBtn() {
    // A saved state takes precedence: such a mail never reaches PayRewards, even if it lists
    // rewards as well.
    if (!Info.scene.empty()) return ClaimSavedState();
    if (CanvasMgr* mgr = canvasMgr()) mgr->WaitStatus(true);
    // Hidden while the request is pending, so that a second press cannot send the same claim
    // again. A refusal brings it back in Claimed.
    NodeLookup::Show(Mail ? Mail->Find("btn") : nullptr, false);
    const engine::Handle<DetailsPanel> self = handle<DetailsPanel>();
    NetworkMgr::getInstance()->GetReceivedAward(Info.receive_code, [self](bool accepted) {
        if (DetailsPanel* panel = self.get()) panel->Claimed(accepted);
    });
}

void DetailsPanel::Claimed(bool accepted) {
    CanvasMgr* mgr = canvasMgr();
    if (!accepted) {
        engine::Log::Warning("DetailsPanel: the server did not accept the claim of mail ", Info.receive_code);
        NodeLookup::Show(Mail ? Mail->Find("btn") : nullptr, true);
        if (!mgr) return;
        mgr->WaitStatus(false);
        const engine::Handle<DetailsPanel> self = handle<DetailsPanel>();
        AccountOpeners::ShowNetworkErrorPanel(*mgr, [self] {
            // The retry is the button's own handler, so it raises the indicator and hides the
            // button again before it asks.
            if (DetailsPanel* panel = self.get()) panel->OnClickedCoverBtn();
        });
        return;
    }
    // Payment comes before Save so that the saved state already holds the rewards.
    PayRewards();
    // Changes the panel's own copy of the mail; the mail screen is told separately, through
    // UpdateMailData below.
    Info.is_receive = "1";
    NodeLookup::Write(MailBtnText, mgr ? mgr->LanguageText(kClaimedRow) : "");
    ShowClaimed(true);
    PlayerDataManager::Save();
    if (MailPanel* script = Script.get()) script->UpdateMailData();
    else if (mgr) mgr->WaitStatus(false);
    OnClickedCloseBtn();
}

void DetailsPanel::PayRewards() const {
    const CanvasMgr* mgr = canvasMgr();
    const std::vector<engine::Node*> rows =
        TemplateRows::Match(MailContent, MailItem, static_cast<int>(MailRewardList.size()));
    for (size_t i = 0; i < MailRewardList.size(); ++i) {
        // The list decides what is paid and the rows only supply a starting point. A reward
        // without a row or icon is still paid, from the zero position.
        const engine::Node* icon = i < rows.size() ? rows[i]->Find("icon") : nullptr;
        const engine::Vec3 from = mgr && icon ? mgr->PrefabSpacePosition(icon) : engine::Vec3{};
        UtilTools::getInstance().GetReward(from, MailRewardList[i], static_cast<int>(i));
    }
}

// A mail that carries a whole saved state: it replaces the player state once the server has
// accepted the claim and the state reads; the state in use is kept under a backup key first.
void DetailsPanel::ClaimSavedState() {
    // The state is read before the server is asked. A text that cannot be read ends here, with the
    // mail still unclaimed.
    auto next = PlayerStateSwap::Read(Info.scene, "a mail");
    if (!next) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    const engine::Handle<DetailsPanel> self = handle<DetailsPanel>();
    // The parsed state travels in the callback itself, so an accepted claim is carried through
    // even if the panel has gone meanwhile.
    NetworkMgr::getInstance()->GetReceivedAward(Info.receive_code, [self, next](bool accepted) {
        DetailsPanel* panel = self.get();
        if (!accepted) {
            // A refusal needs the panel's manager to lift the mask and offer the retry; with the
            // panel gone there is nothing left to undo here.
            if (CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr) {
                mgr->HideTopMask();
                AccountOpeners::ShowNetworkErrorPanel(*mgr, [self] {
                    if (DetailsPanel* again = self.get()) again->ClaimSavedState();
                });
            }
            return;
        }
        // The new state has to be in place before the restart. The mask is not lifted on this
        // path.
        PlayerStateSwap::Replace(next);
        PlayerStateSwap::Restart();
    });
}

void DetailsPanel::FillCommentInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, mgr ? mgr->LanguageText(kQuestionTitleRow) : "");
    // Clearing without notification keeps the change handler quiet; it would otherwise play the
    // click sound as the form opens. The grey cover is therefore set by hand below.
    if (ProblemInput) ProblemInput->SetTextWithoutNotify("");
    if (EmailInput) EmailInput->SetTextWithoutNotify("");
    NodeLookup::Show(ProblemGray, true);
}

void DetailsPanel::FedbackInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, mgr ? mgr->LanguageText(kQuestionTitleRow) : "");
    // The stored question and its answer are escaped like the mail's text, so tags in them stay
    // visible characters.
    NodeLookup::Write(FedbackContentText, engine::RichText::Escape(Data.content));
    NodeLookup::Write(FedbackQuestionText, engine::RichText::Escape(Data.question));
}

void DetailsPanel::OnClickedProblemBtn() const {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    // The grey cover is up while the problem text is empty; a missing input field counts as empty.
    // The email field has no part in this.
    NodeLookup::Show(ProblemGray, !ProblemInput || ProblemInput->text().empty());
}

void DetailsPanel::OnClickedSendBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->WaitStatus(true);
    const engine::Handle<DetailsPanel> self = handle<DetailsPanel>();
    // Both texts are read at the moment of sending, with the email first and the problem second. A
    // missing field sends an empty text.
    NetworkMgr::getInstance()->GetQuestion(
        EmailInput ? EmailInput->text() : "", ProblemInput ? ProblemInput->text() : "",
        [self] {
            DetailsPanel* panel = self.get();
            if (!panel) return;
            if (CanvasMgr* mgr = panel->canvasMgr()) mgr->WaitStatus(false);
            panel->OnClickedCloseBtn();
            // The mail screen is refreshed after a successful send only; with an empty Script the
            // form just closes.
            if (MailPanel* script = panel->Script.get()) script->UpdateFedback();
        },
        [self] {
            DetailsPanel* panel = self.get();
            CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
            if (!mgr) return;
            mgr->WaitStatus(false);
            AccountOpeners::ShowNetworkErrorPanel(*mgr, [self] {
                // The form stays open after a failure, and the retry reads the fields again, so
                // edits made in between are sent.
                if (DetailsPanel* again = self.get()) again->OnClickedSendBtn();
            });
        });
}

}  // namespace game
