/*
 * Turns a message type into its text and floats a text up from a point on the board. BackLanuage
 * picks the wording, and Rise copies the template, fills it in and lets three overlapping tweens
 * grow, lift and fade the copy before it is destroyed.
 */
#include "board/BoardPopText.h"

#include "board/CheckerboardPanel.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace game {
namespace {

// Row numbers in the language table, read through the board's LanguageText.
constexpr int kLockRow = 6;
constexpr int kBoardFullRow = 36;
constexpr int kChargeRow = 98;
constexpr int kKnapsackRow = 99;
constexpr int kOpenRow = 43;
constexpr int kNoneSaveRow = 29;
constexpr int kNoUnlockRow = 133;

}  // namespace

std::string BoardPopText::BackLanuage(const CheckerboardPanel& board, CheckerboardPanelTextType type, int count) {
    switch (type) {
        case CheckerboardPanelTextType::EmptyPiece:
            // The full-board message is the one type that also plays a sound, so asking for its
            // text has a side effect.
            CheckerboardPanel::PlaySound("BoardFull");
            return board.LanguageText(kBoardFullRow);
        case CheckerboardPanelTextType::Charge: return board.LanguageText(kChargeRow);
        case CheckerboardPanelTextType::Knapsack: return board.LanguageText(kKnapsackRow);
        case CheckerboardPanelTextType::Open: return board.LanguageText(kOpenRow);
        case CheckerboardPanelTextType::NoneSave: return board.LanguageText(kNoneSaveRow);
        case CheckerboardPanelTextType::Lock: return board.LanguageText(kLockRow);
        case CheckerboardPanelTextType::NoUnlock: return board.LanguageText(kNoUnlockRow);
        // The one type that uses count: 3 gives "<sprite=0>+3".
        case CheckerboardPanelTextType::Bat: return "<sprite=0>+" + std::to_string(count);
    }
    return {};
}

void BoardPopText::Rise(const engine::Node& popText, engine::Node& popParent, engine::Vec3 p, const std::string& value) {
    engine::Node* pop = engine::Node::Instantiate(popText, &popParent);
    pop->SetActive(true);
    pop->SetLocalPosition(p);
    pop->SetLocalScale({0, 0, 0});
    auto* text = pop->GetComponent<engine::Text>();
    if (text) text->SetText(value);
    engine::Tweens::Scale(pop, 1, 0.3f);
    engine::Tweens::LocalMove(pop, p + engine::Vec3{0, 100, 0}, 0.6f);
    engine::NodeHandle held = pop->handle();
    // The fade waits 0.5 s and lasts 0.3 s, so the copy goes at 0.8 s, after the 0.6 s rise. With
    // no text component the getter gives 1 and the setter does nothing, yet the tween still runs
    // to its end and removes the copy.
    auto fade = engine::Tweens::To([text] { return text ? text->color().a : 1.0f; },
                                   [text](float a) {
                                       if (!text) return;
                                       engine::Color c = text->color();
                                       c.a = a;
                                       text->SetColor(c);
                                   },
                                   0.0f, 0.3f);
    fade.SetTarget(pop).SetDelay(0.5f).OnComplete([held] {
        // The handle covers a copy that went away before the fade ended.
        if (engine::Node* n = held.get()) engine::Node::Destroy(n);
    });
}

}  // namespace game
