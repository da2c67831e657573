#include "ui/Appear.h"

#include "engine/Node.h"
#include "engine/Tweens.h"

namespace game {

using engine::Node;
using engine::Tweens;

void Appear::Init() {
    for (int i = 1; i < node()->childCount(); ++i) node()->GetChild(i)->SetActive(false);
    Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    Play(1);
}

void Appear::Play(int index) {
    if (index >= node()->childCount()) return Finish();
    Node* child = node()->GetChild(index);
    child->SetActive(true);
    Tweens::Kill(child);
    child->SetLocalScale({1, 0, 1});
    auto self = handle<Appear>();
    Tweens::Scale(child, engine::Vec3{1, 1, 1}, kStepTime).OnComplete([self, index] {
        if (Appear* me = self.get()) me->Play(index + 1);
    });
    Tweens::Kill(node());
    const engine::Vec3 s = node()->localScale();
    Tweens::Scale(node(), engine::Vec3{s.x, s.y + kGrowthPerStep, s.z}, kStepTime);
}

void Appear::Finish() {
    // Copied first: the call may replace or clear it.
    const auto call = DestoryCall;
    if (call) call();
    StopAllAni();
    Node::Destroy(node());
}

void Appear::StopAllAni() {
    Tweens::Kill(node());
    for (int i = 1; i < node()->childCount(); ++i) Tweens::Kill(node()->GetChild(i));
}

}  // namespace game
