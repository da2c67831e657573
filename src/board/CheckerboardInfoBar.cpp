/*
 * Fills the strip that describes the chosen piece and runs its buttons. BtnInit clears the strip,
 * finds the piece and branches by its status and category; a branch shows its buttons first and
 * then lays out the text in the room they leave. The button handlers look the selection up again,
 * change the piece through PieceTimer or the board, and let the board react. A sale or deletion
 * leaves a record and a price behind, from which undo restores the item.
 */
#include "board/CheckerboardInfoBar.h"

#include <algorithm>
#include <cctype>

#include "board/BoardGuide.h"
#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/PieceTimer.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/Transition.h"

namespace game {
namespace {

// The names ending in Row are rows of the language table; kTipGuideStep is a step of the guide,
// and kCoin goes to the IconBezier route.
constexpr int kNoneRow = 25;
constexpr int kFreeRow = 14;
constexpr int kToolRow = 20;
constexpr int kResRow = 21;
constexpr int kTopRow = 22;
constexpr int kMergeRow = 23;
constexpr int kAutoToolRow = 24;
constexpr int kPickBoxRow = 26;
constexpr int kLockedBoxRow = 27;
constexpr int kDeletedRow = 37;
constexpr int kSoldRow = 38;
constexpr int kSellTipRow = 39;
constexpr int kTimerTipRow = 40;
constexpr int kWaitTipRow = 41;
constexpr int kBubbleRow = 42;
constexpr int kUndoCoinsRow = 1950;
constexpr int kTipGuideStep = 22;
constexpr int kCoin = 21;
// The description fills the plate under the name row, from the plate's left edge (after the
// undo icon while that shows) to the shown buttons, which stand 78 apart from the right:
// three lines of its font fit, so no text of the bar runs into the name or off the plate.
constexpr float kButtonWidth = 78;
constexpr float kDescHeight = 130;
constexpr float kDescDrop = 30;
constexpr float kDescLeft = -395;
// The undo icon takes 110 from the left side of the plate: -395 + 110 = -285.
constexpr float kDescLeftAfterIcon = -285;
constexpr float kDescRightOfNoButton = 394;
// Applied on top of the piece's own icon scale, so 0.8 on the board becomes 0.6 in the bar.
constexpr float kRevokeIconScale = 0.75f;

// The routes may be unset, so the handlers below test each one before calling it.
const RewardRoutes& Routes() { return UtilTools::getInstance().rewardRoutes; }

// Gives the description row of a prop. 152 and 154 are the upgrade and split tools of
// BoardToolDrop; ids not listed share row 433.
int PropRow(int itemId) {
    switch (itemId) {
        case 152: return 430;
        case 153: return 431;
        case 154: return 432;
        case 156: return 587;
        case 174: return 868;
        default: return 433;
    }
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the placeholder
    // is not replaced again. The placeholder must not be empty, or the loop would find a match
    // without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Joins two rows into one description. "Merge it" and "Tap it" give "Merge it. Tap it", while
// "Done!" and "Tap it" get just a space between them; an empty side leaves the other unchanged.
std::string CheckerboardInfoBar::JoinSentences(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    // The character tests are undefined for negative values, which a plain char can hold in
    // non-ASCII text.
    const auto last = static_cast<unsigned char>(first.back());
    if (std::isspace(last)) return first + second;
    // The rows are written to stand alone; a row that ends without a stop gets one.
    return first + (std::isalnum(last) ? ". " : " ") + second;
}

CheckerboardInfoBar* CheckerboardInfoBar::Of(const CheckerboardPanel& board) {
    CheckerboardInfoBar* bar = board.node()->GetComponent<CheckerboardInfoBar>();
    // A bar that found no board in Awake counts as absent, so callers get either null or a bar
    // with its board set.
    return bar && bar->board_ ? bar : nullptr;
}

void CheckerboardInfoBar::Awake() {
    // The bar must stand on the same node as the board; other methods take a null board_ as "off".
    board_ = node()->GetComponent<CheckerboardPanel>();
    if (!board_) {
        engine::Log::Error("CheckerboardInfoBar: not on the board panel; the bar stays off");
        return;
    }
    tap_ = std::make_shared<PieceTapAction>(*board_);
    // The paths in Parts() begin below bg, so they are bound to that node and not to the panel's
    // root.
    if (engine::Node* bg = node()->Find("bg")) Parts().Bind(*this, *bg);
    else engine::Log::Error("CheckerboardInfoBar: the board has no bg; the bar shows nothing");
}

const PartTable<CheckerboardInfoBar>& CheckerboardInfoBar::Parts() {
    using B = CheckerboardInfoBar;
    using engine::Image;
    using engine::Text;
    // Built on the first call and shared by later ones. DescText appears twice, as a node to be
    // sized and moved and as the text written into it.
    static const PartTable<B> table(
        "CheckerboardInfoBar",
        {NodePart("Tag", &B::Tag), ComponentPart<Text>("Tag/NameText", &B::NameText, PartKind::Text),
         NodePart("DescText", &B::DescRect), ComponentPart<Text>("DescText", &B::DescText, PartKind::Text),
         ComponentPart<Text>("TipDescText", &B::TipDescText, PartKind::Text), NodePart("BtnParent", &B::BtnParent),
         NodePart("BtnParent/SpeedBtn", &B::SpeedBtn),
         ComponentPart<Text>("BtnParent/SpeedBtn/SpeedBtnCountText", &B::SpeedBtnCountText, PartKind::Text),
         ComponentPart<Text>("BtnParent/SpeedBtn/SpeedBtnTimeText", &B::SpeedBtnTimeText, PartKind::Text),
         NodePart("BtnParent/VideoBtn", &B::VideoBtn), NodePart("BtnParent/BubbleBtn", &B::BubbleBtn),
         NodePart("BtnParent/DeleteBtn", &B::DeleteBtn), NodePart("BtnParent/RevokeBtn", &B::RevokeBtn),
         NodePart("BtnParent/RevokeBtn/RevokeBtnImg", &B::RevokeBtnImg),
         ComponentPart<Text>("BtnParent/RevokeBtn/RevokeBtnText", &B::RevokeBtnText, PartKind::Text),
         NodePart("BtnParent/SellBtn", &B::SellBtn),
         ComponentPart<Text>("BtnParent/SellBtn/SellBtnCountText", &B::SellBtnCountText, PartKind::Text),
         NodePart("BtnParent/UnlockBtn", &B::UnlockBtn),
         ComponentPart<Text>("BtnParent/UnlockBtn/UnlockBtnText", &B::UnlockBtnText, PartKind::Text),
         ComponentPart<Image>("RevokeIcon", &B::RevokeIcon, PartKind::Image), NodePart("BoostBtn", &B::BoostBtn),
         ComponentPart<Image>("BoostBtn/BoostIcon", &B::BoostIcon, PartKind::Image),
         ButtonPart("BtnParent/SpeedBtn", &B::OnClickedSpeedBtn), ButtonPart("BtnParent/VideoBtn", &B::OnClickedVideoBtn),
         ButtonPart("BtnParent/BubbleBtn", &B::OnClickedBubbleBtn), ButtonPart("BtnParent/SellBtn", &B::OnClickedSellBtn),
         ButtonPart("BtnParent/DeleteBtn", &B::OnClickedDeleteBtn), ButtonPart("BtnParent/RevokeBtn", &B::onClickedRevokeBtn),
         ButtonPart("BtnParent/UnlockBtn", &B::OnClickedUnlockBtn), ButtonPart("TipBtn", &B::OnClickedTipBtn),
         ButtonPart("home", &B::OnClickedHomeBtn), ButtonPart("knapsack", &B::OnClickedKnapsackBtn),
         ButtonPart("BoostBtn", &B::OnClickedBoostBtn)});
    return table;
}

// Reads a row through the canvas manager, or straight from the board's tables when there is no
// manager. With neither the text is empty, which JoinSentences drops.
std::string CheckerboardInfoBar::Text(int row) const {
    const CanvasMgr* mgr = board_ ? board_->canvasMgr() : nullptr;
    if (mgr) return mgr->LanguageText(row);
    const GameDataMgr* tables = board_ ? board_->Tables() : nullptr;
    return tables ? tables->BackLanuageText(row) : std::string();
}

// Looks the piece up on each call, so a handler gets what stands on the chosen cell now. Null
// means no board, no selection or an empty cell.
Piece* CheckerboardInfoBar::Selected() const {
    return board_ && board_->ChooseIndex >= 0 ? board_->Pieces.Find(board_->ChooseIndex) : nullptr;
}

// --- layout

void CheckerboardInfoBar::HideBtn() {
    for (engine::Node* n : {SpeedBtn, VideoBtn, BubbleBtn, SellBtn, DeleteBtn, RevokeBtn, UnlockBtn, Tag})
        NodeLookup::Show(n, false);
    // The icon must be hidden before a new description is laid out, because DescInit starts the
    // text further right while it shows.
    if (RevokeIcon) NodeLookup::Show(RevokeIcon->node(), false);
    if (TipDescText) NodeLookup::Show(TipDescText->node(), false);
}

// Counts the active children of BtnParent by their own flag, so the result holds even while the
// bar itself is hidden. Buttons have to be shown or hidden before this is asked.
int CheckerboardInfoBar::BackBtnShowCount() const {
    if (!BtnParent) return 0;
    const auto& kids = BtnParent->children();
    return static_cast<int>(std::count_if(kids.begin(), kids.end(), [](const auto& c) { return c->activeSelf(); }));
}

void CheckerboardInfoBar::DescInit(const std::string& text, int sum, float y) {
    const bool icon = RevokeIcon && NodeLookup::IsShown(RevokeIcon->node());
    if (DescRect) {
        const float left = icon ? kDescLeftAfterIcon : kDescLeft;
        // Each button takes 78 from the right. With two buttons and no icon the width is 394 - 156
        // + 395 = 633, running from -395 to 238; with none it is 789.
        const float width = kDescRightOfNoButton - kButtonWidth * static_cast<float>(sum) - left;
        DescRect->SetSizeDelta({width, kDescHeight});
        // The position is the middle of the span, -395 + 316.5 = -78.5 in that example, and y = -7
        // becomes -37.
        DescRect->SetAnchoredPosition({left + width / 2, y - kDescDrop});
    }
    NodeLookup::Write(DescText, text);
}

void CheckerboardInfoBar::TipDescTextInit(const std::string& text, int sum) {
    if (!TipDescText) return;
    NodeLookup::Show(TipDescText->node(), true);
    TipDescText->SetText(text);
    // The middle moves left by 39, half a button's width, for each button: two buttons give 197 -
    // 78 = 119.
    TipDescText->node()->SetAnchoredPosition({197 - 39 * static_cast<float>(sum), 52});
}

void CheckerboardInfoBar::TagInit(int languageId, int level) {
    NodeLookup::Show(Tag, true);
    NodeLookup::Write(NameText, Text(languageId) + "(lv." + std::to_string(level) + ")");
}

// Must come last in a branch: it counts the buttons already shown, and one added later would
// overlap the text.
void CheckerboardInfoBar::Layout(const std::string& desc, const std::string& tip, bool hasTip) {
    const int n = BackBtnShowCount();
    DescInit(desc, n, -7);
    if (hasTip) TipDescTextInit(tip, n);
}

std::string CheckerboardInfoBar::MergeText(const MergeItemInfoExcelItem& item) const {
    // Level 4 of 8 gets the merge row, level 8 of 8 the top-level row.
    return Text(item.Level < item.MaxLevel ? kMergeRow : kTopRow);
}

// --- the bar's content

void CheckerboardInfoBar::BtnInit(int cell) {
    if (!board_) return;
    // Clears what the previous piece left, since the branches below turn parts on and rely on the
    // rest being off.
    HideBtn();
    const Piece* piece = cell >= 0 ? board_->Pieces.Find(cell) : nullptr;
    if (!piece || !piece->MergeInfo) {
        DescInit(Text(kNoneRow), 0, -7);
        return;
    }
    const MergeItemInfoExcelItem& item = *piece->MergeInfo;
    TagInit(item.NameRow(), item.Level);
    switch (piece->Data.Status) {
        case PieceState::Normal:
        // Disabled pieces share the normal texts; StatusNormalInit takes their buttons away again
        // at its end.
        case PieceState::Disable: StatusNormalInit(*piece, item); break;
        case PieceState::Bubble: StatusBubbleInit(*piece, item); break;
        case PieceState::Unlock: StatusUnlockInit(item); break;
        case PieceState::Burial: StatusBurialInit(*piece, item); break;
        case PieceState::Boxed: break;
    }
}

void CheckerboardInfoBar::StatusBubbleInit(const Piece& piece, const MergeItemInfoExcelItem& item) {
    // The buttons come before Layout, which makes room for two or three of them depending on the
    // video button.
    SpeedBtnInit(piece, item.ShopGems);
    VideoBtnInit(item.ShopGems);
    NodeLookup::Show(BubbleBtn, true);
    Layout(Text(kBubbleRow), Text(kWaitTipRow), true);
}

void CheckerboardInfoBar::StatusUnlockInit(const MergeItemInfoExcelItem& item) {
    // The first CD entry is multiplied by 60 for the countdown text, so 30 becomes 1800; an item
    // without entries passes 0.
    UnlockBtnInit(item.CD.empty() ? 0 : item.CD[0] * 60);
    Layout(JoinSentences(MergeText(item), Text(kLockedBoxRow)), Text(kWaitTipRow), true);
}

void CheckerboardInfoBar::StatusBurialInit(const Piece& piece, const MergeItemInfoExcelItem& item) {
    // One price serves both buttons, so the video limit is tested against the amount the speed
    // button shows.
    const int price = PieceTimer::SpendDiamond(piece);
    SpeedBtnInit(piece, price);
    VideoBtnInit(price);
    const bool automatic = piece.Category() == PieceFunctionType::AutoTool;
    Layout(JoinSentences(MergeText(item), Text(automatic ? kAutoToolRow : kToolRow)), Text(kWaitTipRow), true);
}

void CheckerboardInfoBar::StatusNormalInit(const Piece& piece, const MergeItemInfoExcelItem& item) {
    // A negative ShopCoin marks an item that cannot be sold or deleted: SellOrDelete shows neither
    // button, so the tip stays empty too.
    const std::string tip = item.ShopCoin < 0 ? std::string() : Text(kSellTipRow);
    switch (piece.Category()) {
        case PieceFunctionType::Tool: ProducerInit(piece, item, kToolRow); break;
        case PieceFunctionType::AutoTool: ProducerInit(piece, item, kAutoToolRow); break;
        case PieceFunctionType::Normal:
            SellOrDelete(item);
            Layout(MergeText(item), tip, true);
            break;
        case PieceFunctionType::Res: {
            std::string text = Text(kResRow);
            // The row carries placeholders: with ShopCoin 50, |A| becomes 50, and |B| becomes the
            // item's name. No sell button is shown for this category.
            ReplaceAll(text, "|A|", std::to_string(item.ShopCoin));
            ReplaceAll(text, "|B|", Text(item.NameRow()));
            Layout(JoinSentences(MergeText(item), text), tip, true);
            break;
        }
        case PieceFunctionType::Box: {
            SellOrDelete(item);
            std::string text = item.GenerateIds.empty() ? std::string() : Text(kToolRow);
            if (item.Level >= item.MaxLevel) text = JoinSentences(text, Text(kTopRow));
            else if (piece.IsMerge(piece.Data.ItemId)) text = JoinSentences(text, Text(kMergeRow));
            Layout(text, tip, true);
            break;
        }
        case PieceFunctionType::PickBox:
            SellOrDelete(item);
            Layout(Text(kPickBoxRow), tip, true);
            break;
        case PieceFunctionType::Prop:
            // Props get no button and no tip, just the top-level row followed by what the prop
            // does.
            Layout(Text(kTopRow) + ", " + Text(PropRow(item.Id)), {}, false);
            break;
        case PieceFunctionType::Card: {
            SellOrDelete(item);
            const bool below = item.Level < item.MaxLevel;
            const bool album = item.MergeType == static_cast<int>(PieceType::Card);
            const std::string prefix = below ? Text(kMergeRow) + ", " : std::string();
            // Two choices pick the row: album cards use 703 below the top level and 702 at it,
            // other cards 705 and 704. Below the top level the merge row goes in front.
            Layout(prefix + Text(album ? (below ? 703 : 702) : (below ? 705 : 704)), {}, false);
            break;
        }
        case PieceFunctionType::DTool: return;
    }
    if (piece.Data.Status != PieceState::Disable) return;
    // A disabled piece keeps its name and description but loses buttons and tip. HideBtn also
    // hides the tag, so it is shown again, and the same text is laid out once more over the full
    // width.
    HideBtn();
    NodeLookup::Show(Tag, true);
    DescInit(DescText ? DescText->text() : std::string(), 0, -7);
}

void CheckerboardInfoBar::ProducerInit(const Piece& piece, const MergeItemInfoExcelItem& item, int textRow) {
    if (ProducerMaySell(item)) SellOrDelete(item);
    // Speeding up needs a running timer and a gem entry; without the second test, CDGems[0] below
    // would read past an empty list.
    const bool running = piece.Data.Time > 0 && !item.CDGems.empty();
    if (running) {
        SpeedBtnInit(piece, PieceTimer::SpendDiamond(piece));
        VideoBtnInit(item.CDGems[0]);
    }
    const std::string desc = item.GenerateIds.empty() ? std::string() : JoinSentences(MergeText(item), Text(textRow));
    // A running timer takes the tip's place before the selling hint; an item that cannot be sold
    // has no tip while idle.
    const std::string tip = running ? Text(kTimerTipRow) : item.ShopCoin < 0 ? std::string() : Text(kSellTipRow);
    Layout(desc, tip, true);
}

// A producer may go only while a higher level of its chain, which itself produces, is found.
bool CheckerboardInfoBar::ProducerMaySell(const MergeItemInfoExcelItem& item) const {
    const auto& found = Player().PieceTypeData;
    const auto it = std::find_if(found.begin(), found.end(),
                                 [&item](const PieceTypeData& r) { return static_cast<int>(r.Type) == item.MergeType; });
    // A chain without a record sets no limit, so its producer may go.
    if (it == found.end()) return true;
    // With level 6 found, a level 6 producer stays, while a level 4 one may go if the level 6 row
    // has something to generate.
    if (item.Level >= it->Level) return false;
    const MergeItemInfoExcelItem* top = board_->Row(item.MergeType, it->Level);
    return top && !top->GenerateIds.empty();
}

void CheckerboardInfoBar::SellOrDelete(const MergeItemInfoExcelItem& item) {
    // Zero offers deletion, a positive price offers a sale, and a negative one offers neither.
    if (item.ShopCoin == 0) {
        NodeLookup::Show(DeleteBtn, true);
    } else if (item.ShopCoin > 0) {
        NodeLookup::Show(SellBtn, true);
        NodeLookup::Write(SellBtnCountText, "+" + std::to_string(item.ShopCoin));
    }
}

void CheckerboardInfoBar::SpeedBtnInit(const Piece& piece, int diamond) {
    // Data.Time is the moment the timer ends, not the time left; Update subtracts the current time
    // from it.
    SpeedDownTime = piece.Data.Time;
    NodeLookup::Show(SpeedBtn, true);
    NodeLookup::Write(SpeedBtnCountText, diamond < 1 ? Text(kFreeRow) : std::to_string(diamond));
}

void CheckerboardInfoBar::VideoBtnInit(int diamond) {
    // The video is offered below the price limit and once firstClickUnlock has been cleared.
    NodeLookup::Show(VideoBtn, diamond < kVideoPriceBelow && !RecordOf(Player().OperateData).firstClickUnlock);
}

void CheckerboardInfoBar::UnlockBtnInit(int time) {
    NodeLookup::Show(UnlockBtn, true);
    NodeLookup::Write(UnlockBtnText, UtilTools::TimeCountDown(time));
}

void CheckerboardInfoBar::RevokeInit(int value) {
    NodeLookup::Show(RevokeBtn, true);
    // A deletion has nothing to pay back, so with 0 the button shows without the coin picture and
    // the amount.
    NodeLookup::Show(RevokeBtnImg, value > 0);
    if (RevokeBtnText) {
        NodeLookup::Show(RevokeBtnText->node(), value > 0);
        RevokeBtnText->SetText("-" + std::to_string(value));
    }
}

void CheckerboardInfoBar::Update() {
    if (!NodeLookup::IsShown(SpeedBtn) || !SpeedBtnTimeText) return;
    // The difference is held at 0, so a timer that ran out before the bar was refreshed does not
    // count into negative time.
    SpeedBtnTimeText->SetText(UtilTools::TimeCountDown(std::max(0, SpeedDownTime - CheckerboardPanel::Now())));
}

void CheckerboardInfoBar::BoostInit() {
    // The button stays hidden until the player reaches the release level. BoostPanel calls this
    // method again after a switch, so the icon follows the flag.
    NodeLookup::Show(BoostBtn, Player().Level >= ConfigMgr::BoostReleaseLevel);
    if (!BoostIcon) return;
    const bool on = Player().IsOutputLevelIncreased;
    BoostIcon->SetSprite(std::string("icon/double_icon_") + (on ? "2" : "1"));
    BoostIcon->SetNativeSize();
}

// --- handlers

void CheckerboardInfoBar::FinishTimer(Piece& piece) {
    // Ends the wait of either kind of piece: a bubble is bought, which may make its item newly
    // found, and a buried piece has its timer finished. Payment is left to the caller, since the
    // speed button charges diamonds and the video does not.
    if (piece.Data.Status == PieceState::Bubble) {
        PieceTimer::BuyBubble(piece);
        board_->AppearNewPieceCheck(piece.Data.ItemId);
    } else {
        PieceTimer::BurialFinish(piece, CheckerboardPanel::Now());
    }
    board_->ApplicationPause();
    PlayerDataManager::Save();
}

void CheckerboardInfoBar::OnClickedSpeedBtn() {
    Piece* piece = Selected();
    // Only a running timer or a bubble can be bought off; anything else would take diamonds for nothing.
    if (!piece || (piece->Data.Status != PieceState::Bubble && piece->Data.Status != PieceState::Burial)) return;
    // Worked out again at the press and not taken from the button's text, which was written when
    // the bar was filled.
    const int price = PieceTimer::SpendDiamond(*piece);
    if (Player().Diamond < price) {
        // With 12 diamonds and a price of 30 the panel is told that 18 are missing, and nothing is
        // charged.
        if (CanvasMgr* mgr = board_->canvasMgr()) mgr->ShowNotEnoughDiamondPanel(price - Player().Diamond);
        return;
    }
    if (price > 0 && Routes().ChangeDiamond) Routes().ChangeDiamond(-price, true);
    // Has to run before FinishTimer, which changes the status that is tested here.
    if (piece->Data.Status == PieceState::Bubble)
        UtilTools::getInstance().eventFeeds.CollectionProgress(price, piece->node()->position());
    FinishTimer(*piece);
}

void CheckerboardInfoBar::OnClickedVideoBtn() {
    PlatfromMgr* platform = PlatfromMgr::getInstance();
    if (!platform) return;
    platform->SendUmengEvent("3002");
    // The video can outlast the bar, so the callback holds a handle and does nothing once the bar
    // is gone.
    const engine::Handle<CheckerboardInfoBar> self = handle<CheckerboardInfoBar>();
    platform->ShowVideo(
        [self] {
            CheckerboardInfoBar* bar = self.get();
            if (!bar) return;
            Player().VideoCount = CheckerboardPanel::Now();
            if (PlatfromMgr* p = PlatfromMgr::getInstance()) p->SendUmengEvent("3002_1");
            // The selection is read after the video, so the reward goes to the piece chosen then,
            // provided it still is a bubble or buried.
            Piece* piece = bar->Selected();
            if (piece && (piece->Data.Status == PieceState::Bubble || piece->Data.Status == PieceState::Burial))
                bar->FinishTimer(*piece);
        },
        nullptr);
}

void CheckerboardInfoBar::OnClickedBubbleBtn() {
    Piece* piece = Selected();
    if (!piece || piece->Data.Status != PieceState::Bubble) return;
    const engine::Handle<Piece> held = piece->handle<Piece>();
    BoardPanels::ShowBubblePanel(*board_, piece->MergeInfo->Icon, [this, held] {
        Piece* p = held.get();
        // The bubble may have been bought or removed while the question was open, so its state is
        // checked again before it is popped.
        if (!p || p->IsDestroy || p->Data.Status != PieceState::Bubble) return;
        // Popping goes through BurialFinish and not BuyBubble, and no diamonds are charged.
        PieceTimer::BurialFinish(*p, CheckerboardPanel::Now());
        board_->ApplicationPause();
    });
}

void CheckerboardInfoBar::Remove(Piece& piece, int price, int descRow) {
    // Kept for undo, cell included. It replaces the record of an earlier removal, so just the
    // latest one can be taken back.
    DeletePiece = piece.Data;
    DeletePrice = price;
    // Position, icon and scale are copied before the piece leaves the board, as the coin flight
    // and the undo icon use them afterwards.
    const engine::Vec3 from = piece.node()->position();
    const std::string icon = piece.MergeInfo->Icon;
    const float scale = piece.Iscale.x * kRevokeIconScale;
    board_->DeleteIndex(piece.Data.Index, true);
    board_->AppearNewPieceCheck(0);
    board_->ApplicationPause();
    board_->SetChooseIndex(-1);
    if (RevokeIcon) {
        // Shown before DescInit, which checks the icon to decide where the text starts.
        NodeLookup::Show(RevokeIcon->node(), true);
        RevokeIcon->SetSprite(icon);
        RevokeIcon->SetNativeSize();
        RevokeIcon->node()->SetLocalScale({scale, scale, 1});
    }
    // The undo button is not shown yet, so its count of 1 is passed directly: the text is 394 - 78
    // + 285 = 601 wide.
    DescInit(Text(descRow), 1, 0);
    RevokeInit(price);
    if (price > 0) {
        const auto pay = [price] {
            if (Routes().ChangeGold) Routes().ChangeGold(price, true, true, false, false);
        };
        // With the flight route set, the payment is handed to it together with the coins' start
        // point; without it the gold is added at once.
        if (Routes().IconBezier) Routes().IconBezier(from, kCoin, price, pay);
        else pay();
    }
    piece.Destroy();
    board_->AgainUpdate();
    PlayerDataManager::Save();
}

void CheckerboardInfoBar::OnClickedSellBtn() {
    Piece* piece = Selected();
    // ShopCoin decides whether a sale is possible, while the amount paid and later taken back
    // comes from SellGold.
    if (piece && piece->MergeInfo && piece->MergeInfo->ShopCoin > 0) Remove(*piece, PieceTimer::SellGold(*piece), kSoldRow);
}

void CheckerboardInfoBar::OnClickedDeleteBtn() {
    Piece* piece = Selected();
    // Price 0 means no coins fly and undo asks for none back.
    if (piece && piece->MergeInfo && piece->MergeInfo->ShopCoin == 0) Remove(*piece, 0, kDeletedRow);
}

// Undo hands back exactly what the removal took: the record, and the sale's coins, which
// must still be there; on a full board the item goes to the reward chest.
void CheckerboardInfoBar::onClickedRevokeBtn() {
    if (!DeletePiece || !board_) return;
    const int price = DeletePrice;
    // Tested before anything is given back. With a sale of 40 and 25 gold left, the message shows
    // and the record stays, so undo can be tried again.
    if (price > 0 && Player().Gold < price) {
        if (Routes().ShowText) Routes().ShowText(kUndoCoinsRow);
        return;
    }
    // Copied out and cleared first, so a second press cannot restore the same item twice.
    const PieceData record = *DeletePiece;
    DeletePiece.reset();
    DeletePrice = 0;
    if (board_->IsCreatePiece()) {
        // The old cell is tried first. For the search, the index is split into a column
        // (remainder) and a row (quotient), and a negative index counts as cell 0.
        int cell = record.Index;
        if (cell < 0 || cell >= CheckerboardPanel::kCells || board_->GetIndexEmpty(cell))
            cell = board_->BackClosestIndex(std::max(0, record.Index) % CheckerboardPanel::kColumns,
                                            std::max(0, record.Index) / CheckerboardPanel::kColumns, -1, false);
        if (Piece* piece = board_->CreatePiece(record, cell, false, false, -1)) {
            board_->SetChooseIndex(cell);
            board_->SetChooseStatus(true);
            piece->MergeAnimation();
            BtnInit(cell);
        }
    } else {
        // The chest takes the item id alone, so the rest of the saved record is not carried over.
        UtilTools::getInstance().AddChest(record.ItemId);
        board_->SetChooseIndex(-1);
    }
    // Takes back the amount stored at the sale, not a newly calculated price.
    if (price > 0 && Routes().ChangeGold) Routes().ChangeGold(-price, true, true, false, true);
    board_->AgainUpdate();
    board_->AppearNewPieceCheck(record.ItemId);
    board_->ApplicationPause();
    PlayerDataManager::Save();
}

void CheckerboardInfoBar::OnClickedUnlockBtn() {
    Piece* piece = Selected();
    CanvasMgr* mgr = board_ ? board_->canvasMgr() : nullptr;
    // The guide closes on the press itself, even if there turns out to be nothing to unlock.
    if (mgr) mgr->CloseGuidePanel();
    if (!piece || piece->Data.Status != PieceState::Unlock) return;
    // While this check holds for the board, the press raises a message over the piece and leaves
    // its state alone.
    if (PieceTimer::IsPieceUnlockStatus(*board_)) {
        board_->ShowCheckerboardText(piece->node()->localPosition(), CheckerboardPanelTextType::NoUnlock, 0);
        return;
    }
    CheckerboardPanel::PlaySound("KeyOpen");
    PieceTimer::UnlockChangeBurial(*piece);
    board_->ApplicationPause();
    if (BoardGuide* guide = BoardGuide::Of(*board_)) guide->UnlockGuideInit(*piece);
}

void CheckerboardInfoBar::OnClickedTipBtn() {
    const Piece* piece = Selected();
    if (piece) BoardPanels::ShowInfoPanel(*board_, piece->Data.ItemId, 1);
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = board_ ? board_->canvasMgr() : nullptr;
    // Clearing the flag below makes this guide step a one-time event. The missing-manager test
    // comes first, so the flag is not used up when no guide can be shown.
    if (flags.first135 || !flags.firstCheckFeierCoin || !mgr) return;
    flags.firstCheckFeierCoin = false;
    mgr->CloseGuidePanel();
    mgr->ShowGuidePanel(kTipGuideStep);
}

void CheckerboardInfoBar::OnClickedHomeBtn() {
    CanvasMgr* mgr = board_ ? board_->canvasMgr() : nullptr;
    engine::Node* wipe = mgr ? mgr->node()->Find("Transition") : nullptr;
    Transition* transition = wipe ? wipe->GetComponent<Transition>() : nullptr;
    CheckerboardPanel* board = board_;
    // Without the wipe the board closes at once; otherwise closing is left to the transition's
    // callback.
    if (!transition) {
        board->ClosePanel();
        return;
    }
    transition->Show(false, [board] { board->ClosePanel(); }, nullptr, CheckerboardType::Normal);
}

void CheckerboardInfoBar::OnClickedKnapsackBtn() {
    if (CanvasMgr* mgr = board_ ? board_->canvasMgr() : nullptr) mgr->ShowKnapsackPanel();
}

void CheckerboardInfoBar::OnClickedBoostBtn() {
    if (CanvasMgr* mgr = board_ ? board_->canvasMgr() : nullptr) BoardPanels::ShowBoostPanel(*mgr);
}

}  // namespace game
