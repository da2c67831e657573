/*
 * Shows a pop-up with a row of goods, or a closing message with a button, in one of three modes.
 * Init plays the entrance and lays out the goods it is handed; DataInit separately picks the mode,
 * which sets the texts and the visible parts. The figure and the title start transparent and
 * appear at their own times during the entrance. Both buttons lead to the same close, which
 * switches the node off once the hiding animation is done.
 */
#include "events/monopoly/MonopolySupplementPanel.h"

#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/CharacterType.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyUi.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

constexpr int kRewardTitleRow = 453;
constexpr int kRewardDescRow = 454;
constexpr int kFinishTitleRow = 344;
constexpr int kFinishDescRow = 459;
constexpr int kFinalDescRow = 455;
constexpr int kBtnRow = 456;
constexpr float kTitleDelay = 0.7f;
constexpr float kTitleFade = 0.3f;
constexpr float kIcon = 128;
constexpr float kCellPitch = 160;
constexpr const char* kFigureSkeleton = "skeleton/MonopolyFigure.json";
constexpr const char* kAnnaSkeleton = "spine/role_Anna.json";
constexpr engine::Color kHidden{1, 1, 1, 0};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty string matches at every position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

const PartTable<MonopolySupplementPanel>& MonopolySupplementPanel::Parts() {
    using P = MonopolySupplementPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {PathPart<P>("bg/Figure"), PathPart<P>("bg/Role"), NodePart("bg/Guang", &P::Guang),
                ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), NodePart("bg/Content", &P::Content),
                NodePart("bg/Item", &P::Item), ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                NodePart("bg/Btn", &P::Btn), ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
                ComponentPart<Text>("bg/CloseText", &P::CloseText, PartKind::Text),
                ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn), ButtonPart<P>("CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void MonopolySupplementPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    Figure = MonopolyUi::Skeleton(node()->Find("bg/Figure"), kFigureSkeleton);
    Role = MonopolyUi::Skeleton(node()->Find("bg/Role"), kAnnaSkeleton);
    NodeLookup::Write(BtnText, MonopolyUi::Text(kBtnRow));
}

void MonopolySupplementPanel::Init(const std::any& data) {
    CanvasMgr* mgr = canvasMgr();
    // The mask stays up during the entrance; the callback below takes it down and reveals the
    // figure.
    if (mgr) mgr->ShowTopMask();
    UtilTools::RefreshSkeletonAttachments(Role, UtilTools::BackSkinName(CharacterType::Anna));
    // The entrance may outlast the panel, so the callback checks a handle before it touches
    // anything.
    const engine::Handle<MonopolySupplementPanel> self = handle<MonopolySupplementPanel>();
    ShowAni([self] {
        MonopolySupplementPanel* p = self.get();
        if (!p) return;
        if (CanvasMgr* m = p->canvasMgr()) m->HideTopMask();
        if (p->Figure) p->Figure->SetColor(engine::Color::White());
    });
    if (Figure) {
        // Hidden until the entrance ends, though its animation is set already.
        Figure->SetColor(kHidden);
        Figure->SetAnimation(0, "stand", false);
    }
    if (TitleText) {
        // Ends a fade left from an earlier opening, which would work against this one. Kill finds
        // it by the target set at the end of the chain below.
        engine::Tweens::Kill(TitleText);
        TitleText->SetColor(kHidden);
        // The title stays invisible for 0.7 s and is fully shown after 1 s.
        engine::Tweens::Fade(TitleText, 1.0f, kTitleFade).SetDelay(kTitleDelay).SetTarget(TitleText);
    }
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument opens the panel without goods.
    const auto* list = std::any_cast<std::vector<CommodityItem>>(&data);
    if (!list) engine::Log::Warning("MonopolySupplementPanel: opened without a list of goods; none is shown");
    const std::vector<CommodityItem> goods = list ? *list : std::vector<CommodityItem>{};
    // Says where these goods went, as the reward pop-up does.
    NodeLookup::Write(CloseText, MonopolyUi::Text(GetPiecePanel::DescRow(goods)));
    // One cell per good: the loop below indexes goods by cell and relies on Match returning no
    // more than it was asked for.
    const std::vector<engine::Node*> cells = TemplateRows::Match(Content, Item, static_cast<int>(goods.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetLocalEulerAngles({0, 0, 0});
        // Centres the row on x = 0: three goods stand at -160, 0 and 160, two at -80 and 80.
        const float middle = (static_cast<float>(cells.size()) - 1) / 2;
        cells[i]->SetLocalPosition({kCellPitch * (static_cast<float>(i) - middle), 0, 0});
        MonopolyUi::ShowGood(cells[i], goods[i], kIcon);
    }
}

void MonopolySupplementPanel::DataInit(int type) {
    // Each known mode returns from its case, so the warning is reached only by a number outside
    // the enum; the texts and parts then stay as they were.
    switch (static_cast<MonopoluSupplementType>(type)) {
        case MonopoluSupplementType::Reward: return RewardInit();
        case MonopoluSupplementType::Finish: return FinishInit();
        case MonopoluSupplementType::Final: return FinalInit();
    }
    engine::Log::Warning("MonopolySupplementPanel: mode ", type, " is not one of 0..2; the last mode stays");
}

// The button is the opposite of everything else here: it shows only when the goods are hidden.
// DescText is not switched, as each mode writes its own text there.
void MonopolySupplementPanel::ShowParts(bool shown) {
    NodeLookup::Show(Guang, shown);
    NodeLookup::Show(Content, shown);
    NodeLookup::Show(Figure ? Figure->node() : nullptr, shown);
    NodeLookup::Show(TitleText ? TitleText->node() : nullptr, shown);
    NodeLookup::Show(CloseText ? CloseText->node() : nullptr, shown);
    NodeLookup::Show(Btn, !shown);
}

void MonopolySupplementPanel::RewardInit() {
    const int point = RecordOf(Player().MonopolyData).Point;
    // The event tag carries point - 1 while the title shows the point itself: at point 3 the tag
    // ends in 2 and the title says 3.
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance())
        bridge->SendUmengEvent(kActivityPrefix<Activity::Monopoly, 0> + std::to_string(point - 1));
    ShowParts(true);
    NodeLookup::Write(TitleText, ReplaceAll(MonopolyUi::Text(kRewardTitleRow), "|A|", std::to_string(point)));
    NodeLookup::Write(DescText, MonopolyUi::Text(kRewardDescRow));
}

void MonopolySupplementPanel::FinishInit() {
    ShowParts(true);
    NodeLookup::Write(TitleText, MonopolyUi::Text(kFinishTitleRow));
    NodeLookup::Write(DescText, MonopolyUi::Text(kFinishDescRow));
}

// Leaves only the description and the button of the parts that modes control; the goods are laid
// out by Init but stay hidden.
void MonopolySupplementPanel::FinalInit() {
    NodeLookup::Write(DescText, MonopolyUi::Text(kFinalDescRow));
    ShowParts(false);
}

// Unlike the base close, the pop-up queue is left alone: the close call decides what follows.
void MonopolySupplementPanel::OnClickedCloseBtn() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    // A close during the entrance would otherwise hide the panel with the figure still
    // transparent.
    if (Figure) Figure->SetColor(engine::Color::White());
    HideAni([this] {
        if (Figure) Figure->SetColor(engine::Color::White());
        // Runs when the hiding animation has ended; switching the node off earlier would cut it
        // short.
        node()->SetActive(false);
        DisableInit();
    });
}

}  // namespace game
