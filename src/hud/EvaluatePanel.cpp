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

namespace game {
namespace {

constexpr int kTitleRow = 423;
constexpr int kBtnRow = 424;
constexpr int kDescRow = 422;
constexpr int kStoreRating = 4;  // from this many stars the store page opens

std::string StarPath(int star) { return "bg/star" + std::to_string(star); }

}  // namespace

void EvaluatePanel::AwakeInit() {
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", "EvaluatePanel");
    DescText = NodeLookup::TextAt(root, "bg/DescText", "EvaluatePanel");
    BtnText = NodeLookup::TextAt(root, "bg/EvaluateBtn/text", "EvaluatePanel");
    Role = root.Find("bg/Role");
    for (int star = 1; star <= kStars; ++star) {
        marks_[star - 1] = root.Find(StarPath(star) + "/icon");
        ExtendTools::AddListener(root.Find(StarPath(star)), [this, star] { OnClickedStarBtn(star); });
    }
    ExtendTools::AddListener(root.Find("bg/EvaluateBtn"), [this] { OnClickedEvaluateBtn(); });
    ExtendTools::AddListener(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
    if (const CanvasMgr* mgr = canvasMgr()) {
        if (TitleText) TitleText->SetText(mgr->LanguageText(kTitleRow));
        if (BtnText) BtnText->SetText(mgr->LanguageText(kBtnRow));
        if (DescText) DescText->SetText(mgr->LanguageText(kDescRow));
    }
}

void EvaluatePanel::Init(const std::any&) {
    ShowAni();
    Count = 0;
    for (engine::Node* mark : marks_)
        if (mark) mark->SetActive(false);
    if (auto* figure = Role ? Role->GetComponent<engine::SkeletonAnimation>() : nullptr)
        UtilTools::RefreshSkeletonAttachments(figure, UtilTools::BackSkinName(CharacterType::Mistress));
}

bool EvaluatePanel::StarShown(int star) const {
    const engine::Node* mark = star >= 1 && star <= kStars ? marks_[star - 1] : nullptr;
    return mark && mark->activeSelf();
}

void EvaluatePanel::OnClickedStarBtn(int star) {
    if (star < 1 || star > kStars) return;
    if (StarShown(star)) {
        if (star != Count) return;
        marks_[star - 1]->SetActive(false);
        Count -= 1;
        return;
    }
    for (int k = 1; k <= star; ++k)
        if (marks_[k - 1]) marks_[k - 1]->SetActive(true);
    Count = star;
}

void EvaluatePanel::OnClickedEvaluateBtn() {
    const int stars = Count;
    Player().EvaluateCount = kRated;
    ClosePanel();
    if (stars < kStoreRating) engine::Log::Info("EvaluatePanel: the feedback form is not built yet");
    else PlatfromMgr::getInstance()->Evaluate();
}

void EvaluatePanel::OnClickedCloseBtn() { ClosePanel(); }

void EvaluatePanel::ClosePanel() {
    HideAni([this] {
        DisableInit();
        node()->SetActive(false);
        if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(UpgradePanel::kName);
    });
}

}  // namespace game
