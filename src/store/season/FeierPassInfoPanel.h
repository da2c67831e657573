#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace game {

// How the season pass works, in five lines.
class FeierPassInfoPanel : public BasePanel {
public:
    static constexpr const char* kName = "FeierPassInfoPanel";

    static const PartTable<FeierPassInfoPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
};

}  // namespace game
