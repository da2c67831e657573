#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace game {

// How the wish works, in four lines.
class IllustratedWishHelpPanel : public BasePanel {
public:
    static const PartTable<IllustratedWishHelpPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
};

}  // namespace game
