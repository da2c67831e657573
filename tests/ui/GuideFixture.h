#pragma once

#include <string>

#include "PanelFixture.h"

namespace ui_test {

// The panel fixture with the shipped tutorial overlay, dialogue panel and tutorial steps, and
// the panel manager's canvas measured, as its start-up leaves it.
class GuideFixture : public PanelFixture {
protected:
    void SetUp() override;
    // Adds language rows to the test's copy of the table and reads the tables again.
    void AddLanguageRows(const std::string& rows);
};

}  // namespace ui_test
