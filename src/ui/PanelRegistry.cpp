#include "ui/PanelRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "board/BoardGuide.h"
#include "board/BoostPanel.h"
#include "board/BoxInfo.h"
#include "board/BubblePanel.h"
#include "board/CheckerboardInfoBar.h"
#include "board/CheckerboardPanel.h"
#include "board/DecomposePanel.h"
#include "board/PickBoxPanel.h"
#include "board/Piece.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "board/UseKnapsackPanel.h"
#include "board/ToolInfo.h"
#include "ui/BasePanel.h"
#include "ui/GetPiecePanel.h"
#include "ui/EvaluatePanel.h"
#include "ui/LevelPanel.h"
#include "ui/DialoguePanel.h"
#include "ui/GuidePanel.h"
#include "ui/InfoPanel.h"
#include "ui/UIButtonAnimation.h"
#include "ui/UpdatePanel.h"
#include "ui/UpgradePanel.h"

namespace game {

void PanelRegistry::ReadBase(BasePanel& panel, const nlohmann::json& entry) {
    const auto it = entry.find("InitScale");
    if (it == entry.end()) return;
    const bool ok = it->is_array() && it->size() == 3 &&
                    std::all_of(it->begin(), it->end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!ok) throw std::runtime_error("InitScale needs three numbers");
    panel.InitScale = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

void PanelRegistry::Register() {
    RegisterPanel<BasePanel>("BasePanel");
    RegisterPanel<UpdatePanel>("UpdatePanel");
    RegisterPanel<GetPiecePanel>(GetPiecePanel::kName);
    RegisterPanel<CheckerboardPanel>("CheckerboardPanel");
    engine::ComponentRegistry::Register("CheckerboardInfoBar", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<CheckerboardInfoBar>();
    });
    RegisterPanel<DecomposePanel>("DecomposePanel");
    RegisterPanel<PickBoxPanel>("PickBoxPanel");
    RegisterPanel<BubblePanel>("BubblePanel");
    RegisterPanel<BoostPanel>("BoostPanel");
    engine::ComponentRegistry::Register("BoardGuide", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<BoardGuide>();
    });
    RegisterPanel<InfoPanel>(InfoPanel::kName);
    engine::ComponentRegistry::Register("ToolInfo", [](engine::Node& node, const nlohmann::json&) { node.AddComponent<ToolInfo>(); });
    engine::ComponentRegistry::Register("BoxInfo", [](engine::Node& node, const nlohmann::json&) { node.AddComponent<BoxInfo>(); });
    engine::ComponentRegistry::Register("UIButtonAnimation", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<UIButtonAnimation>();
    });
    engine::ComponentRegistry::Register("Piece", [](engine::Node& node, const nlohmann::json&) { node.AddComponent<Piece>(); });
    engine::ComponentRegistry::Register("TaskMgr", [](engine::Node& node, const nlohmann::json&) { node.AddComponent<TaskMgr>(); });
    engine::ComponentRegistry::Register("TaskItemMgr", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<TaskItemMgr>();
    });
    RegisterPanel<UseKnapsackPanel>(UseKnapsackPanel::kName);
    RegisterPanel<UpgradePanel>("UpgradePanel");
    RegisterPanel<EvaluatePanel>("EvaluatePanel");
    RegisterPanel<LevelPanel>("LevelPanel");
    RegisterPanel<DialoguePanel>("DialoguePanel");
    // The overlay is no BasePanel: the manager keeps it apart from its panel cache.
    engine::ComponentRegistry::Register("GuidePanel", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<GuidePanel>();
    });
}

}  // namespace game
