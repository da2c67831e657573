/*
 * Deals cards out from one shared point to fixed places and, for a completed theme, also fills a
 * row of reward cells. Init only plays the opening animation; the content comes in through
 * DataInit, which takes either a theme index or a list of card keys. Both branches go through
 * ItemsInit, whose layout depends on IsComplete, so that flag has to be set first. ItemInit reads
 * a key as theme number, underscore and card number counted from 1. Closing also refreshes the
 * album panels it can reach.
 */
#include "events/album/IllustratedRewardPanel.h"

#include <array>
#include <cmath>

#include "events/album/IllustratedConfigs.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumView.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedPanel.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedRewardPanel";

// Each entry is x, y and the final angle. The nine places form an arch: the angle is -x / 20 and y
// is 190 - |x| / 6, so x = -240 gives 12 degrees and y = 150. Order is left side from the outside
// in, right side likewise, then the top.
constexpr std::array<engine::Vec3, 9> kComplete = {{{-240, 150, 12}, {-180, 160, 9}, {-120, 170, 6},
                                                     {-60, 180, 3}, {240, 150, -12}, {180, 160, -9},
                                                     {120, 170, -6}, {60, 180, -3}, {0, 190, 0}}};
constexpr std::array<engine::Vec3, 3> kThree = {{{-160, -10, 12}, {160, -10, -12}, {0, 0, 0}}};
constexpr std::array<engine::Vec3, 2> kTwo = {{{-160, 0, 0}, {160, 0, 0}}};

}  // namespace

// Outside the complete view only hands of two and three have a table; other counts, and an index
// beyond its table, give the zero vector, which is the centre with no turn.
engine::Vec3 IllustratedRewardPanel::Place(bool complete, int count, int i) {
    if (i < 0) return {};
    if (complete) return i < static_cast<int>(kComplete.size()) ? kComplete[static_cast<size_t>(i)] : engine::Vec3{};
    if (count == 3 && i < 3) return kThree[static_cast<size_t>(i)];
    if (count == 2 && i < 2) return kTwo[static_cast<size_t>(i)];
    return {};
}

// From four cards up, a card loses 5% of its size for every 3 degrees of tilt to either side: 12
// degrees gives 1 - 4 * 0.05 = 0.8, and the upright one stays at 1.
float IllustratedRewardPanel::ScaleOf(int count, float angle) {
    return count < 4 ? 1.0f : 1.0f - std::fabs(angle) / 3.0f * 0.05f;
}

const PartTable<IllustratedRewardPanel>& IllustratedRewardPanel::Parts() {
    using P = IllustratedRewardPanel;
    static const PartTable<P> table(kOwner, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/CloseBtn/BtnText", &P::BtnText, PartKind::Text),
        NodePart("bg/RewardItem", &P::RewardItem),
        NodePart("bg/RewardContent", &P::RewardContent),
        NodePart("bg/Item", &P::Item),
        NodePart("bg/Content", &P::Content),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedRewardPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(BtnText, AlbumView::Text(*this, kBtnRow));
}

void IllustratedRewardPanel::Init(const std::any&) { ShowAni(); }

void IllustratedRewardPanel::DataInit(const std::vector<std::string>& list, bool isComplete, int index) {
    IsComplete = isComplete;
    if (IsComplete) CompleteInit(index);
    else RewardInit(list);
}

void IllustratedRewardPanel::CompleteInit(int index) {
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kCompleteTitleRow));
    NodeLookup::Show(RewardContent, true);
    const IllustratedItemConfigs* theme = AlbumEvent::Theme(index);
    if (!theme) {
        engine::Log::Error(kOwner, ": theme ", index, " is not in the album");
        // The empty list still runs ItemsInit, so its HideFrom call starts at cell 0 and no card
        // is dealt.
        return ItemsInit({});
    }
    std::vector<std::string> keys;
    // Card numbers start at 1, so nine items give 1 to 9; ItemInit subtracts the 1 again when it
    // indexes Items.
    for (int n = 1; n <= static_cast<int>(theme->Items.size()); ++n) keys.push_back(AlbumRules::Key(theme->Index, n));
    ItemsInit(keys);
    if (!RewardContent || !RewardItem) return;
    for (size_t i = 0; i < theme->Reward.size(); ++i) {
        engine::Node* cell = AlbumView::Cell(RewardContent, RewardItem, static_cast<int>(i));
        if (!cell) continue;
        StoreUi::ShowReward(cell, theme->Reward[i]);
        if (engine::Node* icon = cell->Find("icon")) icon->SetLocalScale(icon->localScale() * 1.2f);
    }
    AlbumView::HideFrom(RewardContent, static_cast<int>(theme->Reward.size()));
}

void IllustratedRewardPanel::RewardInit(const std::vector<std::string>& list) {
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kCardsTitleRow));
    NodeLookup::Show(RewardContent, false);
    ItemsInit(list);
}

// All cards leave the middle together after 0.4 s, then turn to their angle.
void IllustratedRewardPanel::ItemsInit(const std::vector<std::string>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        engine::Node* cell = AlbumView::Cell(Content, Item, i);
        if (!cell) continue;
        // Cells are reused, so a tween left from an earlier deal must stop before the start pose
        // is set, or it would go on moving the cell.
        engine::Tweens::Kill(cell);
        const engine::Vec3 place = Place(IsComplete, count, i);
        const float scale = ScaleOf(count, place.z);
        cell->SetLocalScale({scale, scale, scale});
        // Larger hands start at y = 190, the top place of the arch, so in a complete hand of nine
        // the last card stays where it is while the others spread out.
        cell->SetLocalPosition({0, count < 4 ? 0.0f : 190.0f, 0});
        cell->SetLocalEulerAngles({0, 0, 0});
        const engine::NodeHandle held = cell->handle();
        engine::Tweens::LocalMove(cell, {place.x, place.y, 0}, 0.3f)
            .SetDelay(0.4f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([held, angle = place.z] {
                // The turn starts when the move ends, at 0.4 + 0.3 = 0.7 s, and takes 0.1 s. The
                // cell is reached through its handle because it may be gone by then.
                if (engine::Node* c = held.get()) engine::Tweens::LocalRotateZ(c, angle, 0.1f).SetEase(engine::Ease::Linear);
            });
        ItemInit(*cell, list[static_cast<size_t>(i)]);
    }
    AlbumView::HideFrom(Content, count);
}

void IllustratedRewardPanel::ItemInit(engine::Node& cell, const std::string& key) {
    engine::Node* icon = cell.Find("icon");
    AlbumView::CardPicture(icon ? icon->GetComponent<engine::Image>() : nullptr, key, {214, 214});
    const size_t cut = key.find('_');
    // For "3_12", atoi stops at the underscore and yields theme 3, and the text after it yields
    // card 12. A key without an underscore leaves the theme null and is rejected below.
    const IllustratedItemConfigs* theme = cut == std::string::npos ? nullptr : AlbumEvent::Theme(std::atoi(key.c_str()));
    const int n = cut == std::string::npos ? 0 : std::atoi(key.c_str() + cut + 1);
    // The range check guards the n - 1 index; text that is no number becomes 0 and fails here too.
    // The picture has been requested by this point, while stars and texts are left as they were.
    if (!theme || n < 1 || n > static_cast<int>(theme->Items.size()))
        return engine::Log::Error(kOwner, ": card ", key, " is not in the album");
    const IllustratedItemChildConfigs& card = theme->Items[static_cast<size_t>(n - 1)];
    AlbumView::Stars(&cell, card.Star, -59, 46);
    NodeLookup::WriteText(cell.Find("desc1"), AlbumView::Text(*this, card.LanguageId));
    NodeLookup::WriteText(cell.Find("desc2"), AlbumRules::Code(theme->Index, n));
}

void IllustratedRewardPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) {
        // The cast gives null for a missing panel as well as for one of another type, so each
        // refresh is simply skipped when its panel is not there.
        if (auto* screen = dynamic_cast<IllustratedPanel*>(mgr->GetPanel(AlbumEvent::kPanel))) screen->ViewInit();
        if (auto* page = dynamic_cast<IllustratedInfoPanel*>(mgr->GetPanel(AlbumEvent::kInfoPanel))) page->RefreshContent();
    }
    AlbumEvent::RefreshTips();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
