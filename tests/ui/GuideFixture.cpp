/*
 * Copies the shipped overlay, dialogue panel and steps into the test's assets, then runs the
 * manager's DataInit.
 */
#include "GuideFixture.h"

#include <filesystem>
#include <fstream>

#include "core/TableTextSource.h"

namespace ui_test {
namespace fs = std::filesystem;

void GuideFixture::SetUp() {
    PanelFixture::SetUp();
    fs::create_directories(assets_ / "configs");
    for (const char* shipped : {"panel/GuidePanel.json", "panel/DialoguePanel.json", "configs/GuideConfigs.json"})
        fs::copy_file(fs::path(MG_ASSET_DIR) / shipped, assets_ / shipped);
    mgr().DataInit();
}

void GuideFixture::AddLanguageRows(const std::string& rows) {
    std::ofstream(assets_ / "tables" / "LanguageExcelData.csv", std::ios::app) << rows;
    // A failed ASSERT only leaves this helper; the calling test goes on.
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(assets_.string())));
}

}  // namespace ui_test
