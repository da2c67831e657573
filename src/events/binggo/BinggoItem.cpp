/*
 * Draws one cell of the card and handles taps on it. Init rebuilds the look from the saved record,
 * so a reused cell shows nothing of its former use. A tap goes the other way: it is checked
 * against the current ball, changes the record through BinggoRules::Mark, and is then handed to
 * the panel. The panel calls back into CompleteAnimation when the ball lands, so the record is
 * ahead of the picture during the flight.
 */
#include "events/binggo/BinggoItem.h"

#include <algorithm>
#include <string>

#include "core/data/BinggoData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoRules.h"
#include "ui/CanvasMgr.h"
#include "ui/TextPalette.h"

namespace game {
namespace {

constexpr float kStampSeconds = 0.2f;
constexpr float kFlashStep = 0.1f;

// The node is active but at scale zero until the delay has passed, so it stays unseen; it then
// grows to full size in 0.2 s.
void Pop(engine::Node* node, float delay) {
    if (!node) return;
    engine::Tweens::Kill(node);
    node->SetActive(true);
    node->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(node, 1.0f, kStampSeconds).SetDelay(delay).SetEase(engine::Ease::Linear);
}

// Killing the tween first keeps an unfinished Pop from changing the scale again after the reset.
void Reset(engine::Node* node, bool shown) {
    if (!node) return;
    engine::Tweens::Kill(node);
    node->SetLocalScale({1, 1, 1});
    node->SetActive(shown);
}

bool Marked(int index) {
    const std::vector<int>& get = BinggoEvent::Data().Get;
    return std::find(get.begin(), get.end(), index) != get.end();
}

}  // namespace

const PartTable<BinggoItem>& BinggoItem::Parts() {
    using I = BinggoItem;
    static const PartTable<I> table(
        "BinggoItem", {ComponentPart<engine::Image>("Bg", &I::Bg, PartKind::Image), NodePart("Complete", &I::Complete),
                       NodePart("Icon", &I::Icon), ComponentPart<engine::Text>("Text1", &I::Text1, PartKind::Text),
                       ComponentPart<engine::Text>("Text2", &I::Text2, PartKind::Text), NodePart("Btn", &I::Btn),
                       ButtonPart("Btn", &I::OnClickedCollectBtn)});
    return table;
}

void BinggoItem::Awake() { Bind(); }

void BinggoItem::Bind() {
    // Awake and Init both come here, so the parts are bound whichever runs first, and the flag
    // makes the second call do nothing.
    if (bound_) return;
    bound_ = true;
    Parts().Bind(*this, *node());
}

void BinggoItem::Init(int index) {
    Bind();
    Index = index;
    BingoList.clear();
    const bool marked = Marked(Index);
    node()->SetActive(true);
    engine::Tweens::Kill(node());
    const BinggoData& data = BinggoEvent::Data();
    node()->SetLocalPosition(GetPosition());
    node()->SetLocalScale({1, 1, 1});
    // Balls are stored from 0 and shown from 1, so a stored 6 reads 7. An index past the end of
    // Balls shows 0.
    const int number = Index < static_cast<int>(data.Balls.size()) ? data.Balls[static_cast<size_t>(Index)] + 1 : 0;
    NodeLookup::Write(Text1, number);
    NodeLookup::Write(Text2, number);
    if (Text2) {
        Text2->SetColor(kTextInk);
        Text2->node()->SetActive(!marked);
    }
    const bool full = GetBinggoCompleteStatus();
    BgInit();
    CompleteInit(full);
    // A marked cell shows either Icon or Complete: once a line through it is full, Complete takes
    // the place of Icon.
    IconInit(marked && !full);
    SetTaps(!marked);
}

engine::Vec3 BinggoItem::GetPosition() const {
    return BinggoRules::CellPosition(Index, BinggoRules::GridCount(BinggoEvent::Data().Level));
}

// Appends four line flags to BingoList, where 1 means a full line. The list must be empty
// beforehand, as Init makes it, or it grows past four entries.
bool BinggoItem::GetBinggoCompleteStatus() {
    const std::array<int, 4> lines = BinggoRules::BingoList(BinggoEvent::Data(), Index);
    BingoList.insert(BingoList.end(), lines.begin(), lines.end());
    return std::any_of(lines.begin(), lines.end(), [](int line) { return line == 1; });
}

std::vector<int> BinggoItem::GetList1() const {
    return BinggoRules::MainDiagonal(BinggoRules::GridCount(BinggoEvent::Data().Level));
}

std::vector<int> BinggoItem::GetList2() const {
    return BinggoRules::AntiDiagonal(BinggoRules::GridCount(BinggoEvent::Data().Level));
}

void BinggoItem::BgInit() {
    if (!Bg) return;
    engine::Tweens::Kill(Bg->node());
    Bg->node()->SetLocalScale({1, 1, 1});
    Bg->SetSprite(std::string("icon/binggo_icon_") + (Marked(Index) ? "2" : "1"));
}

void BinggoItem::CompleteInit(bool status) { Reset(Complete, status); }

void BinggoItem::IconInit(bool status) { Reset(Icon, status); }

void BinggoItem::SetTaps(bool on) {
    if (engine::Button* button = Btn ? Btn->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
}

void BinggoItem::CompleteAnimation(bool isBingo) {
    SetTaps(false);
    NodeLookup::Show(Text2 ? Text2->node() : nullptr, false);
    BgInit();
    Pop(Icon, 0);
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    BinggoPanel* panel = mgr ? BinggoEvent::Panel(*mgr) : nullptr;
    if (!panel) return;
    panel->CreateEffect(node()->position());
    if (!isBingo) return;
    const int n = BinggoRules::GridCount(BinggoEvent::Data().Level);
    // The first two arguments are the index split by the grid's width: on a grid 5 wide, index 7
    // gives 2 and 1.
    panel->BingoAnimation(Index % n, Index / n, GetList1(), GetList2(), BingoList);
}

void BinggoItem::BinggoAnimation(int index) {
    NodeLookup::Show(Text2 ? Text2->node() : nullptr, false);
    NodeLookup::Show(Icon, false);
    engine::Tweens::Kill(node());
    // The cells flash one after another: index 3 waits 0.3 s. The tween below goes to scale 1,
    // which Init has already set, so it serves as the timer for the burst, while Complete pops
    // after the same delay.
    const float delay = static_cast<float>(index) * kFlashStep;
    const engine::NodeHandle self = node()->handle();
    engine::Tweens::Scale(node(), 1.0f, delay).OnComplete([self] {
        engine::Node* cell = self.get();
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        if (BinggoPanel* panel = cell && mgr ? BinggoEvent::Panel(*mgr) : nullptr) panel->CreateEffect(cell->position());
    });
    Pop(Complete, delay);
}

void BinggoItem::OnClickedCollectBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    BinggoData& data = BinggoEvent::Data();
    // The order of the checks decides the answer: with no balls left the pick panel opens, even if
    // the number would not have matched.
    if (data.Remainder < 1) return mgr->ShowBinggoPickPanel();
    if (Index >= static_cast<int>(data.Balls.size()) || data.BallType != data.Balls[static_cast<size_t>(Index)])
        return mgr->ShowText(kWrongNumberToast);
    mgr->CloseGuidePanel();
    std::array<int, 4> lines{};
    if (!BinggoRules::Mark(data, Index, BinggoEvent::IsShown(), lines)) return;
    // Kept for CompleteAnimation, which passes these flags to the panel after the ball has landed.
    BingoList.assign(lines.begin(), lines.end());
    const bool isBingo = std::any_of(lines.begin(), lines.end(), [](int line) { return line == 1; });
    if (BinggoPanel* panel = BinggoEvent::Panel(*mgr)) panel->OnClickedItemBtn(Index, node()->position(), isBingo);
}

}  // namespace game
