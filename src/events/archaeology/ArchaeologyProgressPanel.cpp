/*
 * Shows the milestone track as a scrolling list that is laid out once and refilled at each Init.
 * AwakeInit binds the nodes, writes the texts and clones the rows; Init then reads the player's
 * points, sets Level and the bar, and fills the rows from the configuration. Level links the
 * steps: ProgressInit sets it, and ItemInit and SetContentPosition only read it, so the points
 * must be read before the rows are filled. A row's place among the children of Items is its
 * milestone index.
 */
#include "events/archaeology/ArchaeologyProgressPanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyTrack.h"
#include "store/StoreUi.h"
#include "ui/TextPalette.h"

namespace game {
namespace {

constexpr int kTitleRow = 583;
constexpr int kDescRow = 582;
constexpr int kRewardSlots = 3;
constexpr engine::Vec2 kRewardFit{110, 110};

const ArchaeologyTrack::Rows& Milestones() { return ArchaeologyConfigs::Shipped().List; }

int Rows() { return static_cast<int>(Milestones().size()); }

// Only the alpha changes: 0.5 for a reached row, 1 for one still ahead. Both cases are set, so a
// refill also restores a picture that was faded before.
engine::Color Faded(bool reached) { return {1, 1, 1, reached ? 0.5f : 1.0f}; }

}  // namespace

const PartTable<ArchaeologyProgressPanel>& ArchaeologyProgressPanel::Parts() {
    using P = ArchaeologyProgressPanel;
    using engine::Text;
    // Built at the first call and shared by later ones. The row's inner parts are listed by path
    // without a field, because every clone has its own copy and ItemInit looks them up from the
    // row it is given.
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/Scroll/Content", &P::Content),
                NodePart("bg/Scroll/Content/Items", &P::Items), NodePart("bg/Scroll/Content/Bottom", &P::Bottom),
                NodePart("bg/Scroll/Content/Bottom/Progress", &P::Progress), NodePart("bg/Scroll/Content/Items/Item", &P::Item),
                PathPart<P>("bg/Scroll/Content/Items/Item/photo", PartKind::Image),
                PathPart<P>("bg/Scroll/Content/Items/Item/complete"),
                PathPart<P>("bg/Scroll/Content/Items/Item/level", PartKind::Text),
                PathPart<P>("bg/Scroll/Content/Items/Item/bg", PartKind::Image),
                PathPart<P>("bg/Scroll/Content/Items/Item/item1/text", PartKind::Text),
                PathPart<P>("bg/Scroll/Content/Items/Item/item2/text", PartKind::Text),
                PathPart<P>("bg/Scroll/Content/Items/Item/item3/text", PartKind::Text),
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void ArchaeologyProgressPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetLanguageInit();
    RectInit();
}

void ArchaeologyProgressPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow));
}

void ArchaeologyProgressPanel::RectInit() {
    // Bottom is left out of this check because the list can be built without it; it is tested
    // where it is sized.
    if (!Content || !Items || !Item) return;
    const int n = Rows();
    const engine::Vec2 size{ArchaeologyTrack::kContentWidth, ArchaeologyTrack::ContentHeight(n)};
    Content->SetSize(size);
    Items->SetSize(size);
    Items->SetLocalPosition({0, 0, 0});
    if (Bottom) Bottom->SetSize({ArchaeologyTrack::kBottomWidth, ArchaeologyTrack::BottomHeight(n)});
    // The authored Item serves as row 0 and is placed first; the clones take their x from it and
    // get their own y from RowY.
    Item->SetLocalPosition({Item->localPosition().x, ArchaeologyTrack::RowY(n, 0), 0});
    // Starts at 1 because Item itself is row 0: five milestones make four clones, Item1 to Item4
    // if the node is named Item. Each call adds another set, so this belongs in AwakeInit and not
    // in Init, which may run again.
    for (int i = 1; i < n; ++i) {
        engine::Node* row = engine::Node::Instantiate(*Item, Items);
        row->SetName(Item->name() + std::to_string(i));
        row->SetLocalScale({1, 1, 1});
        row->SetLocalEulerAngles({0, 0, 0});
        row->SetLocalPosition({Item->localPosition().x, ArchaeologyTrack::RowY(n, i), 0});
    }
}

void ArchaeologyProgressPanel::Init(const std::any&) {
    // The callback captures a handle and not the panel itself; if the panel is gone by the time it
    // runs, get() gives null and the scroll is skipped.
    const engine::Handle<ArchaeologyProgressPanel> held = handle<ArchaeologyProgressPanel>();
    ShowAni([held] {
        if (ArchaeologyProgressPanel* panel = held.get()) panel->SetContentPosition();
    });
    ProgressInit();
    ContentInit();
}

void ArchaeologyProgressPanel::ProgressInit() {
    // One reading of the points gives both Level and the bar's height, so the marked rows and the
    // bar agree.
    const int points = RecordOf(Player().ArchaeologyData).ProgressCount;
    Level = ArchaeologyTrack::Level(Milestones(), points);
    if (Progress) Progress->SetSize({ArchaeologyTrack::kBarWidth, ArchaeologyTrack::BarHeight(Milestones(), points)});
}

void ArchaeologyProgressPanel::ContentInit() {
    if (!Items) return;
    for (int i = 0; i < Items->childCount(); ++i) ItemInit(Items->GetChild(i), i);
}

void ArchaeologyProgressPanel::ItemInit(engine::Node* row, int index) const {
    // Guards the lookup in Milestones() below. With an empty track the authored row is still a
    // child, and it is left as it stands.
    if (!row || index >= Rows()) return;
    // Level is the index of the last reached milestone, and -1 marks none. At Level 1, rows 0 and
    // 1 count as reached and row 2 does not.
    const bool reached = index <= Level;
    NodeLookup::SetIcon(row->Find("photo"), std::string("icon/castle_update_") + (reached ? "1" : "2"));
    NodeLookup::Show(row->Find("complete"), reached);
    if (auto* level = NodeLookup::At<engine::Text>(*row, "level", kName)) {
        level->SetText(std::to_string(index + 1));
        level->SetOutlineColor(kTextOutline);
    }
    if (auto* bg = NodeLookup::At<engine::Image>(*row, "bg", kName)) bg->SetColor(Faded(reached));
    const std::vector<CommodityItem>& items = Milestones()[static_cast<size_t>(index)].Items;
    const int count = static_cast<int>(items.size());
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < kRewardSlots; ++k) {
        engine::Node* slot = row->Find("item" + std::to_string(k + 1));
        // A slot is hidden as well as shown here, since each clone carries the full set of slots.
        // A milestone with two rewards fills item1 and item2 and hides item3; rewards past
        // kRewardSlots are not drawn.
        NodeLookup::Show(slot, k < count);
        if (!slot || k >= count) continue;
        // The x depends on how many rewards the milestone has, not just on the slot, so the row's
        // layout follows its reward count.
        slot->SetLocalPosition({ArchaeologyTrack::RewardX(count, k), 0, 0});
        const CommodityItem& reward = items[static_cast<size_t>(k)];
        if (auto* icon = slot->GetComponent<engine::Image>()) {
            tools.SetSprite(icon, reward);
            UtilTools::SetAdaptIconSize(icon, kRewardFit);
            icon->SetColor(Faded(reached));
        }
        auto* text = NodeLookup::At<engine::Text>(*slot, "text", kName);
        UtilTools::SetText(text, reward, "");
        // Ink on the light row; a reached row fades its picture and ground, its counts stay read.
        if (text) text->SetColor(kTextInk);
    }
}

void ArchaeologyProgressPanel::SetContentPosition() {
    if (!Content) return;
    // Only y moves to bring the list to Level; x and z keep what the layout gave them.
    const engine::Vec3 at = Content->localPosition();
    Content->SetLocalPosition({at.x, ArchaeologyTrack::ContentY(Rows(), Level), at.z});
}

}  // namespace game
