/*
 * Runs one order card on the strip, from drawing its wanted items, badges, countdown and customer
 * to paying it and handing the card back to the pool. Awake binds the nodes, DataInit gives the
 * card its order, Init draws it from a map of held item counts, and CheckTask refreshes the ticks
 * as those counts change. The complete button leads to DoneInit, which pays at once;
 * DoneAnimation, Destroy and ScaleAnimation then only play the way out. Those steps share one
 * named timer, so a newly scheduled step replaces the waiting one. IsDestory marks a card on its
 * way out, which is neither ticked nor paid again.
 */
#include "board/TaskItemMgr.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

#include "board/BoardEventWidget.h"
#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/RoleFigure.h"
#include "board/UseKnapsackPanel.h"
#include "board/TaskMgr.h"
#include "board/OrderList.h"
#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "core/data/PieceType.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "town/CharacterConfigs.h"
#include "ui/CanvasMgr.h"
#include "ui/IconBox.h"
#include "ui/NodeLookup.h"
#include "ui/RewardSlotRow.h"

namespace game {
namespace {

// The one timer name behind Pending and StopPending, which is why at most one animation step waits
// at a time.
constexpr const char* kPending = "TaskItemMgr.pending";
// A lone target is drawn about a board cell's size, so its level badge reads; two or three
// share the card's width.
constexpr float kTargetBoxes[] = {90, 84, 72};
const engine::Vec2 kCardIconBox{50, 50};
constexpr float kTargetY = -5;
constexpr float kButtonPulse = 0.8f;
constexpr float kScrollBack = 224;
constexpr float kLeaveDelay = 0.4f;
constexpr float kShrinkDelay = 0.7f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kReturnDelay = 0.35f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSettleDelay = 0.9f;
constexpr float kShowDelay = 0.5f;
// The card reads from its top down: the countdown, the targets (the complete button comes up
// under them, their middles still there to tap), the coins, then the running events' badges in
// turn, four to a row a little apart, each clear of the card's rim; more than twelve draw closer.
const TaskItemMgr::BadgeRows kCardBadges{{-48, -81, -114}, 4, 55};
// Inside the card's top, above the targets: over the card's rim it would be cut by the strip.
const engine::Vec3 kTimePlace{0, 110, 0};
// These marks are no badge rows of their own, so TipsInit has to show or hide them separately.
constexpr const char* kDoubleMarks[] = {"HalloweenDoubleItem", "ThanksGivingDoubleItem"};

// A collection event's double mark stands in the badge row beside its event's badge, so it
// says which currency doubles and never lies over another badge.
// The modules hand their badges in at install, so the list is read afresh.
std::vector<std::string> LaidBadges() {
    std::vector<std::string> list;
    for (const std::string& badge : TaskItemMgr::EventBadges()) {
        list.push_back(badge);
        // Cuts the closing "Item" and adds the mark's ending: "HalloweenItem" becomes "Halloween",
        // then "HalloweenDoubleItem".
        if (badge == "HalloweenItem" || badge == "ThanksGivingItem")
            list.push_back(badge.substr(0, badge.size() - 4) + "DoubleItem");
    }
    return list;
}
constexpr int kAlbumGuideStep = 105;
const engine::Vec2 kAlbumGuideSize{224, 300};
constexpr float kAlbumGuideScrollDelay = 1;
constexpr float kAlbumGuideStepDelay = 0.3f;

// Writes to the node's own text if it has one, else to its child named "text"; a missing node or
// text is passed over.
void SetText(engine::Node* n, const std::string& text) {
    engine::Text* t = n ? n->GetComponent<engine::Text>() : nullptr;
    if (!t && n)
        if (engine::Node* child = n->Find("text")) t = child->GetComponent<engine::Text>();
    if (t) t->SetText(text);
}

// While the race's button shows in the top bar, an order's coins are its points, not gold.
bool CoinsArePoints() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->PeakBtn && hud->PeakBtn->activeInHierarchy();
}

// The card backgrounds of the board's interface rows ("img4").
std::string InterfaceBackground(size_t row) {
    // Read once, on the first call, and kept for the rest of the run.
    static const std::vector<std::string> backgrounds = [] {
        std::vector<std::string> list;
        const auto text = engine::Resources::LoadText("configs/CheckerboardInterfaceConfigs");
        // Parsed without exceptions: broken JSON gives a discarded value, which fails the
        // is_object test below like a missing file does.
        const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!j.is_object() || !j.contains("List") || !j["List"].is_array()) {
            engine::Log::Warning("TaskItemMgr: configs/CheckerboardInterfaceConfigs has no List; cards keep their background");
            return list;
        }
        // A row that is no object still adds an empty entry, so the indexes go on matching the
        // config's rows.
        for (const auto& r : j["List"]) list.push_back(r.is_object() ? r.value("img4", std::string()) : std::string());
        return list;
    }();
    return row < backgrounds.size() ? backgrounds[row] : std::string();
}

// The modules' badge rows, by node.
std::map<std::string, TaskItemMgr::BadgeRow>& ModuleBadges() {
    // Built on the first call, so a module can add its row whenever it installs.
    static std::map<std::string, TaskItemMgr::BadgeRow> rows;
    return rows;
}

// Every badge in its place.
std::vector<std::string>& Badges() {
    static std::vector<std::string> badges;
    return badges;
}

}  // namespace

void TaskItemMgr::AddBadge(BadgeRow row) {
    std::map<std::string, BadgeRow>& rows = ModuleBadges();
    // Copied out first, because the row is moved from in the next statement. A second row for the
    // same node replaces the first.
    const std::string node = row.node;
    rows.insert_or_assign(node, std::move(row));
    // The badges stand by place, so each keeps its own whatever order the modules install in.
    std::vector<std::pair<std::string, size_t>> byPlace;
    for (const auto& [name, r] : rows) byPlace.emplace_back(name, r.place);
    // The map hands the rows over by name and the sort is stable, so equal places stay in name
    // order: B at 1, A at 2 and C at 1 come out as B, C, A.
    std::stable_sort(byPlace.begin(), byPlace.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string>& badges = Badges();
    // Refilled in place, so a reference got earlier from EventBadges stays good and sees the new
    // order.
    badges.clear();
    for (const auto& [name, place] : byPlace) badges.push_back(name);
}

const std::vector<std::string>& TaskItemMgr::EventBadges() { return Badges(); }

TaskItemMgr::BadgeText TaskItemMgr::Reads(const char* sign, int TaskItemInfoExcelItem::*field, int less) {
    // Keeps the sign's pointer, not its text, so pass a literal or something as long-lived. With
    // sign "+" and less 2, a count of 5 reads "+3" and a count of 1 reads "+0"; with less 0 the
    // count isn't clamped. No order reads as 0.
    return [sign, field, less](const TaskItemInfoExcelItem* order) {
        const int count = order ? order->*field - less : 0;
        return sign + std::to_string(less > 0 ? std::max(0, count) : count);
    };
}

// --- set-up

void TaskItemMgr::Awake() {
    BindFields();
    // The fields are bound on each call, but the button's endless pulse must start only once, or
    // several would drive the same scale.
    if (made_) return;
    made_ = true;
    ButtonAnimation();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (BtnText && mgr) BtnText->SetText(mgr->LanguageText(kButtonTextRow));
}

void TaskItemMgr::BindFields() {
    engine::Node& root = *node();
    auto at = [&root](const char* path) { return NodeLookup::NodeAt(root, path, "TaskItemMgr"); };
    // The second argument is never read; its type alone tells the lambda which component to look
    // for.
    auto component = [&at]<class T>(const char* path, T*) {
        engine::Node* n = at(path);
        return n ? n->GetComponent<T>() : nullptr;
    };
    Guang = at("Guang");
    engine::Node* role = at("Role");
    Role = role ? role->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // A Role node without a skeleton gets one here, so the customer can still be put on it.
    if (role && !Role) Role = role->AddComponent<engine::SkeletonAnimation>();
    TipItem = at("TipItem");
    Btn = at("Btn");
    BtnBlack = component("Btn/BtnBlack", static_cast<engine::Image*>(nullptr));
    BtnText = component("Btn/BtnText", static_cast<engine::Text*>(nullptr));
    Content = at("Content");
    Item = at("Item");
    Top = at("Top");
    BottomBg = component("BottomBg", static_cast<engine::Image*>(nullptr));
    CardItem = at("CardItem");
    CardIcon = component("CardItem/CardIcon", static_cast<engine::Image*>(nullptr));
    TimeText = component("TimeText", static_cast<engine::Text*>(nullptr));
    ExtendTools::AddListener(Btn, [this] { OnClickedCompleteBtn(); });
    ExtendTools::AddListener(root.Find("HalloweenDoubleItem"), [this] { OnClickedHalloweenDoubleBtn(); });
    ExtendTools::AddListener(root.Find("ThanksGivingDoubleItem"), [this] { OnClickedThanksGivingDoubleBtn(); });
}

void TaskItemMgr::OnClickedHalloweenDoubleBtn() const {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowHalloweenDoublePanel();
}

void TaskItemMgr::OnClickedThanksGivingDoubleBtn() const {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowThanksGivingDoublePanel();
}

// Clears what the card's last order left behind, since cards come back through the pool. Info
// keeps the pointer and not a copy, so the row must stay alive as long as the card shows it.
void TaskItemMgr::DataInit(const TaskItemInfoExcelItem* row, bool isAnimation) {
    IsShowAnimation = isAnimation;
    Info = row;
    IsDestory = false;
    IsComplete = false;
    CompleteCount = 0;
    NodeLookup::Show(Top, false);
    RoleInit();
    TipsInit();
    // Sets the countdown straight away, so the last order's time doesn't linger until the next
    // update.
    UpdateTime(CheckerboardPanel::Now());
}

void TaskItemMgr::RoleInit() {
    ShowRole(true);
    if (Role) Role->SetColor(engine::Color::White());
}

// The skin may have changed since the card was made: the card wears the current one.
void TaskItemMgr::RoleSkinInit() { ShowRole(false); }

void TaskItemMgr::ShowRole(bool report) {
    if (!Role) return;
    // OnCard gives back the skeleton to use from here on, so Role has to be taken anew and may
    // turn out null.
    Role = RoleFigure::OnCard(Role->node(), static_cast<CharacterType>(GetAvatarId()), report);
    if (Role && !RoomForRole()) Role->node()->SetActive(false);
    PlayRole(kRoleStand, false);
}

void TaskItemMgr::PlayRole(const char* name, bool loop) {
    if (Role && Role->data() && Role->HasAnimation(name)) Role->SetAnimation(0, name, loop);
}

void TaskItemMgr::Init(bool isAnimation, const Counts& counts) {
    // A card already on its way out isn't drawn again: it goes to the pool at once, and its
    // remaining exit steps are dropped.
    if (IsDestory) {
        ClearSelf();
        return;
    }
    StopPending();
    ContentInit(counts);
    TipsInit();
    InterfaceInit();
    RoleSkinInit();
    GuideInit();
    // Three ways in: a card given with animation pops up from nothing, one refreshed without
    // animation goes straight to its idle loop, and the others play their entry after half a
    // second.
    if (IsShowAnimation) CreateAnimation();
    else if (!isAnimation) DelayAnimation();
    else Pending([this] { ShowAnimation(); }, kShowDelay);
}

// --- targets

std::vector<bool> TaskItemMgr::Ticks(const Counts& counts) const {
    // One entry per target, in order, or none without an order. Each earlier target with the same
    // id uses up one held item: targets 7, 7, 9 with one 7 and two 9s held give true, false, true.
    std::vector<bool> ticks;
    if (!Info) return ticks;
    const auto& ids = Info->TargetIds;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto it = counts.find(ids[i]);
        const int held = it == counts.end() ? 0 : it->second;
        const int earlier = static_cast<int>(std::count(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]));
        ticks.push_back(held - earlier > 0);
    }
    return ticks;
}

void TaskItemMgr::ContentInit(const Counts& counts) {
    if (!Content || !Item || !Info) return;
    const int targets = static_cast<int>(Info->TargetIds.size());
    // Slots are only ever added; those beyond this order's targets are hidden further down and
    // kept for a later order.
    for (int i = Content->childCount(); i < targets; ++i) {
        engine::Node* slot = engine::Node::Instantiate(*Item, Content);
        slot->SetName(Item->name() + std::to_string(i));
        slot->SetLocalScale({1, 1, 1});
        slot->SetActive(true);
    }
    // Centres the row: one target at 0, two at -45 and 45, three at -72, 0 and 72.
    const float first = targets == 1 ? 0.0f : targets == 2 ? -45.0f : -72.0f;
    const float step = targets == 2 ? 90.0f : 72.0f;
    const std::vector<bool> ticks = Ticks(counts);
    for (int i = 0; i < Content->childCount(); ++i) {
        engine::Node* slot = Content->children()[static_cast<size_t>(i)].get();
        slot->SetActive(i < targets);
        if (i >= targets) continue;
        const int itemId = Info->TargetIds[static_cast<size_t>(i)];
        slot->SetLocalPosition({first + step * static_cast<float>(i), kTargetY, 0});
        NodeLookup::Show(slot->Find("tip"), ticks[static_cast<size_t>(i)]);
        engine::Node* icon = slot->Find("icon");
        ItemIconInit(icon ? icon->GetComponent<engine::Image>() : nullptr, itemId, targets);
        // The slot may have served another item, so the old listener goes first; otherwise one tap
        // would open both items' panels.
        if (icon) ExtendTools::AddListener(ExtendTools::RemoveAllListener(icon), [this, itemId] { OnClickedInfoBtn(itemId); });
    }
    CompleteCount = static_cast<int>(std::count(ticks.begin(), ticks.end(), true));
    // An order with no targets counts as complete, 0 being equal to 0.
    IsComplete = CompleteCount == targets;
    BtnInit(IsComplete);
    TipsInit();
}

void TaskItemMgr::ItemIconInit(engine::Image* image, int itemId, int targets) const {
    if (!image) return;
    // The icon may be a reused one, so a tween still running on it is stopped before its place and
    // scale are set.
    engine::Tweens::Kill(image->node());
    image->node()->SetLocalPosition({0, 0, 0});
    const MergeItemInfoExcelItem* row = strip_ && strip_->board() ? strip_->board()->Row(itemId) : nullptr;
    if (!row) engine::Log::Warning("TaskItemMgr: wanted item ", itemId, " has no merge item row");
    image->SetSprite(row ? row->Icon : std::string());
    image->SetNativeSize();
    // One target gets 90, two get 84, three or more 72; the clamp keeps the index inside the table
    // even for 0.
    const float box = kTargetBoxes[std::clamp(targets, 1, 3) - 1];
    image->node()->SetLocalScale(UtilTools::BackIconAutoSize(image->node()->size(), {box, box}));
    engine::Node* slot = image->node()->parent();
    RewardSlotRow::ShowLevel(slot ? slot->Find("level") : nullptr, row, box);
}

void TaskItemMgr::CheckTask(const Counts& counts) {
    if (IsDestory || !Info || !Content) return;
    const std::vector<bool> ticks = Ticks(counts);
    for (size_t i = 0; i < ticks.size() && i < static_cast<size_t>(Content->childCount()); ++i)
        NodeLookup::Show(Content->children()[i]->Find("tip"), ticks[i]);
    const int held = static_cast<int>(std::count(ticks.begin(), ticks.end(), true));
    const bool complete = held == static_cast<int>(ticks.size());
    // Leaves only if the card was complete and still is, so the cheer, the move to the front and
    // the scroll don't repeat on each check. An incomplete card goes on, so its count stays
    // current.
    if (complete && IsComplete) return;
    IsComplete = complete;
    CompleteCount = held;
    // Order matters: the idle loop is set first, then BtnInit may lay the cheer over it and
    // schedule the return to idle. The other way round the cheer would be cut off.
    StopPending();
    DelayAnimation();
    BtnInit(IsComplete);
}

void TaskItemMgr::BtnInit(bool flag) {
    NodeLookup::Show(Btn, flag);
    NodeLookup::Show(Guang, flag);
    if (!flag) return;
    ShowAnimation();
    // A completed card moves to the head of the row, and the view is scrolled along with it.
    node()->SetAsFirstSibling();
    if (strip_ && strip_->Content) strip_->MoveView(strip_->Content->localPosition().x - kScrollBack);
}

// --- badges, background and countdown

void TaskItemMgr::TipsInit() {
    UpdateGoldIcon();
    SetText(TipItem, "+" + std::to_string(Info ? Info->MissionStar : 0));
    // Without a strip or its hook no badge is shown.
    const auto& shown = strip_ ? strip_->hooks.shown : nullptr;
    for (const std::string& badge : EventBadges()) NodeLookup::Show(node()->Find(badge), shown && shown(badge));
    for (const char* mark : kDoubleMarks) NodeLookup::Show(node()->Find(mark), shown && shown(mark));
    const std::vector<std::string> laid = LaidBadges();
    // Has to follow the showing and hiding above: both the layout and RoomForRole go by which
    // badges are active.
    LayBadges(*node(), laid, kCardBadges);
    if (Role && !RoomForRole()) Role->node()->SetActive(false);
    if (TimeText) TimeText->node()->SetLocalPosition(kTimePlace);
    for (const auto& [badge, row] : ModuleBadges())
        if (row.text) SetText(node()->Find(badge), row.text(Info));
    const bool card = Info && Info->Card > 0;
    NodeLookup::Show(CardItem, card);
    // The rest is only for orders that also give a card item; CardItem is already hidden for the
    // others.
    if (!card) return;
    SetText(CardItem, "+1");
    if (!CardIcon) return;
    const MergeItemInfoExcelItem* row = strip_ && strip_->board() ? strip_->board()->Row(Info->Card) : nullptr;
    CardIcon->SetSprite(row ? row->Icon : std::string());
    UtilTools::SetAdaptIconSize(CardIcon, kCardIconBox);
}

// Spreads the active nodes among the names over the rows, each row centred on x 0. With 4 to a row
// and a step of 55, five badges stand at -82.5, -27.5, 27.5 and 82.5, and the fifth at 0 in the
// second row.
void TaskItemMgr::LayBadges(engine::Node& card, const std::vector<std::string>& names, const BadgeRows& rows) {
    std::vector<engine::Node*> running;
    for (const std::string& badge : names)
        if (engine::Node* n = card.Find(badge); n && n->activeSelf()) running.push_back(n);
    if (running.empty() || rows.ys.empty()) return;
    const size_t count = rows.ys.size();
    // Rounded up, so the rows given always suffice. On the card 14 badges make (14 + 2) / 3 = 5 to
    // a row, and the step shrinks to 165 / 4 = 41.25 so that they keep the width of four.
    const size_t perRow = std::max(rows.perRow, (running.size() + count - 1) / count);
    // Counts at least two to a row, so the span isn't zero when only one is asked for.
    const float span = rows.step * static_cast<float>(std::max<size_t>(rows.perRow, 2) - 1);  // first centre to last
    const float step = perRow > 1 ? std::min(rows.step, span / static_cast<float>(perRow - 1)) : 0;
    for (size_t i = 0; i < running.size(); ++i) {
        const size_t row = i / perRow;
        const size_t inRow = std::min(perRow, running.size() - row * perRow);
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2) * step;
        running[i]->SetLocalPosition({x, rows.ys[row], 0});
    }
}

void TaskItemMgr::UpdateGoldIcon() { IconBox::CoinOrBadge(TipItem ? TipItem->Find("icon") : nullptr, CoinsArePoints()); }

void TaskItemMgr::InterfaceInit() {
    if (!BottomBg) return;
    const int id = GetItemId();
    std::string sprite;
    // These id ranges have a fixed background, so 250000 gets task_icon_2; other ids take the
    // season's.
    if (id >= 300000 && id <= 399999) sprite = "icon/task_icon_3";
    else if (id >= 200000 && id <= 299999) sprite = "icon/task_icon_2";
    else if (id >= 600000 && id <= 699999) sprite = "icon/task_icon_4";
    if (!sprite.empty()) {
        BottomBg->SetSprite(sprite);
        BottomBg->SetNativeSize();
        return;
    }
    const std::string row = SeasonBackground();
    // No name for the row means the card keeps the background it has.
    if (!row.empty()) BottomBg->SetSprite(row);
}

std::string TaskItemMgr::SeasonBackground() {
    const auto& look = TaskMgr::InstalledHooks().cardLook;
    // Without a look hook the first row of the config is used.
    return InterfaceBackground(look ? look() : 0);
}

// The album chain's first card, once: the strip scrolls to it and the tutorial points at it.
void TaskItemMgr::GuideInit() {
    UserOperateData& flags = RecordOf(PlayerDataManager::playerData().OperateData);
    const int id = GetItemId();
    if (flags.card4 || !flags.card5 || id < 200000 || id > 300000 || !strip_) return;
    // Cleared before the waits, so another album card drawn in the meantime doesn't start the step
    // again.
    flags.card5 = false;
    ExtendTools::SetTimeOut(this, [this] {
        if (!strip_ || !strip_->Content) return;
        strip_->MoveView(strip_->Content->localPosition().x - kScrollBack);
        // Waits again after the scroll, because the step's position is measured from where the
        // card stands by then.
        ExtendTools::SetTimeOut(this, [this] {
            CanvasMgr* mgr = strip_ ? strip_->canvasMgr() : nullptr;
            if (!mgr) return;
            GuideItemConfigs& step = mgr->GuideData.List[kAlbumGuideStep];
            step.Size = kAlbumGuideSize;
            const engine::Vec3 at = strip_->EffectPosition(node());
            step.Position = {at.x, at.y};
            mgr->ShowGuidePanel(kAlbumGuideStep, step);
        }, kAlbumGuideStepDelay);
    }, kAlbumGuideScrollDelay);
}

// The order's id picks the clock: the limited order's own end from 600000 up, the season's end in
// the 300000s, a hook's end for event orders. Other orders show no countdown.
void TaskItemMgr::UpdateTime(int time) {
    if (!Info || !TimeText) return;
    const int id = Info->Id;
    engine::Node* text = TimeText->node();
    if (id >= 600000) {
        const int left = RecordOf(PlayerDataManager::playerData().TaskLimitedData).LimitedTime - time;
        text->SetActive(true);
        TimeText->SetText(UtilTools::TimeCountDown(left));
        // This order ends as its countdown reaches 0; the season's below ends only a second later,
        // once the rest is negative.
        if (left < 1 && strip_) strip_->TimeOutReduceHalloweenLimitedTask();
        return;
    }
    if (id >= 300000 && id <= 399999) {
        const OrderList::SeasonFields season = OrderList::Season(PlayerDataManager::playerData());
        const int end = season.end ? *season.end : 0;
        text->SetActive(true);
        TimeText->SetText(UtilTools::TimeCountDown(end - time));
        // The armed flag belongs to the season, not to the card: the first card to see the end
        // clears it and then has the orders removed, so the other cards don't repeat the removal.
        if (end - time < 0 && season.armed && *season.armed && strip_) {
            *season.armed = false;
            strip_->TimeOutReduceTask();
        }
        return;
    }
    if (id >= OrderList::kSeasonEnd && id < OrderList::kEventLimitedEnd) {
        // An event's limited order counts down to its own end while its event runs.
        const auto& limited = strip_ ? strip_->hooks.limitedEnd : nullptr;
        const std::optional<int> end = limited ? limited() : std::nullopt;
        if (end) TimeText->SetText(UtilTools::TimeCountDown(*end - time));
        text->SetActive(end.has_value());
        return;
    }
    text->SetActive(false);
}

// Shows the customer only while the card's x lies within the distance on either side of 0, ends
// included, and only if no badge needs the room.
void TaskItemMgr::SetRoleStatus(float distance) {
    if (!Role || !strip_) return;
    const float x = strip_->EffectPosition(node()).x;
    Role->node()->SetActive(x >= -distance && x <= distance && RoomForRole());
}

// The running events' badges fill the card's foot where the customer stands: with any of them
// shown the card keeps to its badges.
bool TaskItemMgr::RoomForRole() const {
    for (const std::string& badge : LaidBadges())
        if (const engine::Node* n = node()->Find(badge); n && n->activeSelf()) return false;
    return true;
}

// --- completion

void TaskItemMgr::OnClickedCompleteBtn() {
    if (IsDestory || !Info || !strip_) return;
    CheckerboardPanel::PlaySound("OrderComplete");
    CanvasMgr* mgr = strip_->canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    // An empty list lets the order be handed in at once; otherwise the player is asked first.
    const auto missing = strip_->IsUseKnapsack(Info->TargetIds);
    if (missing.empty()) {
        DoneInit();
        return;
    }
    // The card may be gone by the time the player answers, so the panel gets a handle and not a
    // bare pointer. DoneInit then checks everything afresh.
    const engine::Handle<TaskItemMgr> self = handle<TaskItemMgr>();
    UseKnapsackPanel::Show(mgr, [self] {
        if (TaskItemMgr* card = self.get()) card->DoneInit();
    }, missing);
}

void TaskItemMgr::DoneInit() {
    // Paid once: a card on its way out, or one whose items are no longer all held, hands nothing in.
    if (IsDestory || !Info || !strip_ || !strip_->board()) return;
    const Counts counts = CheckerboardTasks::GetCheckerboardAndKnapsackItemCount(*strip_->board());
    const std::vector<bool> ticks = Ticks(counts);
    if (std::find(ticks.begin(), ticks.end(), false) != ticks.end()) {
        engine::Log::Warning("TaskItemMgr: order ", Info->Id, " lost an item before it was handed in");
        // Brings ticks and button back in line with what is held now; the card stays and nothing
        // is paid.
        CheckTask(counts);
        return;
    }
    // Set before the payment, so a CheckTask that comes during CompleteTask passes this card over.
    IsDestory = true;
    NodeLookup::Show(Top, true);
    // Measured now, while the card still stands in its place; the coins fly later, from Destroy.
    const engine::Vec3 coinFrom = strip_->EffectPosition(TipItem ? TipItem->Find("icon") : nullptr);
    const engine::Node* shell = node()->Find("Shell");
    const engine::Node* coin = TipItem ? TipItem->Find("icon") : nullptr;
    strip_->CompleteTask(*Info, {strip_->EffectPosition(Content), shell ? shell->position() : node()->position(),
                                 node()->position(), coin ? coin->position() : node()->position()});
    DoneAnimation(coinFrom);
}

void TaskItemMgr::DoneAnimation(engine::Vec3 coinFrom) {
    const auto& shown = strip_->hooks.shown;
    // A module's hand-in step runs only if the card has its badge node and the strip says the
    // event is shown.
    for (const auto& [badge, row] : ModuleBadges())
        if (const engine::Node* n = node()->Find(badge); n && row.handedIn && shown && shown(badge)) row.handedIn(*strip_, *n, Info);
    if (Info && Info->Card > 0 && CardIcon && strip_->ChestIcon)
        strip_->OxygenAnimation(strip_->EffectPosition(CardIcon->node()), strip_->EffectPosition(strip_->ChestIcon->node()),
                                CardIcon->sprite(), 1);
    // What the order paid was counted with it; the badges' icons only show it reaching the cards.
    if (Info)
        for (const TaskStripHooks::BadgeFlight& flight : strip_->hooks.badgeFlights)
            if (flight.count) BadgeFlight(*strip_, node()->Find(flight.icon), flight.activity, flight.count(*Info));
    PointFlights();
    DestroyAnimation();
    // Starts the way out: Destroy after 0.4 s, the shrinking 0.7 s later, the pool 0.35 s after
    // that, 1.45 s in all. Each step schedules the next on the shared timer.
    Pending([this, coinFrom] { Destroy(coinFrom); }, kLeaveDelay);
}

void TaskItemMgr::BadgeFlight(TaskMgr& strip, const engine::Node* icon, int activity, int count, const std::string& sprite) {
    CheckerboardPanel* board = strip.board();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const BoardEventWidget* card = board ? board->eventHooks.FindWidget(activity) : nullptr;
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    // No flight for a count below 1, or when either end of it is missing. The payment doesn't
    // depend on it.
    if (count < 1 || !card || !card->iconPosition || !image || !mgr || !mgr->PrefabParent) return;
    // The start is in the strip's effect space; the event card's icon position is brought into the
    // prefab layer's space for the end. An empty sprite name means the badge's own picture flies.
    strip.OxygenAnimation(strip.EffectPosition(icon), mgr->PrefabParent->InverseTransformPoint(card->iconPosition()),
                          sprite.empty() ? image->sprite() : sprite, count);
}

// Paid with the order too: the coins fly from the coin badge to the strip's Peak button while the
// race takes them as points.
void TaskItemMgr::PointFlights() {
    if (!Info) return;
    const engine::Node* coin = TipItem ? TipItem->Find("icon") : nullptr;
    const engine::Node* peak = strip_->ContentSize ? strip_->ContentSize->Find("PeakBtn") : nullptr;
    if (coin && CoinsArePoints() && peak && peak->activeInHierarchy())
        strip_->OxygenAnimation(strip_->EffectPosition(coin), strip_->EffectPosition(peak), "icon/badge_icon", Info->MissionStar);
}

void TaskItemMgr::DestroyAnimation() {
    IsDestory = true;
    NodeLookup::Show(Top, true);
}

void TaskItemMgr::Destroy(engine::Vec3 coinFrom) {
    PlayRole("ui-2", false);
    // The gold flight below is the counterpart of PointFlights: while coins count as points they
    // have already flown to the race's button.
    const auto& fly = UtilTools::getInstance().rewardRoutes.IconBezier;
    // The coins were paid with the order; the flight only shows them.
    if (!CoinsArePoints() && fly && Info)
        fly(coinFrom, static_cast<int>(PieceType::Coin), Info->MissionStar, nullptr);
    Pending([this] { ScaleAnimation(); }, kShrinkDelay);
}

void TaskItemMgr::ScaleAnimation() {
    engine::Tweens::Scale(node(), 0, kShrinkSeconds).SetEase(engine::Ease::Linear);
    // Copied for the last step, which returns the card to the pool midway and so shouldn't go
    // through its members.
    TaskMgr* strip = strip_;
    engine::Node* card = node();
    Pending([strip, card] {
        CheckerboardPanel* board = strip ? strip->board() : nullptr;
        if (!board) return;
        // Stopped before the node is pooled, so the shrink can't act on the card's next use. At
        // 0.35 s the 0.3 s shrink should be over anyway.
        engine::Tweens::Kill(card);
        board->GiveToPool(ConfigMgr::TaskItemPool, card);
        strip->AddContentAddItem();
        // Comes after the card has left, so the row is fitted to the cards that remain, and the
        // task list is rebuilt from those too.
        strip->ContentSizeFitter();
        CheckerboardTasks::TaskListInit(*board, strip->Cards());
        board->IsTaskDisappear = false;
        strip->ResidentInit();
        if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->ShowInterstitialAd(nullptr);
    }, kReturnDelay);
}

// Takes the card off without pay or animation: the waiting step and the tweens go first, so
// neither acts on a pooled card.
void TaskItemMgr::ClearSelf() {
    IsDestory = true;
    StopPending();
    engine::Tweens::Kill(node());
    if (strip_ && strip_->board()) {
        strip_->board()->GiveToPool(ConfigMgr::TaskItemPool, node());
        strip_->ContentSizeFitter();
    }
}

// --- animations

void TaskItemMgr::CreateAnimation() {
    engine::Tweens::Kill(node());
    node()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(node(), 1, kPopSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        // Ends on exactly 1 before the card settles.
        node()->SetLocalScale({1, 1, 1});
        // Handed in while it popped up: its way out is pending and must not be replaced.
        if (!IsDestory) Pending([this] { DelayAnimation(); }, kSettleDelay);
    });
}

void TaskItemMgr::ShowAnimation() {
    // Stopping a pop halfway would leave the card small, so the full scale is set right after.
    engine::Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    PlayRole("ui-1", false);
    Pending([this] { DelayAnimation(); }, kSettleDelay);
}

// IsComplete is read when this runs, not when it was scheduled, so a delayed call shows the state
// of that moment.
void TaskItemMgr::DelayAnimation() { PlayRole(IsComplete ? "ui-4" : "ui-3", true); }

void TaskItemMgr::ButtonAnimation() {
    if (!Btn) return;
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(Btn, 1.1f, kButtonPulse).SetEase(engine::Ease::Linear));
    // Join runs the fade alongside the scaling: the dark cover goes clear as the button grows and
    // returns to 0.2 as it shrinks, one round taking 1.6 s.
    if (BtnBlack) seq.Join(engine::Tweens::ColorTo(BtnBlack, engine::Color{0, 0, 0, 0}, kButtonPulse).SetEase(engine::Ease::Linear));
    seq.Append(engine::Tweens::Scale(Btn, 1, kButtonPulse).SetEase(engine::Ease::Linear));
    if (BtnBlack)
        seq.Join(engine::Tweens::ColorTo(BtnBlack, engine::Color{0, 0, 0, 0.2f}, kButtonPulse).SetEase(engine::Ease::Linear));
    seq.SetLoops(-1);
}

void TaskItemMgr::OnClickedInfoBtn(int itemId) {
    CheckerboardPanel::PlaySound("ButtonClick");
    if (strip_ && strip_->board()) BoardPanels::ShowInfoPanel(*strip_->board(), itemId, 1);
}

void TaskItemMgr::Pending(std::function<void()> step, float delay) {
    StopPending();
    // On an inactive card the step is dropped, not put off, and the one that was waiting has
    // already been cancelled.
    if (!node()->activeInHierarchy()) return;
    ExtendTools::SetTimeOut(this, std::move(step), delay, kPending);
}

void TaskItemMgr::StopPending() { ExtendTools::UnsetTimeOut(this, kPending); }

}  // namespace game
