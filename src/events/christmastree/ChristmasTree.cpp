/*
 * Switches a pair of pictures per milestone, the decoration once received and the empty place
 * until then. Awake collects the pairs and the other methods index into them, so both lists must
 * keep the same length. Init shows the tree only when its Index is the record's round, and
 * AnimationInit plays a single decoration in.
 */
#include "events/christmastree/ChristmasTree.h"

#include <string>

#include "core/SoundManager.h"
#include "core/data/ChristmasTreeData.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/christmastree/ChristmasTreeRules.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

using engine::Tweens;

constexpr float kDrop = 20;
constexpr float kStartScale = 1.2f;
constexpr float kFade = 0.3f;
constexpr float kSettleDelay = 0.2f;
constexpr float kSettle = 0.5f;

// Stops tweens still running from AnimationInit before restoring scale and colour; otherwise they
// would go on overwriting both.
void Rest(engine::Node* n) {
    if (!n) return;
    Tweens::Kill(n);
    n->SetLocalScale({1, 1, 1});
    if (auto* image = n->GetComponent<engine::Image>()) {
        Tweens::Kill(image);
        image->SetColor(engine::Color::White());
    }
}

}  // namespace

void ChristmasTree::Awake() { Find(); }

void ChristmasTree::Find() {
    Display.clear();
    Conceal.clear();
    for (int i = 0;; ++i) {
        engine::Node* shown = node()->Find("Display" + std::to_string(i));
        engine::Node* empty = node()->Find("Conceal" + std::to_string(i));
        // The search ends at the first index with neither child. Display0, Conceal0 and Conceal1
        // give two entries, with a null Display[1].
        if (!shown && !empty) break;
        Display.push_back(shown);
        Conceal.push_back(empty);
    }
}

void ChristmasTree::Init(const ChristmasTreeData& data) {
    node()->SetActive(Index == data.Round);
    NodeInit(data);
}

void ChristmasTree::NodeInit(const ChristmasTreeData& data) {
    for (size_t i = 0; i < Display.size(); ++i) {
        const bool received = ChristmasTreeRules::Received(data, data.Round, static_cast<int>(i));
        NodeLookup::Show(Conceal[i], !received);
        NodeLookup::Show(Display[i], received);
        Rest(Display[i]);
        Rest(Conceal[i]);
    }
}

void ChristmasTree::AnimationInit(int i) {
    if (i < 0 || static_cast<size_t>(i) >= Display.size()) return;
    NodeLookup::Show(Conceal[static_cast<size_t>(i)], false);
    engine::Node* shown = Display[static_cast<size_t>(i)];
    if (!shown) return;
    // Read before the node is lowered, since the last tween has to bring it back here.
    const engine::Vec3 rest = shown->localPosition();
    NodeLookup::Show(shown, true);
    shown->SetLocalPosition({rest.x, rest.y - kDrop, rest.z});
    shown->SetLocalScale({kStartScale, kStartScale, 1});
    auto* image = shown->GetComponent<engine::Image>();
    if (!image) return;
    image->SetColor({1, 1, 1, 0});
    const engine::NodeHandle held = shown->handle();
    // Fades for 0.3 s, waits 0.2 s, then shrinks and rises together for 0.5 s, one second in all.
    // The node is held by handle because it may be destroyed during the fade.
    Tweens::ColorTo(image, engine::Color::White(), kFade).SetEase(engine::Ease::Linear).OnComplete([held, rest] {
        SoundManager::getInstance()->PlaySound("tree");
        engine::Node* n = held.get();
        if (!n) return;
        Tweens::Scale(n, 1, kSettle).SetDelay(kSettleDelay).SetEase(engine::Ease::OutBack);
        Tweens::LocalMove(n, rest, kSettle).SetDelay(kSettleDelay).SetEase(engine::Ease::OutBack);
    });
}

void ChristmasTree::Complete(int lastIndex) {
    node()->SetActive(Index == lastIndex);
    for (size_t i = 0; i < Display.size(); ++i) {
        NodeLookup::Show(Display[i], true);
        NodeLookup::Show(Conceal[i], false);
    }
}

}  // namespace game
