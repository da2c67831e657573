/*
 * Shows one card per level of the Find event and pays their rewards, by tap or all at once in
 * ClosePanel after the event has ended. Init works out Level first, since the cards, the progress
 * bar and both payments read it. GetList in the saved record is the shared ledger of paid rows:
 * Claimed reads it, while OnClickedGetBtn and ClosePanel add to it. A one-second routine refreshes
 * the countdown during the event and is stopped by ClosePanel.
 */
#include "events/find/FindPanel.h"

#include <algorithm>
#include <utility>

#include "board/CheckerboardPanel.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/FindData.h"
#include "core/schedule/FindInfo.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/find/FindEvent.h"
#include "events/find/FindRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Rows of the language table, except that kRewardTitleRow is passed on to ShowGetPiecePanel as it
// is.
constexpr int kTitleRow = 406;
constexpr int kPlayRow = 260;
constexpr int kDescRow = 407;
constexpr int kOverRow = 344;
constexpr int kClaimRow = 17;
constexpr int kRewardTitleRow = 18;
constexpr float kBarHeight = 30;
constexpr float kTrackWidth = 28;

// Row indexes count from 0, as in GetList; the number drawn on the card is one higher.
bool Claimed(int i) {
    const std::vector<int>& got = FindEvent::Record().GetList;
    return std::find(got.begin(), got.end(), i) != got.end();
}

engine::Color Faded(bool claimed) { return {1, 1, 1, claimed ? 0.5f : 1.0f}; }

}  // namespace

const PartTable<FindPanel>& FindPanel::Parts() {
    using P = FindPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/LevelText", &P::LevelText, PartKind::Text),
         ComponentPart<Text>("bg/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Text>("bg/OverText", &P::OverText, PartKind::Text),
         NodePart("bg/Btn", &P::Btn),
         NodePart("bg/bar/Top", &P::Top),
         NodePart("bg/Scroll/Content", &P::Content),
         NodePart("bg/Item", &P::Item),
         NodePart("bg/TimeBg", &P::TimeBg),
         NodePart("bg/track/ContentTop", &P::ContentTop),
         ButtonPart("bg/Btn", &P::OnClickedPlayBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void FindPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    CanvasMgr* mgr = canvasMgr();
    auto row = [mgr](int id) { return mgr ? mgr->LanguageText(id) : std::string(); };
    NodeLookup::Write(TitleText, row(kTitleRow));
    NodeLookup::Write(BtnText, row(kPlayRow));
    NodeLookup::Write(DescText, row(kDescRow));
    NodeLookup::Write(OverText, row(kOverRow));
    // One card per row of the level table.
    const int rows = static_cast<int>(FindEvent::Table().List.size());
    // Children already under Content count as cards, so just the shortfall is cloned. The name
    // uses the count after cloning: the first clone in an empty Content is Item0, matching the
    // index ItemInit gets.
    while (Content && Item && Content->childCount() < rows) {
        engine::Node* card = engine::Node::Instantiate(*Item, Content);
        card->SetName(std::string("Item") + std::to_string(Content->childCount() - 1));
        card->SetActive(true);
        card->SetLocalScale({1, 1, 1});
        card->SetLocalEulerAngles({0, 0, 0});
    }
}

void FindPanel::Init(const std::any&) {
    ShowAni();
    LevelInit();
    AllItemInit();
    ProgressInit();
    NodeLookup::Show(Btn, true);
    NodeLookup::Show(OverText ? OverText->node() : nullptr, false);
    // Reopening without a close would otherwise leave two countdown routines running.
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    if (FindEvent::Running()) {
        UpdateCall();
        // The handle is passed as an argument, not captured: parameters live in the coroutine's
        // frame, while captures would die with this temporary lambda. Each wake-up looks the panel
        // up again and ends the routine once it is gone.
        SecondRoutine = StartRoutine([](engine::Handle<FindPanel> me) -> engine::Routine {
            while (true) {
                co_await engine::Seconds{1};
                FindPanel* panel = me.get();
                if (!panel) co_return;
                panel->UpdateCall();
            }
        }(handle<FindPanel>()));
        return;
    }
    NodeLookup::Show(Btn, false);
    NodeLookup::Show(OverText ? OverText->node() : nullptr, true);
    NodeLookup::Show(TimeBg, false);
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, false);
}

void FindPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    // While the director has IsUpdateWholeTime off, the last text stays.
    if (director && !director->IsUpdateWholeTime) return;
    NodeLookup::Write(TimeText, "<sprite=0> " + UtilTools::TimeCountDown(FindEvent::Schedule().End - NetworkMgr::GetTime()));
}

void FindPanel::LevelInit() {
    Level = FindRules::Level(FindEvent::Found(), FindEvent::Counts());
    NodeLookup::Write(LevelText, FindRules::LevelText(Level));
}

void FindPanel::AllItemInit() {
    for (int i = 0; Content && i < Content->childCount(); ++i) ItemInit(*Content->GetChild(i), i);
    if (ContentTop) ContentTop->SetSize({kTrackWidth, FindRules::TrackHeight(Level)});
}

void FindPanel::ItemInit(engine::Node& card, int i) {
    const auto& rows = FindEvent::Table().List;
    // Content may hold more children than the table has rows; the extra ones are hidden.
    if (i >= static_cast<int>(rows.size())) {
        card.SetActive(false);
        return;
    }
    const BaileyActivityItemConfigs& row = rows[static_cast<size_t>(i)];
    const bool claimed = Claimed(i);
    // Level is the index of the last row reached: at Level 1, cards 0 and 1 are reached and card 2
    // is not.
    const bool reached = i <= Level;
    if (auto* photo = NodeLookup::At<engine::Image>(card, "photo", kName)) {
        photo->SetSprite(SpriteList[reached ? 0 : 1]);
        photo->SetNativeSize();
    }
    NodeLookup::Show(card.Find("arrow"), !claimed);
    if (auto* bg = NodeLookup::At<engine::Image>(card, "bg", kName)) bg->SetColor(Faded(claimed));
    // A card has three icon slots: with two items icon3 is hidden. Items past the third aren't
    // drawn, but they are still passed on when the row is paid.
    const int n = std::min(3, static_cast<int>(row.Items.size()));
    const std::vector<engine::Vec2> slots = FindRules::IconSlots(n);
    for (int j = 0; j < 3; ++j) {
        engine::Node* icon = card.Find("icon" + std::to_string(j + 1));
        NodeLookup::Show(icon, j < n);
        if (!icon || j >= n) continue;
        icon->SetLocalPosition(slots[static_cast<size_t>(j)]);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            UtilTools::getInstance().SetSprite(image, row.Items[static_cast<size_t>(j)]);
            UtilTools::SetAdaptIconSize(image, {100, 100});
            image->SetColor(Faded(claimed));
        }
    }
    if (auto* level = NodeLookup::At<engine::Text>(card, "level", kName)) level->SetText(std::to_string(i + 1));
    NodeLookup::Show(card.Find("complete"), claimed);
    CanvasMgr* mgr = canvasMgr();
    NodeLookup::WriteText(card.Find("btn/text"), mgr ? mgr->LanguageText(kClaimRow) : std::string());
    engine::Node* btn = card.Find("btn");
    NodeLookup::Show(btn, reached && !claimed);
    // ItemInit runs on each opening and again after a claim, so old listeners are removed first;
    // otherwise one tap would call OnClickedGetBtn several times.
    ExtendTools::AddListener(ExtendTools::RemoveAllListener(btn), [self = handle<FindPanel>(), i] {
        if (FindPanel* panel = self.get()) panel->OnClickedGetBtn(i);
    });
}

void FindPanel::ProgressInit() {
    const FindRules::Progress p = FindRules::ProgressOf(FindEvent::Found(), Level, FindEvent::Counts());
    if (Top) Top->SetSize({p.width, kBarHeight});
    // The finished text is fixed at 5/5, whatever the last row's count.
    NodeLookup::Write(ProgressText, p.full ? std::string("5/5") : std::to_string(p.done) + "/" + std::to_string(p.need));
}

void FindPanel::OnClickedGetBtn(int index) {
    const auto& rows = FindEvent::Table().List;
    // A second tap, or one on a card not reached, pays nothing.
    if (index < 0 || index >= static_cast<int>(rows.size()) || index > Level || Claimed(index)) return;
    // Recorded before the card is redrawn, so ItemInit sees it as claimed, and before the save, so
    // reward and record are stored together.
    FindEvent::Record().GetList.push_back(index);
    if (Content && index < Content->childCount()) ItemInit(*Content->GetChild(index), index);
    const std::vector<CommodityItem>& items = rows[static_cast<size_t>(index)].Items;
    UtilTools::getInstance().GetRewardList(items);
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel(items, nullptr, kRewardTitleRow);
}

void FindPanel::OnClickedPlayBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (mgr->IsCheckerboardPanelStatus())
        if (auto* board = dynamic_cast<CheckerboardPanel*>(mgr->GetPanel(CanvasMgr::kCheckerboardPanel))) board->ClosePanel();
    // Stops the countdown and, if the event has ended meanwhile, pays what is left before leaving
    // for the scene.
    ClosePanel();
    // The node is switched off after the hide animation; the handle covers a panel destroyed
    // during it.
    HideAni([self = handle<FindPanel>()] {
        FindPanel* panel = self.get();
        if (!panel) return;
        panel->DisableInit();
        panel->node()->SetActive(false);
    });
    // IsPlot and the hidden HUD last until the scene closes: the callback given to ShowSeekPanel
    // undoes both, so a change here needs its counterpart there.
    if (SceneMgr* scene = SceneMgr::getInstance()) scene->IsPlot = true;
    if (Interface* hud = Interface::getInstance()) hud->HideNodeAnimation(nullptr);
    mgr->ShowSeekPanel(FindEvent::Schedule().ItemId, [] {
        if (SceneMgr* scene = SceneMgr::getInstance()) scene->IsPlot = false;
        if (Interface* hud = Interface::getInstance()) hud->ShowNodeAnimation(nullptr, false);
    });
}

void FindPanel::OnClickedCloseBtn() {
    // The pop-up entry goes first, then ClosePanel settles rewards, then the base class does its
    // own closing.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void FindPanel::ClosePanel() {
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    // While the event runs, closing pays nothing: unclaimed cards can still be tapped at the next
    // opening.
    if (FindEvent::Running()) return;
    // Paid and recorded in one step, so a later close, or one after a crash, pays nothing again.
    FindData& record = FindEvent::Record();
    const auto& rows = FindEvent::Table().List;
    const CanvasMgr* mgr = canvasMgr();
    for (const int k : FindRules::Unpaid(Level, record.GetList)) {
        if (k >= static_cast<int>(rows.size())) continue;
        record.GetList.push_back(k);
        engine::Node* card = Content && k < Content->childCount() ? Content->GetChild(k) : nullptr;
        const auto& items = rows[static_cast<size_t>(k)].Items;
        for (size_t j = 0; j < items.size(); ++j) {
            // The reward starts from its icon; items past the third share icon3, as j = 3 gives
            // min(3, 2) + 1 = 3. Without a card, icon or canvas it starts from the zero point.
            engine::Node* icon = card ? card->Find("icon" + std::to_string(std::min<size_t>(j, 2) + 1)) : nullptr;
            const engine::Vec3 from = mgr && icon ? mgr->PrefabSpacePosition(icon) : engine::Vec3{};
            UtilTools::getInstance().GetReward(from, items[j], k);
        }
    }
    record.IsEnd = false;
    // One save covers the rows paid above and the cleared flag.
    PlayerDataManager::Save();
}

}  // namespace game
