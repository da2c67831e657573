/*
 * Asks a yes-or-no question over a list of items and runs the caller's callback on yes. Show opens
 * the panel, whose Init stores the callback in Call and hides the item places; DataInit then fills
 * the places the list needs. Both buttons empty Call, so one opening runs it at most once.
 */
#include "board/UseKnapsackPanel.h"

#include <algorithm>

#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

template <class T>
T* At(engine::Node& root, const std::string& path) {
    return NodeLookup::At<T>(root, path, "UseKnapsackPanel");
}

}  // namespace

void UseKnapsackPanel::Show(CanvasMgr* mgr, std::function<void()> call, const std::vector<std::pair<int, int>>& list) {
    // Init's data must hold exactly a std::function<void()>, because the any_cast there matches
    // the exact type; a bare lambda would leave Call empty.
    BasePanel* panel = mgr ? mgr->ShowPanel(kName, [call](BasePanel* p) { p->Init(call); }) : nullptr;
    auto* self = dynamic_cast<UseKnapsackPanel*>(panel);
    if (!self) {
        engine::Log::Warning("UseKnapsackPanel: cannot ask; the order takes its items from the backpack");
        if (call) call();
        return;
    }
    // Must follow Init, which switches off the places that DataInit switches on.
    self->DataInit(list);
}

void UseKnapsackPanel::BindFields() {
    engine::Node& root = *node();
    TitleText = At<engine::Text>(root, "bg/TitleText");
    DescText = At<engine::Text>(root, "bg/DescText");
    GreenBtnText = At<engine::Text>(root, "bg/GreenBtn/GreenBtnText");
    RedBtnText = At<engine::Text>(root, "bg/RedBtn/RedBtnText");
    Item.clear();
    // Places must be numbered from Item0 without a gap, as the first missing one ends the search.
    // A node without an Image still takes its position in the list, so the loops over Item test
    // for null.
    for (int i = 0;; ++i) {
        engine::Node* n = root.Find("bg/Item/Item" + std::to_string(i));
        if (!n) break;
        Item.push_back(n->GetComponent<engine::Image>());
    }
    ExtendTools::AddListener(root.Find("bg/GreenBtn"), [this] { OnClickedGreenBtn(); });
    ExtendTools::AddListener(root.Find("bg/RedBtn"), [this] { OnClickedRedBtn(); });
}

void UseKnapsackPanel::AwakeInit() {
    BindFields();
    SetLanuageText();
}

void UseKnapsackPanel::SetLanuageText() {
    const CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    const std::pair<engine::Text*, int> rows[] = {
        {TitleText, kTitleRow}, {DescText, kDescRow}, {GreenBtnText, kGreenRow}, {RedBtnText, kRedRow}};
    for (const auto& [text, row] : rows)
        if (text) text->SetText(mgr->LanguageText(row));
}

void UseKnapsackPanel::Init(const std::any& data) {
    ShowAni();
    for (engine::Image* image : Item)
        if (image) image->node()->SetActive(false);
    const auto* call = std::any_cast<std::function<void()>>(&data);
    if (!call) engine::Log::Warning("UseKnapsackPanel: opened without an order to hand in");
    Call = call ? *call : nullptr;
}

void UseKnapsackPanel::DataInit(const std::vector<std::pair<int, int>>& list) {
    // More items than places: the first ones show, laid out as the places they fill.
    if (list.size() > Item.size())
        engine::Log::Warning("UseKnapsackPanel: ", list.size(), " items to show and only ", Item.size(), " places");
    const size_t k = std::min(list.size(), Item.size());
    // Spreads the places around x = 0: one at 0, two at -100 and 100, three at -170, 0 and 170.
    float x = k == 3 ? -170.0f : k == 1 ? 0.0f : -100.0f;
    const float step = k == 3 ? 170.0f : k == 1 ? 0.0f : 200.0f;
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    for (size_t i = 0; i < k; ++i) {
        engine::Image* image = Item[i];
        if (!image) continue;
        const MergeItemInfoExcelItem* row = tables ? tables->MergeItemInfoExcelData.GetExcelItem(list[i].first) : nullptr;
        image->node()->SetActive(true);
        image->SetSprite(row ? row->Icon : std::string());
        image->SetNativeSize();
        image->node()->SetLocalPosition({x, kItemY, 0});
        x += step;
    }
}

void UseKnapsackPanel::OnClickedGreenBtn() {
    // Taken before running, so a second tap while the panel closes hands nothing in twice.
    std::function<void()> call = std::move(Call);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    Call = nullptr;
    HideAni([this, call] {
        // Deactivated before the callback, so a callback that opens this panel again is not
        // undone.
        node()->SetActive(false);
        if (call) call();
    });
}

void UseKnapsackPanel::OnClickedRedBtn() {
    // Dropped before closing, so no callback is left for a later green tap.
    Call = nullptr;
    OnClickedCloseBtn();
}

}  // namespace game
