#pragma once

#include <any>

#include "ui/BasePanel.h"

namespace game {

struct DigRow;

// The dig event's rules in five texts, reached from the board's help button.
class DigHelpPanel : public BasePanel {
public:
    explicit DigHelpPanel(const DigRow& row) : row_(&row) {}

    void AwakeInit() override;

private:
    const DigRow* row_;
};

}  // namespace game
