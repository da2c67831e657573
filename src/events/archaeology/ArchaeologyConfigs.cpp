/*
 * Finds dig rows and cells by the numbers they carry, not by their position in the vectors.
 */
#include "events/archaeology/ArchaeologyConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const ArchaeologyItemConfigs* ArchaeologyConfigs::Row(int index) const {
    for (const ArchaeologyItemConfigs& row : Items)
        if (row.Index == index) return &row;
    return nullptr;
}

const ArchaeologyItemChildConfigs* ArchaeologyConfigs::Cell(int index, int column) const {
    const ArchaeologyItemConfigs* row = Row(index);
    if (!row) return nullptr;
    for (const ArchaeologyItemChildConfigs& cell : row->List)
        if (cell.Count == column) return &cell;
    return nullptr;
}

const ArchaeologyConfigs& ArchaeologyConfigs::Shipped() {
    // The first call loads the asset and later calls return the same object, so pointers from Row
    // and Cell stay usable.
    static const ArchaeologyConfigs configs = LoadConfigAsset<ArchaeologyConfigs>(kAsset);
    return configs;
}

}  // namespace game
