/*
 * Draws one task step from the numbers its caller passes and from the event's record. Init binds
 * the parts, decides between finished and unfinished, and hands over to Draw for texts, bar and
 * icon; UpdateTime then refreshes only the time. Whether DescText was found separates a full row
 * from a time-only one, and both Init and UpdateTime branch on it.
 */
#include "events/castle/CastleTaskItem.h"

#include <algorithm>

#include "core/ExtendTools.h"
#include "core/data/CastleData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleRules.h"
#include "events/castle/CastleText.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kMergeRow = 313;
constexpr int kAllDoneRow = 325;
constexpr int kNextDealRow = 324;

struct Look {
    int row;
    const char* sprite;
    engine::Vec3 at;
    float scale;
};

// The looks are static, so the returned pointer stays valid. CastleMerge has none and gives null
// here, because Draw handles it before asking.
const Look* LookOf(PieceType type) {
    static const Look coin{316, "icon/gold", {0, 77, 0}, 0.8f};
    static const Look gem{317, "icon/diamond", {0, 76, 0}, 0.8f};
    static const Look energy{318, "icon/energy", {0, 78, 0}, 0.8f};
    static const Look task{312, "icon/castle_task_1", {0, 84, 0}, 1.0f};
    switch (type) {
        case PieceType::Coin: return &coin;
        case PieceType::Gem: return &gem;
        case PieceType::Energy: return &energy;
        case PieceType::CastleTask: return &task;
        default: return nullptr;
    }
}

// Null when either the node or its component is missing, so callers must test the result.
template <class C>
C* Quiet(const engine::Node& root, std::string_view path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<C>() : nullptr;
}

void SetIcon(engine::Image* icon, const char* sprite, engine::Vec3 at, float scale) {
    if (!icon) return;
    icon->SetSprite(sprite);
    // The native size comes from the sprite, so the sprite has to be set first.
    icon->SetNativeSize();
    icon->node()->SetLocalPosition(at);
    icon->node()->SetLocalScale({scale, scale, scale});
}

void SetBar(engine::Node* bar, float width) {
    if (bar) bar->SetSizeDelta({width, CastleTaskItem::kBarHeight});
}

}  // namespace

void CastleTaskItem::Awake() { Bind(); }

// Tip, Complete, TimeText and TimeBg may be missing from a row, so the parts are found quietly.
void CastleTaskItem::Bind() {
    if (bound_ == node()) return;
    bound_ = node();
    const engine::Node& root = *node();
    DescText = Quiet<engine::Text>(root, "DescText");
    ProgressText = Quiet<engine::Text>(root, "ProgressText");
    RewardText = Quiet<engine::Text>(root, "RewardText");
    TimeBg = root.Find("TimeBg");
    // With a background the text is its child, so the path depends on the lookup just above.
    TimeText = Quiet<engine::Text>(root, TimeBg ? "TimeBg/TimeText" : "TimeText");
    Tip = root.Find("Tip");
    Top = root.Find("Bar/Top");
    Icon = Quiet<engine::Image>(root, "Icon");
    Complete = root.Find("Complete");
}

void CastleTaskItem::Init(PieceType type, int count, int obtain, bool isHide) {
    Bind();
    if (!DescText) return;
    const CastleData& data = row_->Data();
    // Only rows drawn with isHide vanish once everything is collected; the others still show their
    // step.
    if (isHide && data.IsCollectAll) {
        node()->SetActive(false);
        return;
    }
    // A merge row never counts as finished. For other types reaching the target is enough: 49 of
    // 50 is unfinished, 50 of 50 is complete.
    const bool unfinished = type == PieceType::CastleMerge || obtain < count;
    NodeLookup::Show(Complete, !unfinished);
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, unfinished);
    NodeLookup::Show(TimeBg, unfinished);
    node()->SetActive(true);
    NodeLookup::Show(Tip, data.Mul >= 1.1f);
    Draw(type, count, obtain, isHide);
}

void CastleTaskItem::Draw(PieceType type, int count, int obtain, bool isHide) {
    if (type == PieceType::CastleMerge) {
        // With isHide the bar shows progress within the current cycle; otherwise the whole total
        // stands on both sides, so 250 reads 250/250 with a reward of 250.
        const int n = isHide ? obtain % CastleRules::kMergeCycle : obtain;
        NodeLookup::Write(DescText, CastleText(kMergeRow));
        NodeLookup::Write(ProgressText, std::to_string(n) + "/" + (isHide ? "100" : std::to_string(obtain)));
        NodeLookup::Write(RewardText, isHide ? std::string("100") : std::to_string(obtain));
        // 1.12 is kBarWidth / 100, so n = 50 draws 56 of 112. The min stops a total beyond one
        // cycle from stretching the bar further.
        SetBar(Top, static_cast<float>(std::min(CastleRules::kMergeCycle, n)) * 1.12f);
        SetIcon(Icon, "icon/castle_task_2", {7, 70, 0}, 1);
        return;
    }
    const Look* look = LookOf(type);
    if (!look) return;
    NodeLookup::Write(DescText, ExtendTools::ReplaceAll(CastleText(look->row), "|A|", std::to_string(count)));
    NodeLookup::Write(ProgressText, std::to_string(obtain) + "/" + std::to_string(count));
    // The points are those of the full step, whatever the progress so far.
    NodeLookup::Write(RewardText, CastleRules::Points(type, count));
    // 30 of 40 gives 0.75 and a bar 84 wide. Progress past the target stays at full width, and a
    // zero target draws an empty bar instead of dividing by zero.
    const float fraction = count > 0 ? std::min(1.0f, static_cast<float>(obtain) / static_cast<float>(count)) : 0.0f;
    SetBar(Top, kBarWidth * fraction);
    SetIcon(Icon, look->sprite, look->at, look->scale);
}

void CastleTaskItem::UpdateTime(const std::string& text) {
    Bind();
    if (!TimeText) return;
    if (DescText) return NodeLookup::Write(TimeText, text);
    // The + binds tighter than ?:, so the time follows only the kNextDealRow text; the all-done
    // text stands alone.
    NodeLookup::Write(TimeText, row_->Data().IsCollectAll ? CastleText(kAllDoneRow) : CastleText(kNextDealRow) + " " + text);
}

// Reads the visibility that Init set, so it is meaningful only after Init.
bool CastleTaskItem::InProgress() const { return node()->activeSelf() && NodeLookup::IsShown(TimeBg); }

}  // namespace game
