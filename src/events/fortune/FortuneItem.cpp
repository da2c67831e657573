/*
 * Dresses one board cell and plays its tweens, taking its row and column from Index and the
 * marker's place from the saved record. Init draws a dealt piece, and ScaleAnimation ends in Init.
 * A landing runs ChangeAfterSelection and then Flash, which reports to the panel through
 * RandomFinish; the last cell to scale in reports through PieceAnimationFinish. Tween callbacks
 * hold a handle to the cell instead of a bare pointer, so one that ends after the cell is gone
 * does not touch it.
 */
#include "events/fortune/FortuneItem.h"

#include <string>

#include "core/data/FortuneData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortuneRules.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kFlash = 0.1f;
constexpr int kFlashes = 3;
constexpr float kScaleDelay = 0.05f;
constexpr float kScaleIn = 0.15f;
constexpr engine::Color kWhite{1, 1, 1, 1};

FortunePanel* OpenPanel() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? FortuneEvent::Panel(*mgr) : nullptr;
}

// Line pieces share sprite 6 and differ by the turn Init gives the icon. Empty falls through to
// the same sprite, but Init keeps that icon hidden.
std::string PieceSprite(int type) {
    if (FortuneRules::IsFruit(type)) return "icon/fortune_fruit_" + std::to_string(type);
    return type == FortuneRules::AllClear ? "icon/fortune_fruit_7" : "icon/fortune_fruit_6";
}

}  // namespace

void FortuneItem::Awake() {
    const engine::Node& root = *node();
    constexpr const char* kOwner = "FortuneItem";
    Bg = root.GetComponent<engine::Image>();
    Icon = NodeLookup::At<engine::Image>(root, "Icon", kOwner);
    DescText = NodeLookup::TextAt(root, "DescText", kOwner);
    Mask = NodeLookup::At<engine::Image>(root, "Mask", kOwner);
    if (const CanvasMgr* mgr = CanvasMgr::getInstance()) NodeLookup::Write(DescText, mgr->LanguageText(kAllClearCaptionRow));
}

// The fade is killed first, as a running one would go on writing the colour that is reset here.
void FortuneItem::ResetMask() {
    if (!Mask) return;
    engine::Tweens::Kill(Mask);
    Mask->SetColor(kWhite);
    Mask->node()->SetActive(false);
}

void FortuneItem::SetBg(const char* sprite) {
    if (!Bg) return;
    Bg->SetSprite(sprite);
    Bg->SetNativeSize();
}

// Deal may have switched this node off for the marker, and a scale-in may have been cut short, so
// both are undone before drawing.
void FortuneItem::Init(int type) {
    node()->SetActive(true);
    engine::Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    Type = type;
    ResetMask();
    const int marker = FortuneRules::MarkerCell(FortuneEvent::Data());
    const bool cross = FortuneRules::Row(Index) == FortuneRules::Row(marker) || FortuneRules::Column(Index) == FortuneRules::Column(marker);
    SetBg(cross ? "icon/fortune_icon_2" : "icon/fortune_icon_1");
    const bool piece = Index != marker && type != FortuneRules::Empty;
    if (Icon) {
        Icon->node()->SetActive(piece);
        Icon->SetSprite(PieceSprite(type));
        Icon->SetNativeSize();
        // Line types are numbered in quarter turns from LineUp: LineUp + 0 gives 0 degrees, LineUp
        // + 2 gives 180.
        const float turn = FortuneRules::IsLine(type) ? 90.0f * static_cast<float>(type - FortuneRules::LineUp) : 0.0f;
        Icon->node()->SetLocalEulerAngles({0, 0, turn});
    }
    NodeLookup::Show(DescText ? DescText->node() : nullptr, piece && type == FortuneRules::AllClear);
}

void FortuneItem::EventInit() {
    node()->SetActive(true);
    engine::Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    ResetMask();
    SetBg("icon/fortune_icon_3");
    NodeLookup::Show(Icon ? Icon->node() : nullptr, false);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
}

// Fades the mask in and out again, `time` seconds each way, so a `time` of 0.1 brings `call` after
// about 0.2 s. Without a mask `call` runs at once and the walk still goes on.
void FortuneItem::ChooseAnimation(std::function<void()> call, float time) {
    if (!Mask) {
        if (call) call();
        return;
    }
    Mask->node()->SetActive(true);
    Mask->SetColor({1, 1, 1, 0});
    const engine::Handle<FortuneItem> held = handle<FortuneItem>();
    engine::Tweens::Fade(Mask, 1.0f, time).SetEase(engine::Ease::Linear).OnComplete([held, call, time] {
        FortuneItem* cell = held.get();
        if (!cell) return;
        engine::Tweens::Fade(cell->Mask, 0.0f, time).SetEase(engine::Ease::Linear).OnComplete([held, call] {
            if (FortuneItem* done = held.get()) done->ResetMask();
            if (call) call();
        });
    });
}

void FortuneItem::ChangeAfterSelection() {
    SetBg("icon/fortune_icon_2");
    Flash(kFlashes);
}

// Each round dips the mask to half and back in 0.2 s, then calls itself with one fewer; three
// rounds take about 0.6 s. At zero, or without a mask, the piece is hidden and the landing
// reported with the Type kept from Init.
void FortuneItem::Flash(int left) {
    const engine::Handle<FortuneItem> held = handle<FortuneItem>();
    if (left <= 0 || !Mask) {
        ResetMask();
        NodeLookup::Show(Icon ? Icon->node() : nullptr, false);
        NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
        if (FortunePanel* panel = OpenPanel()) panel->RandomFinish(Type, Index, true);
        return;
    }
    Mask->node()->SetActive(true);
    Mask->SetColor(kWhite);
    engine::Tweens::Fade(Mask, 0.5f, kFlash).SetEase(engine::Ease::Linear).OnComplete([held, left] {
        FortuneItem* cell = held.get();
        if (!cell) return;
        engine::Tweens::Fade(cell->Mask, 1.0f, kFlash).SetEase(engine::Ease::Linear).OnComplete([held, left] {
            if (FortuneItem* next = held.get()) next->Flash(left - 1);
        });
    });
}

void FortuneItem::ChangeBgAndIcon() {
    SetBg("icon/fortune_icon_2");
    NodeLookup::Show(Icon ? Icon->node() : nullptr, false);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
}

void FortuneItem::ScaleAnimation(int type) {
    engine::Tweens::Kill(node());
    node()->SetActive(true);
    node()->SetLocalScale({0, 1, 1});
    // Cells open in a diagonal wave: row 2, column 3 waits 5 * 0.05 = 0.25 s.
    const float delay = static_cast<float>(FortuneRules::Column(Index) + FortuneRules::Row(Index)) * kScaleDelay;
    const engine::Handle<FortuneItem> held = handle<FortuneItem>();
    engine::Tweens::Scale(node(), 1.0f, kScaleIn).SetDelay(delay).SetEase(engine::Ease::Linear).OnComplete([held, type] {
        FortuneItem* cell = held.get();
        if (!cell) return;
        cell->Init(type);
        const int marker = FortuneRules::MarkerCell(FortuneEvent::Data());
        // Deal skips the marker's cell, so with the marker on 24 cell 23 has to report; otherwise
        // cell 24 does.
        const bool last = cell->Index > 23 || (marker == 24 && cell->Index > 22);
        if (!last) return;
        if (FortunePanel* panel = OpenPanel()) panel->PieceAnimationFinish();
    });
}

}  // namespace game
