/*
 * Reaches the language and merge item tables through the panel manager, with an empty string or
 * null when the manager or its tables are absent.
 */
#include "ui/PanelParts.h"

#include "core/GameDataMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

std::string PanelParts::Text(const CanvasMgr* mgr, int row) { return mgr ? mgr->LanguageText(row) : std::string(); }

const MergeItemInfoExcelItem* PanelParts::Row(const CanvasMgr* mgr, int itemId) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    return tables ? tables->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
}

// Linear scan in which the first row matching both type and level wins. The pointer refers into
// the table itself, so it lasts only while those items stay in place.
const MergeItemInfoExcelItem* PanelParts::Row(const CanvasMgr* mgr, int mergeType, int level) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    if (!tables) return nullptr;
    for (const MergeItemInfoExcelItem& row : tables->MergeItemInfoExcelData.items)
        if (row.MergeType == mergeType && row.Level == level) return &row;
    return nullptr;
}

void PanelParts::SetIcon(engine::Node* root, const char* path, const std::string& sprite) {
    NodeLookup::SetIcon(root ? root->Find(path) : nullptr, sprite);
}

}  // namespace game
