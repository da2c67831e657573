/*
 * Shows the price of the next backpack slot and runs the caller's purchase step on the buy button.
 * Init takes that step as its data and works out the price; either button then drops the step, so
 * one opening buys at most once.
 */
#include "board/BuyKnapsackPanel.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

const PartTable<BuyKnapsackPanel>& BuyKnapsackPanel::Parts() {
    using P = BuyKnapsackPanel;
    static const PartTable<P> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/BuyBtn/BtnText", &P::BtnText, PartKind::Text),
        ButtonPart<P>("bg/BuyBtn", &P::OnClickedBuyBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

int BuyKnapsackPanel::BackDiamond() {
    const KnapsackData& backpack = RecordOf(PlayerDataManager::playerData().KnapsackData);
    const long long c = static_cast<long long>(backpack.Count) - backpack.Additional;
    // The price is 50 at c = 5 and 6, 55 at 7 and 65 at 8. The product holds two neighbouring
    // numbers, (c - 5) and (c - 6), so halving it leaves no remainder.
    return static_cast<int>((5 * c - 25) * (c - 6) / 2 + 50);
}

void BuyKnapsackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
}

void BuyKnapsackPanel::Init(const std::any& data) {
    ShowAni();
    // The data must be exactly a std::function<void()>; a bare lambda does not match and leaves
    // the button without a step.
    const auto* call = std::any_cast<std::function<void()>>(&data);
    Call = call ? *call : nullptr;
    Count = BackDiamond();
    const std::string price = std::to_string(Count);
    NodeLookup::Write(DescText, ExtendTools::ReplaceAll(PanelParts::Text(canvasMgr(), kDescRow), "|A|", price));
    NodeLookup::Write(BtnText, price);
}

void BuyKnapsackPanel::OnClickedBuyBtn() {
    std::function<void()> call = std::move(Call);
    // A moved-from std::function has no promised state, so it is emptied explicitly.
    Call = nullptr;
    if (call) call();
    HideAni([this] { node()->SetActive(false); });
}

void BuyKnapsackPanel::OnClickedCloseBtn() {
    Call = nullptr;
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
