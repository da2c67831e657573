#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace game {

class CanvasMgr;
struct MergeItemInfoExcelItem;

// Look-ups the board's small panels share: children by path, buttons, language rows and
// merge item rows through the panel manager.
class PanelParts {
public:
    template <class T>
    static T* Get(engine::Node* root, const char* path) {
        engine::Node* n = root ? root->Find(path) : nullptr;
        return n ? n->GetComponent<T>() : nullptr;
    }
    static void OnClick(engine::Node* root, const char* path, std::function<void()> call);
    static std::string Text(const CanvasMgr* mgr, int row);
    static const MergeItemInfoExcelItem* Row(const CanvasMgr* mgr, int itemId);
    static const MergeItemInfoExcelItem* Row(const CanvasMgr* mgr, int mergeType, int level);
    static void SetIcon(engine::Node* root, const char* path, const std::string& sprite);
};

}  // namespace game
