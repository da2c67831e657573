#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/AliceTaskItemInfoExcelItem.h"
#include "core/EasterTaskItemInfoExcelItem.h"
#include "core/ExcelDataBase.h"
#include "core/GameStageInfoExcelItem.h"
#include "core/LanguageExcelItem.h"
#include "core/LoongGameConfigsExcelItem.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PKTaskItemInfoExcelItem.h"
#include "core/TableTextSource.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/WizardTaskItemInfoExcelItem.h"

namespace game {

// The game's shipped tables, and the lookup that turns a language row into the player's text.
class GameDataMgr {
public:
    ExcelDataBase<MergeItemInfoExcelItem> MergeItemInfoExcelData;
    ExcelDataBase<GameStageInfoExcelItem> GameStageInfoExcelData;
    ExcelDataBase<TaskItemInfoExcelItem> TaskItemInfoExcelData;
    ExcelDataBase<LanguageExcelItem> LanguageExcelData;
    ExcelDataBase<MissionInfoExcelItem> MissionInfoExcelData;
    ExcelDataBase<PKTaskItemInfoExcelItem> PKTaskItemInfoExcelData;
    ExcelDataBase<AliceTaskItemInfoExcelItem> AliceTaskItemInfoExcelData;
    ExcelDataBase<WizardTaskItemInfoExcelItem> WizardTaskItemInfoExcelData;
    ExcelDataBase<EasterTaskItemInfoExcelItem> EasterTaskItemInfoExcelData;
    ExcelDataBase<LoongGameConfigsExcelItem> LoongGameConfigsExcelData;

    // Loads every table from "tables/<TableName>.csv"; false when any could not be read.
    bool Load(const TextProvider& provider);

    // Start-up calls it; the tables are already in place by then.
    void Init() {}

    // Where the player's LanguageType comes from; without a source every text reads English.
    void SetLanguageSource(std::function<int()> source) { languageSource_ = std::move(source); }

    const LanguageExcelItem* GetLanuageItem(int itemId) const { return LanguageExcelData.GetExcelItem(itemId); }

    // The row's text in the player's language at this call; a missing row reads as empty.
    std::string BackLanuageText(int itemId) const;
    std::string BackLanuageText(int itemId, int languageType) const;

private:
    std::function<int()> languageSource_;
};

}  // namespace game
