/*
 * Binds the type names used in panel assets to the classes they create. Register is the entry
 * point: names given to RegisterPanel also have their asset entry read by ReadBase, while those
 * given to RegisterComponent ignore the rest of the entry.
 */
#include "ui/PanelRegistry.h"

#include <stdexcept>

#include "engine/Json.h"
#include "ui/ActivityRewardPanel.h"
#include "ui/BasePanel.h"
#include "ui/BoxInfo.h"
#include "ui/DialoguePanel.h"
#include "ui/GetPiecePanel.h"
#include "ui/GuidePanel.h"
#include "ui/InfoPanel.h"
#include "ui/PhotoPanel.h"
#include "ui/ToolInfo.h"
#include "ui/UIButtonAnimation.h"
#include "ui/UpdatePanel.h"

namespace game {

// An entry without InitScale keeps the panel's own default.
void PanelRegistry::ReadBase(BasePanel& panel, const nlohmann::json& entry) {
    const auto it = entry.find("InitScale");
    if (it == entry.end()) return;
    // Read into a local first, so a malformed value throws before the panel's scale is touched.
    engine::Vec3 scale;
    if (!engine::Json::ReadTree(*it, scale).Clean()) throw std::runtime_error("InitScale needs three numbers");
    panel.InitScale = scale;
}

void PanelRegistry::Register() {
    // These strings must match the type values in the assets.
    RegisterPanel<BasePanel>("BasePanel");
    RegisterPanel<UpdatePanel>("UpdatePanel");
    RegisterPanel<GetPiecePanel>(GetPiecePanel::kName);
    RegisterPanel<InfoPanel>(InfoPanel::kName);
    RegisterPanel<PhotoPanel>(PhotoPanel::kName);
    RegisterPanel<ActivityRewardPanel>(ActivityRewardPanel::kName);
    RegisterComponent<ToolInfo>("ToolInfo");
    RegisterComponent<BoxInfo>("BoxInfo");
    RegisterComponent<UIButtonAnimation>("UIButtonAnimation");
    RegisterPanel<DialoguePanel>("DialoguePanel");
    // The overlay is no BasePanel: the manager keeps it apart from its panel cache.
    RegisterComponent<GuidePanel>("GuidePanel");
}

}  // namespace game
