/*
 * Reveals a caught fish and decides what follows when the player taps it away. Init fills in the
 * texts and starts DisplayAni, where a black band widens, the reveal clip plays and its end event
 * calls PlayDisplayAnimationFinish. A paid catch then switches to its currency through
 * ChangeReward. A tap leads to the currency flight, the complete panel or the closing clip,
 * depending on IsPaid and the catch count. The top mask is up while the reveal runs, and each
 * animation step has a direct call to fall back on when its node is missing.
 */
#include "events/pass_boards/fishing/FishingMovePanel.h"

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kBandHeight = 1624;
// Serves both as the band's first width and as the margin added to the canvas width.
constexpr float kBandStart = 120;

// Returns null for an index outside the fish list, which lets callers choose their own fallback.
const FishinItemConfigs* FishOf(int code) {
    const auto& fish = FishingConfigs::Shipped().Fish;
    return code >= 0 && code < static_cast<int>(fish.size()) ? &fish[static_cast<size_t>(code)] : nullptr;
}

}  // namespace

const PartTable<FishingMovePanel>& FishingMovePanel::Parts() {
    using P = FishingMovePanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        kName, {NodePart("Black", &P::Black), ComponentPart<Image>("bg/Icon", &P::Icon, PartKind::Image),
                NodePart("bg/New", &P::New), NodePart("bg/GuangPrefab", &P::GuangPrefab),
                ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text), NodePart("bg/Content", &P::Content),
                PathPart<P>("bg/Content/item1/text"), PathPart<P>("bg/Content/item4/text"),
                ComponentPart<engine::ClipPlayer>("Ani", &P::Ani, PartKind::Node), NodePart("bg/Reward", &P::Reward),
                ComponentPart<Image>("bg/Reward/RewardIcon", &P::RewardIcon, PartKind::Image),
                ComponentPart<Text>("bg/Reward/CountText", &P::CountText, PartKind::Text),
                ComponentPart<Text>("bg/Reward/Desc4Text", &P::Desc4Text, PartKind::Text),
                ButtonPart("bg/HideBtn", &P::OnClikedHideBtn)});
    return table;
}

void FishingMovePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetTexts({{TitleText, 816}, {Desc3Text, 817}, {Desc4Text, 849}});
    MakeLight(GuangPrefab);
    if (!Ani) return;
    // The reveal and the closing clip end in their calls.
    ExtendTools::AddAnimationEvent(*Ani, "FishingMoveDisplay", "PlayDisplayAnimationFinish", 1);
    // The event names given here must match those passed to OnEvent below, or the end of a clip
    // would reach no handler.
    ExtendTools::AddAnimationEvent(*Ani, "FishingMoveUnDisplay", "PlayUnDisplayAnimationFinish", 1);
    Ani->OnEvent("PlayDisplayAnimationFinish", [this](const auto&) { PlayDisplayAnimationFinish(); }, this);
    Ani->OnEvent("PlayUnDisplayAnimationFinish", [this](const auto&) { PlayUnDisplayAnimationFinish(); }, this);
}

// Read from the player's record at each call, so the reveal and the tap both see the current
// count.
int FishingMovePanel::Catches() const { return FishingRules::CatchCount(RecordOf(Player().FishingData), Code); }

void FishingMovePanel::Init(const std::any& data) {
    const int* index = std::any_cast<int>(&data);
    Code = index ? *index : -1;
    const FishinItemConfigs* fish = FishOf(Code);
    if (!fish) {
        engine::Log::Error("FishingMovePanel: no fish ", Code, "; the panel closes");
        return BasePanel::OnClickedCloseBtn();
    }
    const CanvasMgr* mgr = canvasMgr();
    const FishingPanel* board = Board();
    // The board's flag is copied once, so the panel keeps one answer from reveal to close. The
    // board must set it before opening this panel; without a board the catch counts as unpaid.
    IsPaid = board && board->LastCatchPaid;
    if (Icon) {
        Icon->SetSprite(fish->Icon);
        Icon->SetNativeSize();
    }
    NodeLookup::Write(Desc1Text, mgr ? mgr->LanguageText(fish->Name) : std::string());
    // The rarity names sit in consecutive language rows: level 1 reads row 854 and level 4 row
    // 857.
    NodeLookup::Write(Desc2Text, mgr ? mgr->LanguageText(fish->Level + 853) : std::string());
    NodeLookup::Show(Content, true);
    NodeLookup::Show(Desc1Text ? Desc1Text->node() : nullptr, true);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, true);
    // The weight is drawn afresh at each opening, for display only, and is not stored here.
    const std::string weight = FishingRules::WeightText(engine::Random::Range(fish->MinWeight, fish->MaxWeight));
    // Each slot takes one character of the weight. substr throws when the start lies past the end,
    // so the text needs at least three characters; with exactly three the last slot is blank.
    for (int j = 0; Content && j < 4; ++j)
        if (engine::Node* slot = Content->Find("item" + std::to_string(j + 1)))
            NodeLookup::WriteText(slot->Find("text"), weight.substr(static_cast<size_t>(j), 1));
    DisplayAni();
}

void FishingMovePanel::DisplayAni() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    NodeLookup::Show(GuangPrefab, false);
    NodeLookup::Show(New, false);
    NodeLookup::Show(Reward, false);
    if (Ani) Ani->Play("FishingMoveDelay");
    if (Icon) {
        engine::Tweens::Kill(Icon->node());
        Icon->SetColor(engine::Color::White());
        Icon->node()->SetLocalScale({1.6f, 1.6f, 1.6f});
        Icon->node()->SetActive(false);
    }
    // Without the band there is no tween to start the clip, so the reveal finishes at once.
    if (!Black) return PlayDisplayAnimationFinish();
    // A canvas 1080 wide, also the fallback width, gives a final band of 1200.
    const float width = (mgr ? mgr->GetCanvasSize().x : 1080) + kBandStart;
    engine::Tweens::Kill(Black);
    Black->SetSize({kBandStart, kBandHeight});
    engine::Node* band = Black;
    engine::Tweens::Size(Black, {width, kBandHeight}, 0.45f).OnComplete([this, band, width] {
        // The exact size is set again before the clip starts, so the clip begins from the full
        // band.
        band->SetSize({width, kBandHeight});
        if (Ani) Ani->Play("FishingMoveDisplay");
        else PlayDisplayAnimationFinish();
    });
}

void FishingMovePanel::PlayDisplayAnimationFinish() {
    if (Ani) Ani->Stop();
    const int c = Catches();
    RevealFish(Icon);
    NodeLookup::Show(GuangPrefab, true);
    // The badge needs a count below 2, so it shows for a first recorded catch and not for a
    // second. A paid catch never shows it.
    NodeLookup::Show(New, c < 2 && !IsPaid);
    if (!IsPaid) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
        return;
    }
    // For a paid catch the mask stays up for another 0.3 s while the fish is visible; ChangeReward
    // lowers it once the currency is in place.
    ExtendTools::SetTimeOut(this, [this] {
        ChangeReward();
        ShowAni();
    }, 0.3f);
}

void FishingMovePanel::ChangeReward() {
    NodeLookup::Show(Content, false);
    NodeLookup::Show(Desc1Text ? Desc1Text->node() : nullptr, false);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, false);
    NodeLookup::Show(Icon ? Icon->node() : nullptr, false);
    NodeLookup::Show(Reward, true);
    const FishinItemConfigs* fish = FishOf(Code);
    // The currency depends only on the fish's level, with 4 standing in if the fish is not found.
    // The tap handler computes it the same way, so the item shown is the item that flies.
    const CommodityItem item = FishingRules::Currency(fish ? fish->Level : 4);
    UtilTools::getInstance().SetSprite(RewardIcon, item);
    UtilTools::SetText(CountText, item, "");
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void FishingMovePanel::OnClikedHideBtn() {
    CanvasMgr* mgr = canvasMgr();
    // The paid case is tested first, so a paid catch does not open the complete panel even if the
    // count is 7.
    if (IsPaid) {
        // Only a catch that paid flies its currency, as a display: the board has paid it.
        const FishinItemConfigs* fish = FishOf(Code);
        const engine::Vec3 at = RewardIcon ? RewardIcon->node()->localPosition() : engine::Vec3{};
        UtilTools::getInstance().GetRewardAnimation(at, FishingRules::Currency(fish ? fish->Level : 4), 0);
        return BasePanel::OnClickedCloseBtn();
    }
    // Only a count of exactly 7 opens the complete panel, which moves the board itself when it
    // closes. That is why this route returns before MoveContent.
    if (Catches() == 7) {
        if (mgr) mgr->ShowFishingCompletePanel(Code);
        return BasePanel::OnClickedCloseBtn();
    }
    // The board scrolls to the fish while this panel is still closing, ahead of the animation that
    // the closing clip's end starts.
    if (FishingPanel* board = Board()) board->MoveContent(Code);
    if (mgr) mgr->ShowTopMask();
    if (Ani) Ani->Play("FishingMoveUnDisplay");
    else PlayUnDisplayAnimationFinish();
}

void FishingMovePanel::PlayUnDisplayAnimationFinish() {
    if (Ani) Ani->Stop();
    // The index and board are read before the base close, so nothing is taken from the panel after
    // it has closed.
    const int code = Code;
    FishingPanel* board = Board();
    BasePanel::OnClickedCloseBtn();
    if (board) board->CloseMovePanelStartAnimation(code);
}

}  // namespace game
