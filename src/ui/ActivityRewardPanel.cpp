/*
 * Shows a list of rewards and pays them out when the panel closes. AwakeInit binds the widgets and
 * sets the texts; Init then takes the reward list, merges equal items and fills one row per merged
 * entry. Closing grants each entry from its row's position, runs the optional Paid callback and
 * saves the player data if there was anything to settle. The merged List links these stages: rows
 * and payouts use the same indices.
 */
#include "ui/ActivityRewardPanel.h"

#include <algorithm>
#include <utility>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

const engine::Vec2 kIconBox{128, 128};

}  // namespace

const PartTable<ActivityRewardPanel>& ActivityRewardPanel::Parts() {
    using P = ActivityRewardPanel;
    using engine::Text;
    // Built once and shared by all instances. The paths are relative to the panel's node and must
    // match the prefab's hierarchy.
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ComponentPart<Text>("bg/CloseBtn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Content", &P::Content),
                NodePart("bg/Item", &P::Item), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void ActivityRewardPanel::AwakeInit() {
    // Binding comes first because SetLanguageInit writes only to text fields that are already set.
    Parts().Bind(*this, *node());
    SetLanguageInit();
}

void ActivityRewardPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    if (TitleText) TitleText->SetText(PanelParts::Text(mgr, kTitleRow));
    if (DescText) DescText->SetText(PanelParts::Text(mgr, kDescRow));
    if (BtnText) BtnText->SetText(PanelParts::Text(mgr, kBtnRow));
}

void ActivityRewardPanel::Init(const std::any& data) {
    // Drops a callback left from an earlier opening. A caller therefore has to set Paid after
    // Init, or it is lost.
    Paid = nullptr;
    const auto* list = std::any_cast<std::vector<CommodityItem>>(&data);
    if (!list) engine::Log::Warning("ActivityRewardPanel: opened without a reward list; nothing to collect");
    ShowAni();
    ListInit(list ? *list : std::vector<CommodityItem>{});
    ContentInit();
}

// Entries are equal when both Type and ItemId match, and the first occurrence fixes the order.
// Counts 2 and 3 of one item become a single entry of 5, while the same ItemId under another Type
// stays separate.
std::vector<CommodityItem> ActivityRewardPanel::Merge(const std::vector<CommodityItem>& list) {
    std::vector<CommodityItem> merged;
    for (const CommodityItem& entry : list) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&entry](const CommodityItem& m) {
            return m.Type == entry.Type && m.ItemId == entry.ItemId;
        });
        if (same != merged.end()) same->Count += entry.Count;
        else merged.push_back({entry.Type, entry.ItemId, entry.Count});
    }
    return merged;
}

void ActivityRewardPanel::ListInit(const std::vector<CommodityItem>& list) { List = Merge(list); }

void ActivityRewardPanel::ContentInit() {
    // The loop indexes List by row, so it relies on getting no more rows than the count passed
    // here.
    const std::vector<engine::Node*> rows = TemplateRows::Match(Content, Item, static_cast<int>(List.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node* iconNode = rows[i]->Find("icon");
        if (auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr) {
            UtilTools::getInstance().SetSprite(icon, List[i]);
            UtilTools::SetAdaptIconSize(icon, kIconBox);
        }
        engine::Node* text = rows[i]->Find("text");
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, List[i], "");
    }
}

// Pays, records the claim and saves in one step; the list is emptied, so a second tap during
// the closing animation pays nothing.
void ActivityRewardPanel::ClosePanel() {
    for (size_t i = 0; i < List.size(); ++i) {
        const int index = static_cast<int>(i);
        const engine::Node* row = Content && index < Content->childCount() ? Content->GetChild(index) : nullptr;
        // Converts the row's position into the panel's local space; without a row the reward
        // starts from zero.
        const engine::Vec3 from = row ? node()->InverseTransformPoint(row->position()) : engine::Vec3{};
        UtilTools::getInstance().GetRewardCurrency(from, List[i], 0);
    }
    // Taken before the list and callback are cleared, as both are empty afterwards and the save
    // would be skipped.
    const bool paidNow = !List.empty() || Paid;
    List.clear();
    // Paid is emptied before it is called, so closing again, even from inside the callback, cannot
    // run it twice. The save follows so that it includes what the callback changed.
    if (Paid) std::exchange(Paid, nullptr)();
    if (paidNow) PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
}

void ActivityRewardPanel::OnClickedCloseBtn() {
    // Pays before the base class handles the close, while the rows are still there to give start
    // positions.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
