/*
 * Takes a rating of up to five stars and sends the player on by its height. Count holds the rating
 * and the marks show it: Init clears both, and OnClickedStarBtn changes them together. The
 * evaluate button stores that the player has answered, closes the panel and then opens the store
 * page or the feedback form. The close button only closes, leaving the stored count as it was.
 */
#include "hud/EvaluatePanel.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "hud/UpgradePanel.h"
#include "hud/account/AccountOpeners.h"

namespace game {
namespace {

constexpr int kTitleRow = 423;
constexpr int kBtnRow = 424;
constexpr int kDescRow = 422;
constexpr int kStoreRating = 4;  // from this many stars the store page opens

std::string StarPath(int star) { return "bg/star" + std::to_string(star); }

}  // namespace

const PartTable<EvaluatePanel>& EvaluatePanel::Parts() {
    // The star rows below are written out one by one, so a change of kStars stops the build here
    // until they are brought in line.
    static_assert(kStars == 5, "the table lists five stars");
    static const PartTable<EvaluatePanel> table("EvaluatePanel", {
        ComponentPart<engine::Text>("bg/TitleText", &EvaluatePanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &EvaluatePanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/EvaluateBtn/text", &EvaluatePanel::BtnText, PartKind::Text),
        NodePart("bg/Role", &EvaluatePanel::Role),
        ButtonPart("bg/EvaluateBtn", &EvaluatePanel::OnClickedEvaluateBtn),
        ButtonPart<EvaluatePanel>("bg/CloseBtn", &EvaluatePanel::OnClickedCloseBtn),
        PathPart<EvaluatePanel>(StarPath(1), PartKind::Button),
        PathPart<EvaluatePanel>(StarPath(2), PartKind::Button),
        PathPart<EvaluatePanel>(StarPath(3), PartKind::Button),
        PathPart<EvaluatePanel>(StarPath(4), PartKind::Button),
        PathPart<EvaluatePanel>(StarPath(5), PartKind::Button),
        PathPart<EvaluatePanel>(StarPath(1) + "/icon"),
        PathPart<EvaluatePanel>(StarPath(2) + "/icon"),
        PathPart<EvaluatePanel>(StarPath(3) + "/icon"),
        PathPart<EvaluatePanel>(StarPath(4) + "/icon"),
        PathPart<EvaluatePanel>(StarPath(5) + "/icon"),
    });
    return table;
}

void EvaluatePanel::AwakeInit() {
    const engine::Node& root = *node();
    Parts().Bind(*this, root);
    // Each star's click carries its number, which a table entry cannot.
    for (int star = 1; star <= kStars; ++star) {
        // Stars count from 1 and the array from 0, so star 3 has its mark in marks_[2]. A mark
        // that is not found is kept as null and tested where it is used.
        marks_[star - 1] = root.Find(StarPath(star) + "/icon");
        ExtendTools::AddListener(root.Find(StarPath(star)), [this, star] { OnClickedStarBtn(star); });
    }
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(BtnText, mgr->LanguageText(kBtnRow));
        NodeLookup::Write(DescText, mgr->LanguageText(kDescRow));
    }
}

void EvaluatePanel::Init(const std::any&) {
    ShowAni();
    Count = 0;
    for (engine::Node* mark : marks_)
        if (mark) mark->SetActive(false);
    // The figure is optional: without the node or its skeleton the panel opens and this step is
    // skipped.
    if (auto* figure = Role ? Role->GetComponent<engine::SkeletonAnimation>() : nullptr)
        UtilTools::RefreshSkeletonAttachments(figure, UtilTools::BackSkinName(CharacterType::Mistress));
}

bool EvaluatePanel::StarShown(int star) const {
    // The range test comes before the index, so a star outside 1 to 5 gives false instead of
    // reading past the array.
    const engine::Node* mark = star >= 1 && star <= kStars ? marks_[star - 1] : nullptr;
    return mark && mark->activeSelf();
}

void EvaluatePanel::OnClickedStarBtn(int star) {
    if (star < 1 || star > kStars) return;
    if (StarShown(star)) {
        // Only the highest star can be taken back. At a count of 4, a click on star 4 leaves 3,
        // and clicks on stars 1 to 3 do nothing.
        if (star != Count) return;
        // StarShown was true, so this mark is not null.
        marks_[star - 1]->SetActive(false);
        Count -= 1;
        return;
    }
    // Fills up from the first star, so the marks have no gap: with 2 shown, a click on star 5
    // lights 3 to 5 as well.
    for (int k = 1; k <= star; ++k)
        if (marks_[k - 1]) marks_[k - 1]->SetActive(true);
    Count = star;
}

void EvaluatePanel::OnClickedEvaluateBtn() {
    // Copied first, so the choice below does not depend on what closing does to the panel.
    const int stars = Count;
    // Written whatever the rating is, even with no star chosen.
    Player().EvaluateCount = kRated;
    ClosePanel();
    // Ratings of 4 and 5 go to the store page. Ratings of 0 to 3 go to the feedback form, as the
    // button also accepts a click with no star lit.
    if (stars >= kStoreRating) PlatfromMgr::getInstance()->Evaluate();
    else if (CanvasMgr* mgr = canvasMgr()) AccountOpeners::ShowDetailsPanel(*mgr, nullptr, MailType::FillIn, {}, {});
}

void EvaluatePanel::OnClickedCloseBtn() { ClosePanel(); }

void EvaluatePanel::ClosePanel() {
    // The node is switched off in the callback, not right after the call, so that the hiding
    // animation has an active node to play on.
    HideAni([this] {
        DisableInit();
        node()->SetActive(false);
        // The box removed is the one under UpgradePanel's name, not under this panel's own.
        if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(UpgradePanel::kName);
    });
}

}  // namespace game
