/*
 * Shows the end of the fishing event in two views on one panel. AwakeInit binds the nodes and
 * points the inherited DescText, BtnText, Content and Item at the second view. Init then opens the
 * summary, with one row per configured fish filled from the player's list of catches. Type holds
 * kSummary while the summary is up and the button handlers branch on it: quitting the summary
 * swaps the views and starts the base class's steps, and later clicks go straight to the base.
 */
#include "events/pass_boards/fishing/FishingRewardPanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "events/pass_boards/engine/PassBoardSkeleton.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "store/StoreUi.h"

namespace game {
namespace {

constexpr const char* kOwner = "FishingRewardPanel";
constexpr const char* kJacob = "spine/role_Jacob.json";
// Indexed by fish level, so level 2 gives "icon/blindbox_icon_4". Entry 0 is the same picture an
// uncaught fish gets.
constexpr const char* kBackgrounds[] = {"7", "6", "4", "3", "2"};
constexpr engine::Vec2 kFishFit{85, 85};

struct SummaryRows {
    int title;
    int desc;
    int button;
};
constexpr SummaryRows kSomeLeft{826, 827, 828};
constexpr SummaryRows kAllCaught{824, 825, 33};

void SetPicture(engine::Node* node, const std::string& sprite) {
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

}  // namespace

const PartTable<FishingRewardPanel>& FishingRewardPanel::Parts() {
    using P = FishingRewardPanel;
    using engine::Text;
    // The first entry has to name P: TitleText is inherited, so &P::TitleText is a pointer to a
    // base class member and deduction would pick that base. PathPart entries fill no member; code
    // such as OneItemInit finds those nodes by path.
    static const PartTable<P> table(
        kOwner,
        {ComponentPart<Text, P>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/One/OneDescText", &P::OneDescText, PartKind::Text),
         ComponentPart<Text>("bg/One/OneBtn/OneBtnText", &P::OneBtnText, PartKind::Text),
         ComponentPart<Text>("bg/Two/TwoDescText", &P::TwoDescText, PartKind::Text),
         ComponentPart<Text>("bg/Two/CollectBtn/TwoBtnText", &P::TwoBtnText, PartKind::Text), NodePart("bg/Bg1", &P::Bg1),
         NodePart("bg/Bg2", &P::Bg2), NodePart("bg/One", &P::One), NodePart("bg/One/OneContent", &P::OneContent),
         NodePart("bg/One/OneItem", &P::OneItem), NodePart("bg/Two", &P::Two), NodePart("bg/Two/TwoContent", &P::TwoContent),
         NodePart("bg/Two/TwoItem", &P::TwoItem), PathPart<P>("bg/Role"), PathPart<P>("black", PartKind::Image),
         PathPart<P>("bg/One/OneItem/img", PartKind::Image), PathPart<P>("bg/One/OneItem/icon", PartKind::Image),
         PathPart<P>("bg/One/OneItem/star1", PartKind::Image), PathPart<P>("bg/One/OneItem/star2", PartKind::Image),
         PathPart<P>("bg/One/OneItem/star3", PartKind::Image), PathPart<P>("bg/Two/TwoItem/icon", PartKind::Image),
         PathPart<P>("bg/Two/TwoItem/text", PartKind::Text), ButtonPart<P>("bg/One/OneBtn", &P::OnClickedQuitBtn),
         ButtonPart<P>("bg/Two/CollectBtn", &P::OnClickedCollectBtn), ButtonPart<P>("bg/Two/QuitBtn", &P::OnClickedQuitBtn)});
    return table;
}

void FishingRewardPanel::AwakeInit() {
    // Binding comes first because the assignments below copy the pointers it fills in.
    Parts().Bind(*this, *node());
    // The end steps run on the reward view.
    DescText = TwoDescText;
    BtnText = TwoBtnText;
    Content = TwoContent;
    Item = TwoItem;
    Role = PassBoardSkeleton(node()->Find("bg/Role"), kJacob, kOwner);
    GrayMaterial = engine::Material::Shared("Gray");
    const engine::Node* black = node()->Find("black");
    const auto* image = black ? black->GetComponent<engine::Image>() : nullptr;
    // The ordinary material is borrowed from the "black" image, so that a grayed fish icon can be
    // set back. It stays null when that node or its image is missing.
    DefaultMaterial = image ? image->material() : nullptr;
}

void FishingRewardPanel::Init(const std::any&) {
    ShowAni();
    OneInit();
    RoleInit();
}

void FishingRewardPanel::RoleInit() {
    UtilTools::RefreshSkeletonAttachments(Role, UtilTools::BackSkinName(CharacterType::Jacob));
}

void FishingRewardPanel::OneInit() {
    Type = kSummary;
    NodeLookup::Show(One, true);
    NodeLookup::Show(Bg1, true);
    NodeLookup::Show(Two, false);
    NodeLookup::Show(Bg2, false);
    OneContentInit();
}

void FishingRewardPanel::OneContentInit() {
    if (!OneContent || !OneItem) return;
    const auto& fish = FishingConfigs::Shipped().Fish;
    const int count = static_cast<int>(fish.size());
    // Rows from an earlier opening are reused and only the shortfall is created. Rows beyond the
    // fish list are hidden in the loop below, not destroyed.
    while (OneContent->childCount() < count) {
        engine::Node* row = engine::Node::Instantiate(*OneItem, OneContent);
        // The new row already counts as a child, so the first one gets the suffix 0.
        row->SetName(OneItem->name() + std::to_string(OneContent->childCount() - 1));
        row->SetLocalScale({1, 1, 1});
        row->SetLocalEulerAngles({0, 0, 0});
    }
    int mastered = 0;
    for (int k = 0; k < OneContent->childCount(); ++k) {
        engine::Node* row = OneContent->GetChild(k);
        if (k < count) mastered += OneItemInit(*row, k);
        else row->SetActive(false);
    }
    // OneItemInit returns 1 for a fish with all three stars, so the all-caught texts need every
    // fish at seven catches or more, not just one catch of each.
    const SummaryRows& rows = mastered < count ? kSomeLeft : kAllCaught;
    NodeLookup::Write(TitleText, StoreUi::Text(*this, rows.title));
    NodeLookup::Write(OneDescText, StoreUi::Text(*this, rows.desc));
    NodeLookup::Write(OneBtnText, StoreUi::Text(*this, rows.button));
}

std::string FishingRewardPanel::Background(int catches, int level) {
    // Tested before the level, so an uncaught fish with an unlisted level logs no warning.
    if (catches == 0) return "icon/blindbox_icon_7";
    if (level < 0 || level >= static_cast<int>(std::size(kBackgrounds))) {
        engine::Log::Warning(kOwner, ": fish rarity ", level, " has no background; the first is shown");
        return "icon/blindbox_icon_7";
    }
    return std::string("icon/blindbox_icon_") + kBackgrounds[level];
}

int FishingRewardPanel::OneItemInit(engine::Node& row, int k) const {
    row.SetActive(true);
    const auto& caught = RecordOf(Player().FishingData).GetFish;
    const int c = static_cast<int>(std::count(caught.begin(), caught.end(), k));
    const FishinItemConfigs& fish = FishingConfigs::Shipped().Fish[static_cast<size_t>(k)];
    SetPicture(row.Find("img"), Background(c, fish.Level));
    if (auto* icon = row.Find("icon") ? row.Find("icon")->GetComponent<engine::Image>() : nullptr) {
        icon->SetSprite(fish.Icon);
        icon->SetNativeSize();
        UtilTools::SetAdaptIconSize(icon, kFishFit);
        // Set both ways because rows are reused: a fish caught since the last fill must lose its
        // gray.
        icon->SetMaterial(c == 0 ? GrayMaterial : DefaultMaterial);
    }
    // The bounds are exclusive, so stars light at 1, 3 and 7 catches. With c = 3 the tests 3 > 0
    // and 3 > 2 pass and 3 > 6 fails: two lit stars and one empty.
    for (size_t s = 0; s < std::size(kStarCatches); ++s)
        SetPicture(row.Find("star" + std::to_string(s + 1)), c > kStarCatches[s] ? "icon/star_icon" : "icon/star_icon_2");
    return c > kStarCatches[2] ? 1 : 0;
}

void FishingRewardPanel::OnClickedCollectBtn() {
    if (Type != kSummary) PassRewardPanel::OnClickedCollectBtn();
}

// Bound to the quit buttons of both views; Type tells which view the click came from.
void FishingRewardPanel::OnClickedQuitBtn() {
    if (Type != kSummary) return PassRewardPanel::OnClickedQuitBtn();
    ShowAni();
    NodeLookup::Show(One, false);
    NodeLookup::Show(Bg1, false);
    NodeLookup::Show(Two, true);
    NodeLookup::Show(Bg2, true);
    // The qualifier is required: this class's node member One hides the base method of the same
    // name.
    PassRewardPanel::One();
}

}  // namespace game
