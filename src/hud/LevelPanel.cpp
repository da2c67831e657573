#include "hud/LevelPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ExtendTools.h"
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
constexpr RewardSlotRow::Spacing kSpacing{240, 190, -94};

// A fill that is not a number, or not a float at all, reads as an empty bar.
float FillOf(const std::any& data) {
    const float* value = std::any_cast<float>(&data);
    if (!value || std::isnan(*value)) {
        engine::Log::Warning("LevelPanel: no fill given; the bar shows empty");
        return 0;
    }
    return std::clamp(*value, 0.0f, 1.0f);
}

}  // namespace

void LevelPanel::AwakeInit() {
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", "LevelPanel");
    LevelText = NodeLookup::TextAt(root, "bg/LevelText", "LevelPanel");
    DescText = NodeLookup::TextAt(root, "bg/DescText", "LevelPanel");
    BtnText = NodeLookup::TextAt(root, "bg/Btn/text", "LevelPanel");
    ExpText = NodeLookup::TextAt(root, "bg/ExpText", "LevelPanel");
    Top = root.Find("bg/bar/Top");
    for (int i = 0; i < kSlots; ++i) ItemList.push_back(root.Find("bg/ItemList" + std::to_string(i)));
    ExtendTools::AddListener(root.Find("bg/Btn"), [this] { OnClickedCloseBtn(); });
    ExtendTools::AddListener(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
    if (const CanvasMgr* mgr = canvasMgr()) {
        if (TitleText) TitleText->SetText(mgr->LanguageText(kTitleRow));
        if (DescText) DescText->SetText(mgr->LanguageText(kDescRow));
        if (BtnText) BtnText->SetText(mgr->LanguageText(kBtnRow));
    }
}

void LevelPanel::Init(const std::any& data) {
    if (Top) Top->SetSize({FillOf(data) * kBarWidth, kBarHeight});
    const PlayerData& player = Player();
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    Info = tables ? tables->GameStageInfoExcelData.GetExcelItem(player.Level) : nullptr;
    if (LevelText) LevelText->SetText(std::to_string(player.Level));
    if (ExpText) ExpText->SetText(std::to_string(player.Exp) + "/" + (Info ? std::to_string(Info->Exp) : std::string("-")));
    ShowAni();
    ItemInit();
}

void LevelPanel::ItemInit() {
    const CanvasMgr* mgr = canvasMgr();
    RewardSlotRow::Lay(ItemList, Info ? Info->RewardId : std::vector<int>{}, kSpacing,
                       mgr ? mgr->GetGameDataMgr() : nullptr, [this](int itemId) { OnClickedItemBtn(itemId); });
}

void LevelPanel::OnClickedItemBtn(int itemId) const {
    if (CanvasMgr* mgr = canvasMgr()) InfoPanel::Show(*mgr, itemId, 1);
}

}  // namespace game
