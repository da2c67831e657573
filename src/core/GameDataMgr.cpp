/*
 * Fills the tables from one text provider and resolves language rows to text, with a missing row
 * giving an empty string.
 */
#include "core/GameDataMgr.h"

namespace game {

// The &= operator does not short-circuit, so each table is tried even after a failure: if the
// second fails, the eight after it are still loaded and the result is false.
bool GameDataMgr::Load(const TextProvider& provider) {
    bool ok = MergeItemInfoExcelData.Load("MergeItemInfoExcelData", provider);
    ok &= GameStageInfoExcelData.Load("GameStageInfoExcelData", provider);
    ok &= TaskItemInfoExcelData.Load("TaskItemInfoExcelData", provider);
    ok &= LanguageExcelData.Load("LanguageExcelData", provider);
    ok &= MissionInfoExcelData.Load("MissionInfoExcelData", provider);
    ok &= PKTaskItemInfoExcelData.Load("PKTaskItemInfoExcelData", provider);
    ok &= AliceTaskItemInfoExcelData.Load("AliceTaskItemInfoExcelData", provider);
    ok &= WizardTaskItemInfoExcelData.Load("WizardTaskItemInfoExcelData", provider);
    ok &= EasterTaskItemInfoExcelData.Load("EasterTaskItemInfoExcelData", provider);
    ok &= LoongGameConfigsExcelData.Load("LoongGameConfigsExcelData", provider);
    return ok;
}

// The source is asked on every call, so a language change shows in the next text.
std::string GameDataMgr::BackLanuageText(int itemId) const {
    return BackLanuageText(itemId, languageSource_ ? languageSource_() : 0);
}

std::string GameDataMgr::BackLanuageText(int itemId, int languageType) const {
    const LanguageExcelItem* item = GetLanuageItem(itemId);
    return item != nullptr ? item->Text(languageType) : std::string();
}

}  // namespace game
