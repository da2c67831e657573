#include "ui/PanelRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "ui/BasePanel.h"
#include "ui/UpdatePanel.h"

namespace game {
namespace {

// The only field a panel asset sets on the base class: the scale "bg" opens to.
void ReadBase(BasePanel& panel, const nlohmann::json& entry) {
    const auto it = entry.find("InitScale");
    if (it == entry.end()) return;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
        throw std::runtime_error("InitScale needs three numbers");
    panel.InitScale = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

template <class T>
void RegisterPanel(const char* type) {
    engine::ComponentRegistry::Register(type, [](engine::Node& node, const nlohmann::json& entry) {
        ReadBase(*node.AddComponent<T>(), entry);
    });
}

}  // namespace

void PanelRegistry::Register() {
    RegisterPanel<BasePanel>("BasePanel");
    RegisterPanel<UpdatePanel>("UpdatePanel");
}

}  // namespace game
