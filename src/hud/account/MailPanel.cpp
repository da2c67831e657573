/*
 * Fills two tabs, the mail list handed to Init and the feedback replies fetched from the server,
 * and opens the details panel for a tapped row. Choosing a tab switches the pages and then redraws
 * its list from MailData or FedbackData. Replies are requested when the tab is first needed and
 * kept afterwards; IsRequestFedback records whether that is still to be done. UpdateMailData and
 * UpdateFedback replace a list with a new server answer and redraw it. Rows carry an index into
 * these lists, so list and rows have to be renewed together.
 */
#include "hud/account/MailPanel.h"

#include <charconv>

#include "core/ExtendTools.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "hud/account/AccountColours.h"
#include "hud/account/AccountOpeners.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

constexpr int kTitleRow = 86;
constexpr int kMailTabRow = 220;
constexpr int kFedbackTabRow = 221;
constexpr int kPageNoteRow = 223;
constexpr int kComplaintNoteRow = 222;
constexpr int kEmptyRow = 31012;
constexpr size_t kQuestionKept = 27;

constexpr engine::Color kChosenOutline = Rgb(47, 117, 168);
constexpr engine::Color kOtherOutline = Rgb(164, 90, 37);

// The whole text must be a number that fits an int. Empty text, trailing characters as in "12a"
// and values out of range all give 0.
int Seconds(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Where the `count`-th UTF-8 character starts, or the text's end.
size_t CharacterEnd(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size() && seen < count; ++seen) {
        // One lead byte is taken, then its continuation bytes (10xxxxxx), so a cut never splits a
        // character. For the bytes 61 C3 A9 62 and a count of 2, the position goes to 1, then to 3
        // past the two-byte character.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Rows stack down from the top of the list.
engine::Vec3 RowPosition(size_t index) { return {0, 370.0f - 160.0f * static_cast<float>(index), 0}; }

// An empty sprite name leaves the picture as it is, while the outline still changes.
void DrawTab(engine::Image* image, engine::Text* label, const std::string& sprite, engine::Color outline) {
    if (image && !sprite.empty()) image->SetSprite(sprite);
    if (label) label->SetOutlineColor(outline);
}

}  // namespace

const PartTable<MailPanel>& MailPanel::Parts() {
    // The PathPart entries name children of the row templates and fill no member; the drawing code
    // finds them again in each row by name.
    static const PartTable<MailPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &MailPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Image>("bg/MailBtn", &MailPanel::MailBtnImage, PartKind::Image),
        ComponentPart<engine::Text>("bg/MailBtn/text", &MailPanel::MailBtnText, PartKind::Text),
        ComponentPart<engine::Image>("bg/FedbackBtn", &MailPanel::FedbackBtnImage, PartKind::Image),
        ComponentPart<engine::Text>("bg/FedbackBtn/text", &MailPanel::FedbackBtnText, PartKind::Text),
        NodePart("bg/Mail", &MailPanel::Mail),
        NodePart("bg/Fedback", &MailPanel::Fedback),
        ComponentPart<engine::Text>("bg/Mail/MailDescText", &MailPanel::MailDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Fedback/FedbackDescText", &MailPanel::FedbackDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Fedback/ComplaintBtn/text", &MailPanel::FedbackBtnDescText, PartKind::Text),
        NodePart("bg/EmptyObj", &MailPanel::EmptyObj),
        ComponentPart<engine::Text>("bg/EmptyObj/EmptyText", &MailPanel::EmptyText, PartKind::Text),
        NodePart("bg/Mail/MailView", &MailPanel::MailView),
        NodePart("bg/Mail/MailView/MailContent", &MailPanel::MailContent),
        NodePart("bg/Mail/MailItem", &MailPanel::MailItem),
        NodePart("bg/Fedback/FedbackView", &MailPanel::FedbackView),
        NodePart("bg/Fedback/FedbackView/FedbackContent", &MailPanel::FedbackContent),
        NodePart("bg/Fedback/FedbackItem", &MailPanel::FedbackItem),
        PathPart<MailPanel>("bg/Mail/MailItem/desc", PartKind::Text),
        PathPart<MailPanel>("bg/Mail/MailItem/time", PartKind::Text),
        PathPart<MailPanel>("bg/Mail/MailItem/icon"),
        PathPart<MailPanel>("bg/Fedback/FedbackItem/desc", PartKind::Text),
        PathPart<MailPanel>("bg/Fedback/FedbackItem/time", PartKind::Text),
        ButtonPart("bg/Fedback/ComplaintBtn", &MailPanel::OnClickedComplaintBtn),
        ButtonPart<MailPanel>("bg/CloseBtn", &MailPanel::OnClickedCloseBtn),
    });
    return table;
}

void MailPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The sprites are read before any tab is drawn, while the mail button still has the chosen
    // look and the feedback button the other one. Index 0 therefore means chosen and 1 not chosen,
    // and reading them after ShowTab has swapped them could reverse the two.
    BtnSprite = {MailBtnImage ? MailBtnImage->sprite() : "", FedbackBtnImage ? FedbackBtnImage->sprite() : ""};
    ExtendTools::AddListener(MailBtnImage ? MailBtnImage->node() : nullptr, [this] { OnClickedChooseBtn(MailType::Mail); });
    ExtendTools::AddListener(FedbackBtnImage ? FedbackBtnImage->node() : nullptr,
                             [this] { OnClickedChooseBtn(MailType::Fedback); });
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(MailBtnText, mgr->LanguageText(kMailTabRow));
        NodeLookup::Write(FedbackBtnText, mgr->LanguageText(kFedbackTabRow));
        NodeLookup::Write(MailDescText, mgr->LanguageText(kPageNoteRow));
        NodeLookup::Write(FedbackDescText, mgr->LanguageText(kPageNoteRow));
        NodeLookup::Write(FedbackBtnDescText, mgr->LanguageText(kComplaintNoteRow));
        NodeLookup::Write(EmptyText, mgr->LanguageText(kEmptyRow));
    }
}

void MailPanel::Init(const std::any& data) {
    ShowAni();
    // Data of another type gives null here, which ends in a warning and an empty list.
    const auto* list = std::any_cast<std::vector<NotiveInfo>>(&data);
    if (!list) engine::Log::Warning("MailPanel: opened without a mail list; showing none");
    MailData = list ? *list : std::vector<NotiveInfo>{};
    OnClickedChooseBtn(MailType::Mail);
}

void MailPanel::OnClickedChooseBtn(MailType tab) {
    // The pages switch first; the content step then decides whether the list or the empty notice
    // is shown.
    ShowTab(tab);
    if (tab == MailType::Mail) MailContentInit();
    else RequestFedback();
}

void MailPanel::ShowTab(MailType tab) const {
    const bool mail = tab == MailType::Mail;
    NodeLookup::Show(Mail, mail);
    NodeLookup::Show(Fedback, !mail);
    // Both buttons draw from the same pair. On the mail tab they get sprites 0 and 1, on the
    // feedback tab 1 and 0, with the outlines swapped to match.
    DrawTab(MailBtnImage, MailBtnText, BtnSprite[mail ? 0 : 1], mail ? kChosenOutline : kOtherOutline);
    DrawTab(FedbackBtnImage, FedbackBtnText, BtnSprite[mail ? 1 : 0], mail ? kOtherOutline : kChosenOutline);
}

void MailPanel::ShowEmpty(bool empty) const { NodeLookup::Show(EmptyObj, empty); }

bool MailPanel::HasRewards(const NotiveInfo& mail) {
    // The amounts are compared as text, so just an exact "0" counts as nothing.
    return mail.gold != "0" || mail.diamond != "0" || mail.physical_power != "0" || !mail.goods_ids.empty();
}

std::string MailPanel::ShortQuestion(const std::string& question) {
    // The end is reached within 29 characters only if the question has no more than that, so 29
    // characters stay whole. A question of 30 is cut to its first 27 plus three dots. Characters
    // are counted, not bytes.
    if (CharacterEnd(question, kQuestionShown) >= question.size()) return question;
    return question.substr(0, CharacterEnd(question, kQuestionKept)) + "...";
}

void MailPanel::MailContentInit() {
    ShowEmpty(MailData.empty());
    NodeLookup::Show(MailView, !MailData.empty());
    // The loop indexes MailData by row number, so it relies on Match giving no more rows than the
    // count asked for.
    const auto rows = TemplateRows::Match(MailContent, MailItem, static_cast<int>(MailData.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node& row = *rows[i];
        const NotiveInfo& mail = MailData[i];
        const bool rewards = HasRewards(mail);
        engine::Node* desc = row.Find("desc");
        // Mail text comes from the server; escaping makes any markup in it show as plain
        // characters.
        NodeLookup::WriteText(desc, engine::RichText::Escape(UtilTools::BackLanguageInfo(mail)[0]));
        NodeLookup::WriteText(row.Find("time"), UtilTools::TimeToData(Seconds(mail.create_time), false));
        engine::Node* icon = row.Find("icon");
        NodeLookup::Show(icon, rewards);
        NodeLookup::Show(icon ? icon->Find("img") : nullptr, mail.is_receive == "1");
        if (desc) {
            // A reward icon takes room from the text: the width drops from 530 to 400 and the text
            // moves right by 64. Both cases are written out, so a row that showed another mail
            // before does not keep its layout.
            desc->SetSizeDelta({rewards ? 400.0f : 530.0f, 80});
            desc->SetAnchoredPosition({rewards ? 64.0f : 0.0f, 24});
        }
        row.SetLocalPosition(RowPosition(i));
        const int index = static_cast<int>(i);
        // The listener keeps the index and not the mail, and the handler looks the entry up when
        // the row is tapped.
        ExtendTools::AddListener(&row, [this, index] { OnClickedMailItemBtn(index); });
    }
}

void MailPanel::RequestFedback() {
    // Both lists stay hidden while the answer is pending; FedbackContentInit shows the reply list
    // again if there is something in it.
    NodeLookup::Show(MailView, false);
    NodeLookup::Show(FedbackView, false);
    // Once replies have arrived, returning to this tab redraws the kept ones without asking the
    // server.
    if (!IsRequestFedback) return FedbackContentInit();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->WaitStatus(true);
    const engine::Handle<MailPanel> self = handle<MailPanel>();
    NetworkMgr::getInstance()->GetQuestionReply(
        [self](const std::vector<FedbackInfo>& rows) {
            MailPanel* panel = self.get();
            if (!panel) return;
            panel->FedbackData = rows;
            panel->FedbackContentInit();
        },
        [self] {
            MailPanel* panel = self.get();
            if (!panel) return;
            // The failure path never reaches FedbackContentInit, so IsRequestFedback stays true.
            // The player is put back on the mail tab, and the retry in the dialog chooses the
            // feedback tab again, which sends a new request.
            panel->OnClickedChooseBtn(MailType::Mail);
            CanvasMgr* m = panel->canvasMgr();
            if (!m) return;
            m->WaitStatus(false);
            AccountOpeners::ShowNetworkErrorPanel(*m, [self] {
                if (MailPanel* again = self.get()) again->OnClickedChooseBtn(MailType::Fedback);
            });
        });
}

void MailPanel::FedbackContentInit() {
    // Clearing the flag here covers both ways a reply list arrives, the tab's own request and
    // UpdateFedback. An empty answer counts as fetched too.
    IsRequestFedback = false;
    if (CanvasMgr* mgr = canvasMgr()) mgr->WaitStatus(false);
    ShowEmpty(FedbackData.empty());
    NodeLookup::Show(FedbackView, !FedbackData.empty());
    const auto rows = TemplateRows::Match(FedbackContent, FedbackItem, static_cast<int>(FedbackData.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const FedbackInfo& reply = FedbackData[i];
        NodeLookup::WriteText(rows[i]->Find("desc"), engine::RichText::Escape(ShortQuestion(reply.question)));
        NodeLookup::WriteText(rows[i]->Find("time"), UtilTools::TimeToData(Seconds(reply.create_time), false));
        rows[i]->SetLocalPosition(RowPosition(i));
        const int index = static_cast<int>(i);
        ExtendTools::AddListener(rows[i], [this, index] { OnClickedFedbackItemBtn(index); });
    }
}

void MailPanel::OnClickedMailItemBtn(int index) {
    CanvasMgr* mgr = canvasMgr();
    // The list can be replaced between drawing and tapping, so an index outside it is ignored.
    if (!mgr || index < 0 || static_cast<size_t>(index) >= MailData.size()) return;
    AccountOpeners::ShowDetailsPanel(*mgr, this, MailType::Mail, MailData[static_cast<size_t>(index)], {});
}

void MailPanel::OnClickedFedbackItemBtn(int index) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || index < 0 || static_cast<size_t>(index) >= FedbackData.size()) return;
    AccountOpeners::ShowDetailsPanel(*mgr, this, MailType::Fedback, {}, FedbackData[static_cast<size_t>(index)]);
}

void MailPanel::OnClickedComplaintBtn() {
    // The fill-in form has no entry to show, so both the mail and the reply are passed empty.
    if (CanvasMgr* mgr = canvasMgr()) AccountOpeners::ShowDetailsPanel(*mgr, this, MailType::FillIn, {}, {});
}

void MailPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    BasePanel::OnClickedCloseBtn();
}

void MailPanel::UpdateMailData() {
    const engine::Handle<MailPanel> self = handle<MailPanel>();
    // The wait state is lowered on success and on failure but not raised in this method, so a
    // caller that wants it shown has to raise it first.
    const auto hideWait = [self] {
        if (MailPanel* panel = self.get())
            if (CanvasMgr* mgr = panel->canvasMgr()) mgr->WaitStatus(false);
    };
    NetworkMgr::getInstance()->GetUnreceivedAward(
        [self, hideWait](const std::vector<NotiveInfo>& list) {
            hideWait();
            MailPanel* panel = self.get();
            if (!panel) return;
            panel->MailData = list;
            panel->MailContentInit();
            // The HUD is handed the same list, so that it and the panel work from the same mail.
            if (Interface* hud = Interface::getInstance()) hud->MailDataSuccess(list);
        },
        hideWait);
}

void MailPanel::UpdateFedback() {
    const engine::Handle<MailPanel> self = handle<MailPanel>();
    // This asks regardless of IsRequestFedback. With no failure callback, a failed request leaves
    // the earlier replies in place.
    NetworkMgr::getInstance()->GetQuestionReply(
        [self](const std::vector<FedbackInfo>& rows) {
            if (MailPanel* panel = self.get()) {
                panel->FedbackData = rows;
                panel->FedbackContentInit();
            }
        },
        nullptr);
}

}  // namespace game
