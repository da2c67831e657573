#include "board/ChestContents.h"

#include "engine/Log.h"

namespace game {

size_t ChestContents::DropUnknown(std::vector<int>& chest, const std::function<bool(int)>& hasRow) {
    return std::erase_if(chest, [&hasRow](int id) {
        if (hasRow(id)) return false;
        engine::Log::Error("TaskMgr: chest item ", id, " has no merge item row; it is dropped from the chest");
        return true;
    });
}

}  // namespace game
