/*
 * Draws the fish list and star milestones, and plays the chain of steps that follows a catch. The
 * fish flies to its entry, the entry's bar fills, a newly earned star flies to the counter, and
 * ProgressInit then pays any milestone reached and sends its box flying. The catch is already in
 * the record when this starts, so the entry is first drawn one catch behind. The top mask goes up
 * at the first step and has to be lowered on both the star and the no-star path. Flying icons are
 * borrowed from the OrdinaryIcon pool and must be given back.
 */
#include "events/pass_boards/fishing/FishingPanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using R = FishingRules;

constexpr float kFishIcon = 110;
// Frame icon for a fish with no catches, used in place of the one FrameOf gives for its rarity.
constexpr int kUncaughtFrame = 7;

int FrameOf(int rarity) {
    switch (rarity) {
        case 1: return 6;
        case 2: return 4;
        case 3: return 3;
        default: return 2;
    }
}

}  // namespace

// --- the fish list

engine::Node* FishingPanel::Entry(int index) const {
    // Gives null for any index outside the list or before Content is bound, which is why callers
    // test the entry first.
    return Content && index >= 0 && index < static_cast<int>(Content->childCount()) ? Content->GetChild(index) : nullptr;
}

// Converts a node's world position to this panel's space and flattens it to z 0. A null node gives
// the origin.
engine::Vec3 FishingPanel::InPanel(const engine::Node* n) const {
    if (!n) return {};
    engine::Vec3 p = node()->InverseTransformPoint(n->position());
    p.z = 0;
    return p;
}

void FishingPanel::ContentInit() {
    for (int k = 0; Content && k < static_cast<int>(Content->childCount()); ++k) ItemInit(k);
}

void FishingPanel::ItemInit(int index) {
    engine::Node* entry = Entry(index);
    if (!entry || index >= static_cast<int>(Configs().Fish.size())) return;
    const FishinItemConfigs& fish = Configs().Fish[static_cast<size_t>(index)];
    const int n = R::CatchCount(Fishing(), index);
    // ItemInit runs again on the same entry after each catch, so old listeners are removed first;
    // otherwise one tap would be handled several times.
    ExtendTools::AddListener(ExtendTools::RemoveAllListener(entry), [this, index] { OnClickedItemBtn(index); });
    NodeLookup::SetIcon(entry->Find("img1"), "icon/blindbox_icon_" + std::to_string(n == 0 ? kUncaughtFrame : FrameOf(fish.Level)));
    if (auto* icon = NodeLookup::At<engine::Image>(*entry, "icon", "FishingPanel")) {
        icon->SetSprite(fish.Icon);
        UtilTools::SetAdaptIconSize(icon, {kFishIcon, kFishIcon});
        icon->SetMaterial(engine::Material::Shared(n == 0 ? "Gray" : "Default"));
    }
    const R::Badge badge = R::BadgeOf(n);
    engine::Node* tip = entry->Find("tip");
    NodeLookup::Show(tip, badge.shown);
    for (int s = 0; s < 3; ++s)
        NodeLookup::SetIcon(entry->Find("star" + std::to_string(s + 1)),
                            n >= R::kStarCatches[s] ? "icon/star_icon" : "icon/star_icon_2");
    // The rest only fills the progress badge, so it is skipped when the badge is hidden.
    if (!badge.shown || !tip) return;
    auto* fill = NodeLookup::At<engine::Image>(*tip, "progress", "FishingPanel");
    // Stops a fill still running from an earlier catch, which would otherwise overwrite the value
    // set next.
    if (fill) engine::Tweens::Kill(fill);
    NodeLookup::Fill(fill, static_cast<float>(badge.have) / static_cast<float>(badge.need));
    NodeLookup::WriteText(tip->Find("text"), std::to_string(badge.have) + "/" + std::to_string(badge.need));
}

void FishingPanel::MoveContent(int index) {
    engine::Node* entry = Entry(index);
    const CanvasMgr* mgr = canvasMgr();
    if (!entry || !Content) return;
    const float c = mgr ? mgr->GetCanvasSize().x : 1080;
    const float w = Content->size().x;
    // Scrolls the entry towards the middle, but never past either end of the list. With a canvas
    // of 1080 and a content width of 2000, an entry at 100 gives 420 and is held at 0, one at 900
    // gives -380, and one at 1900 gives -1380 and is held at -960.
    const float x = std::max(-(w - c + 40), std::min(0.0f, c / 2 - entry->localPosition().x - 20));
    Content->SetLocalPosition({x, Content->localPosition().y, 0});
}

// Null means no flight is possible, and callers then run their landing step at once. Otherwise the
// caller owns the icon until it gives it back under the same pool key.
engine::Node* FishingPanel::TakeIcon(engine::Vec3 at, const std::string& sprite, float scale) {
    engine::Node* icon = TakeFromPool(ConfigMgr::OrdinaryIcon);
    engine::Node* layer = PassBoardFlights::Layer(*this);
    if (!icon || !layer) return nullptr;
    PassBoardFlights::ShowIcon(*icon, *layer, at, sprite, scale);
    return icon;
}

void FishingPanel::CloseMovePanelStartAnimation(int index) {
    engine::Node* entry = Entry(index);
    if (!entry || index >= static_cast<int>(Configs().Fish.size())) return;
    PlayFloat("stand1", false);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    engine::Node* layer = PassBoardFlights::Layer(*this);
    engine::Node* entryIcon = entry->Find("icon");
    engine::Vec3 target = layer ? layer->InverseTransformPoint(entry->position()) : engine::Vec3{};
    target.z = 0;
    // The flight ends at the scale of the entry's own icon, so the flying copy covers it exactly
    // in size.
    const float final = entryIcon ? entryIcon->localScale().x : 1;
    engine::Node* icon = TakeIcon({0, 34, 0}, Configs().Fish[static_cast<size_t>(index)].Icon, 1.6f);
    // Goes straight on to the bar, because the mask is already up and only the later steps take it
    // down.
    if (!icon) return ItemProgressAnimation(index);
    const auto self = handle<FishingPanel>();
    const engine::NodeHandle made = icon->handle();
    // The icon waits 0.4 seconds, shrinks for 0.4 and flies for 0.4 while taking its final scale,
    // so the landing effect plays at 1.2 seconds. A short pulse follows, and the bar starts at 1.6
    // seconds.
    engine::Tweens::Sequence()
        .AppendInterval(0.4f)
        .Append(engine::Tweens::Scale(icon, 1, 0.4f))
        .Append(engine::Tweens::LocalMove(icon, target, 0.4f))
        .Join(engine::Tweens::Scale(icon, final, 0.4f))
        .AppendCallback([self, target] {
            if (FishingPanel* panel = self.get()) panel->TripleEffect(target);
        })
        .Append(engine::Tweens::Scale(icon, final * 1.5f, 0.2f))
        .Append(engine::Tweens::Scale(icon, final, 0.2f))
        .AppendCallback([self, made, index] {
            // Panel and icon are both reached through handles, since either may have been
            // destroyed during the flight. Tweens on the icon are killed before it returns to the
            // pool, so that its next user does not inherit them.
            FishingPanel* panel = self.get();
            if (!panel) return;
            if (engine::Node* n = made.get()) {
                engine::Tweens::Kill(n);
                panel->GiveToPool(ConfigMgr::OrdinaryIcon, n);
            }
            panel->ItemProgressAnimation(index);
        });
}

void FishingPanel::ItemProgressAnimation(int index) {
    ItemInit(index);
    engine::Node* entry = Entry(index);
    // The count before this catch. ItemInit has just drawn the new state, and the lines below put
    // the badge and stars back to the old one so the change can be animated.
    const int c = R::CatchCount(Fishing(), index) - 1;
    engine::Node* tip = entry ? entry->Find("tip") : nullptr;
    NodeLookup::Show(tip, c < 7);
    for (int s = 0; entry && s < 3; ++s)
        NodeLookup::SetIcon(entry->Find("star" + std::to_string(s + 1)),
                            c >= R::kStarCatches[s] ? "icon/star_icon" : "icon/star_icon_2");
    // Stars come at 1, 3 and 7 catches, so the bar has 1, 2 and then 4 steps. The second catch has
    // c = 1 and runs from 0/2 to 1/2; the third has c = 2 and runs from 1/2 to 2/2; the fourth has
    // c = 3 and runs from 0/4 to 1/4.
    const int d = c < 3 ? (c == 0 ? 1 : 2) : 4;
    const int m = c < 3 ? std::max(0, c - 1) : c - 3;
    auto* fill = tip ? NodeLookup::At<engine::Image>(*tip, "progress", "FishingPanel") : nullptr;
    if (fill) engine::Tweens::Kill(fill);
    NodeLookup::Fill(fill, static_cast<float>(m) / static_cast<float>(d));
    if (tip) NodeLookup::WriteText(tip->Find("text"), std::to_string(m) + "/" + std::to_string(d));
    const auto self = handle<FishingPanel>();
    // These old counts are the ones just below a star: the catch now shown makes them 1, 3 or 7.
    const bool star = c == 0 || c == 2 || c == 6;
    auto done = [self, index, star, c] {
        FishingPanel* panel = self.get();
        if (!panel) return;
        // No star was earned, so the chain ends here: the entry is drawn in its true state and the
        // mask comes down. On the star path the mask stays up until CheckStarAnimation lands.
        if (!star) {
            panel->ItemInit(index);
            if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
            return panel->ThreeGuideInit();
        }
        // Leaves the full bar visible for 0.3 seconds before ItemInit replaces it with the badge
        // for the next star.
        ExtendTools::SetTimeOut(panel, [panel, index, c] {
            engine::Node* e = panel->Entry(index);
            const int s = c == 0 ? 1 : (c == 2 ? 2 : 3);
            const engine::Vec3 at = e ? panel->InPanel(e->Find("star" + std::to_string(s))) : engine::Vec3{};
            panel->ItemInit(index);
            panel->CheckStarAnimation(at);
            panel->ThreeGuideInit();
        }, 0.3f);
    };
    // Without a bar there is no tween to finish, so the closing step is called directly; otherwise
    // the mask would stay up.
    if (!fill) return done();
    engine::Tweens::FillAmount(fill, std::min(1.0f, static_cast<float>(m + 1) / static_cast<float>(d)), 0.3f)
        .OnComplete(done);
}

void FishingPanel::CheckStarAnimation(engine::Vec3 position) {
    const std::string sprite = StarIcon ? StarIcon->sprite() : std::string("icon/star_icon");
    const engine::Vec3 target = InPanel(StarIcon ? StarIcon->node() : nullptr);
    engine::Node* icon = TakeIcon(position, sprite, 0.5f);
    const auto self = handle<FishingPanel>();
    // Shared by the flight and by the case without an icon. The mask is lowered before
    // ProgressInit, because that call may raise it again for a milestone's box.
    auto land = [self, target] {
        FishingPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
        panel->TripleEffect(target);
        panel->ProgressInit(true);
    };
    if (!icon) return land();
    const engine::NodeHandle made = icon->handle();
    engine::Tweens::Sequence()
        .AppendInterval(0.2f)
        .Append(engine::Tweens::Scale(icon, 0.7f, 0.2f))
        .Append(engine::Tweens::Scale(icon, 0.5f, 0.2f))
        .Append(engine::Tweens::LocalMove(icon, target, 0.5f))
        .Join(engine::Tweens::Scale(icon, 1, 0.5f))
        .AppendCallback([self, made, land] {
            land();
            FishingPanel* panel = self.get();
            if (engine::Node* n = made.get(); panel && n) {
                engine::Tweens::Kill(n);
                panel->GiveToPool(ConfigMgr::OrdinaryIcon, n);
            }
        });
}

// --- star milestones

void FishingPanel::ProgressInit(bool isCheck) {
    // Brings back the box that CheckRewardAnimation hides. It comes before the payments so that it
    // does not undo the hiding for a milestone reached in this call.
    NodeLookup::Show(BoxIcon ? BoxIcon->node() : nullptr, true);
    FishingData& record = Fishing();
    const auto& rows = Configs().Progress;
    // Each milestone is recorded, paid and saved together, so it is paid exactly once.
    for (const int i : R::ReachMilestones(record, Configs())) {
        UtilTools::getInstance().GetRewardList(R::GetRewardList(rows[static_cast<size_t>(i)].Items, Player().Level));
        PlayerDataManager::Save();
        if (isCheck) CheckRewardAnimation(i);
    }
    int total = 0;
    for (const auto& row : rows) total += row.Count;
    if (rows.empty()) return;
    if (record.StarCount < total) {
        // Takes off the stars used by finished milestones. With counts of 5, 8 and 10 and 7 stars,
        // the first row is passed, the text reads 2/8 and the level is 2. The loop stops inside
        // the list because StarCount is below the total.
        int sum = 0;
        size_t u = 0;
        while (u < rows.size() && sum + rows[u].Count <= record.StarCount) sum += rows[u++].Count;
        const int c = std::max(1, rows[u].Count);
        NodeLookup::Write(ProgressText, std::to_string(record.StarCount - sum) + "/" + std::to_string(rows[u].Count));
        NodeLookup::Fill(ProgressIcon, static_cast<float>(record.StarCount - sum) / static_cast<float>(c));
        NodeLookup::Write(LevelText, static_cast<int>(u) + 1);
        return;
    }
    // With all milestones reached, the last one stays on display as full.
    const std::string last = std::to_string(rows.back().Count);
    NodeLookup::Write(ProgressText, last + "/" + last);
    NodeLookup::Fill(ProgressIcon, 1);
    NodeLookup::Write(LevelText, static_cast<int>(rows.size()));
}

void FishingPanel::CheckRewardAnimation(int index) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    // The real box is hidden while its pooled copy flies from the same spot to the middle of the
    // panel.
    NodeLookup::Show(BoxIcon ? BoxIcon->node() : nullptr, false);
    engine::Node* layer = PassBoardFlights::Layer(*this);
    engine::Vec3 from = layer && BoxIcon ? layer->InverseTransformPoint(BoxIcon->node()->position()) : engine::Vec3{};
    from.z = 0;
    engine::Node* icon = TakeIcon(from, BoxIcon ? BoxIcon->sprite() : std::string(), 0.36f);
    const auto self = handle<FishingPanel>();
    const engine::NodeHandle made = icon ? icon->handle() : engine::NodeHandle{};
    // Gives the icon back and opens the box panel. It also runs when no icon could be taken, so
    // the player still sees the reward that ProgressInit has already paid.
    auto open = [self, made, index] {
        FishingPanel* panel = self.get();
        if (!panel) return;
        if (engine::Node* n = made.get()) panel->GiveToPool(ConfigMgr::OrdinaryIcon, n);
        if (CanvasMgr* m = panel->canvasMgr()) m->ShowFishingBoxPanel(index);
    };
    if (!icon) return open();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(icon, {0, 53, 0}, 1))
        .Join(engine::Tweens::Scale(icon, 1, 1))
        .AppendCallback(open);
}

}  // namespace game
