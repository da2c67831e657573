/*
 * Fills a panel with the player's level, the experience bar and the reward icons of one stage row.
 * AwakeInit binds the nodes and writes the fixed captions; Init then takes the opening data and
 * looks up Info, which ItemInit reads, so the lookup has to come first. The bar's length comes
 * from the caller's fill, while the text beside it comes from player data and the stage table.
 */
#include "hud/LevelPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"
#include "ui/NodeLookup.h"
#include "ui/RewardSlotRow.h"

namespace game {
namespace {

constexpr int kTitleRow = 9;
constexpr int kDescRow = 10;
constexpr int kBtnRow = 11;
constexpr int kSlots = 3;

std::string SlotPath(int slot) { return "bg/ItemList" + std::to_string(slot); }
constexpr RewardSlotRow::Spacing kSpacing{240, 190, -94};

// A fill that is not a number, or not a float at all, reads as an empty bar.
float FillOf(const std::any& data) {
    // The pointer form of any_cast yields null instead of throwing, and it matches the exact type:
    // an int or a double is refused, not converted.
    const float* value = std::any_cast<float>(&data);
    // NaN is caught before the clamp, whose comparisons would all be false and let it through into
    // the node's size.
    if (!value || std::isnan(*value)) {
        engine::Log::Warning("LevelPanel: no fill given; the bar shows empty");
        return 0;
    }
    return std::clamp(*value, 0.0f, 1.0f);
}

}  // namespace

const PartTable<LevelPanel>& LevelPanel::Parts() {
    static_assert(kSlots == 3, "the table lists three reward slots");
    static const PartTable<LevelPanel> table("LevelPanel", {
        ComponentPart<engine::Text>("bg/TitleText", &LevelPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/LevelText", &LevelPanel::LevelText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &LevelPanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Btn/text", &LevelPanel::BtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/ExpText", &LevelPanel::ExpText, PartKind::Text),
        NodePart("bg/bar/Top", &LevelPanel::Top),
        ButtonPart<LevelPanel>("bg/Btn", &LevelPanel::OnClickedCloseBtn),
        ButtonPart<LevelPanel>("bg/CloseBtn", &LevelPanel::OnClickedCloseBtn),
        PathPart<LevelPanel>(SlotPath(0), PartKind::Button),
        PathPart<LevelPanel>(SlotPath(1), PartKind::Button),
        PathPart<LevelPanel>(SlotPath(2), PartKind::Button),
    });
    return table;
}

void LevelPanel::AwakeInit() {
    const engine::Node& root = *node();
    Parts().Bind(*this, root);
    // The index in ItemList is the slot number. The list is appended to, so a second run would
    // double it.
    for (int i = 0; i < kSlots; ++i) ItemList.push_back(root.Find(SlotPath(i)));
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(DescText, mgr->LanguageText(kDescRow));
        NodeLookup::Write(BtnText, mgr->LanguageText(kBtnRow));
    }
}

void LevelPanel::Init(const std::any& data) {
    // The fill scales the width alone: 0.25 gives a bar 90 by 30.
    if (Top) Top->SetSize({FillOf(data) * kBarWidth, kBarHeight});
    const PlayerData& player = Player();
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    // Info stays null without a canvas manager or its tables. The experience text then ends in
    // "/-" and ItemInit lays an empty reward list.
    Info = tables ? tables->GameStageInfoExcelData.GetExcelItem(player.Level) : nullptr;
    if (LevelText) LevelText->SetText(std::to_string(player.Level));
    if (ExpText) ExpText->SetText(std::to_string(player.Exp) + "/" + (Info ? std::to_string(Info->Exp) : std::string("-")));
    ShowAni();
    ItemInit();
}

void LevelPanel::ItemInit() {
    const CanvasMgr* mgr = canvasMgr();
    // The click handler captures this, so it must not be called after the panel is destroyed.
    RewardSlotRow::Lay(ItemList, Info ? Info->RewardId : std::vector<int>{}, kSpacing,
                       mgr ? mgr->GetGameDataMgr() : nullptr, [this](int itemId) { OnClickedItemBtn(itemId); });
}

void LevelPanel::OnClickedItemBtn(int itemId) const {
    if (CanvasMgr* mgr = canvasMgr()) InfoPanel::Show(*mgr, itemId, 1);
}

}  // namespace game
