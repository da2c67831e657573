#pragma once

#include <string>

#include "engine/Node.h"

namespace game {

class CanvasMgr;
struct MergeItemInfoExcelItem;

// Look-ups the board's small panels share: language rows and merge item rows through the
// panel manager, and icons by path.
class PanelParts {
public:
    static std::string Text(const CanvasMgr* mgr, int row);
    static const MergeItemInfoExcelItem* Row(const CanvasMgr* mgr, int itemId);
    static const MergeItemInfoExcelItem* Row(const CanvasMgr* mgr, int mergeType, int level);
    static void SetIcon(engine::Node* root, const char* path, const std::string& sprite);
};

}  // namespace game
