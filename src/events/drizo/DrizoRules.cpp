/*
 * Computes the grid's geometry, pairing and drop timing from plain data, without touching nodes.
 * Candidates inverts GetPosition to find the cells around a point, Pairs filters them by overlap,
 * and Partner takes the largest overlap that is live and of the same type. ReadLevel turns level
 * text into a list of kCells entries whatever the input.
 */
#include "events/drizo/DrizoRules.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/ConfigMgr.h"
#include "engine/Log.h"

namespace game {

// Cells run left to right, then down, with cell 0 at (-320, 133). Cell 13 is column 4, row 1, so
// it lies at (0, 53).
engine::Vec3 DrizoRules::GetPosition(int cell) {
    const int column = cell % kColumns, row = cell / kColumns;
    return {static_cast<float>(column) * kSpacing - 320, 133 - static_cast<float>(row) * kSpacing, 0};
}

bool DrizoRules::Pairs(float d, float e) { return d * e >= static_cast<float>(ConfigMgr::DrizoPieceMergeArea); }

std::vector<PieceExchangeData> DrizoRules::Candidates(engine::Vec3 p, int ownCell) {
    const float cx = (p.x + 320) / kSpacing, ry = (133 - p.y) / kSpacing;
    // Rounding both ways gives the cells around the point, each under 80 units off per axis, so d
    // and e stay above 20. On an exact column or row both roundings agree and a cell may be listed
    // twice, which doesn't change Partner's answer.
    const int columns[] = {static_cast<int>(std::floor(cx)), static_cast<int>(std::ceil(cx))};
    const int rows[] = {static_cast<int>(std::floor(ry)), static_cast<int>(std::ceil(ry))};
    std::vector<PieceExchangeData> out;
    for (const int c : columns) {
        for (const int r : rows) {
            if (c < 0 || c >= kColumns || r < 0 || r >= kRows) continue;
            const int cell = c + kColumns * r;
            const engine::Vec3 q = GetPosition(cell);
            // A tile of cell 0 dropped at (-280, 133) is 40 from cell 1: d = 60, e = 100, area
            // 6000.
            const float d = kTile - std::fabs(q.x - p.x), e = kTile - std::fabs(q.y - p.y);
            if (!Pairs(d, e) || cell == ownCell) continue;
            PieceExchangeData data;
            data.index = cell;
            data.x = d;
            data.y = e;
            data.area = d * e;
            out.push_back(data);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const PieceExchangeData& a, const PieceExchangeData& b) { return a.area > b.area; });
    return out;
}

int DrizoRules::Partner(const DrizoGrid& grid, int ownCell, engine::Vec3 p) {
    if (ownCell < 0 || ownCell >= kCells || grid.removed[static_cast<size_t>(ownCell)]) return -1;
    const int type = grid.types[static_cast<size_t>(ownCell)];
    if (type == 0) return -1;
    // A larger overlap of another type is passed over rather than ending the search.
    for (const PieceExchangeData& c : Candidates(p, ownCell)) {
        const auto at = static_cast<size_t>(c.index);
        if (!grid.removed[at] && grid.types[at] == type) return c.index;
    }
    return -1;
}

DrizoCheckerboardData DrizoRules::ReadLevel(const std::string& text, const std::string& name) {
    DrizoCheckerboardData level;
    level.List.resize(kCells);
    // With exceptions off, bad text gives a discarded value that fails is_object and so takes the
    // empty-grid path.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* list = doc.is_object() && doc.contains("List") && doc["List"].is_array() ? &doc["List"] : nullptr;
    if (!list) {
        engine::Log::Warning(name, ": no cell list; the grid stays empty");
        return level;
    }
    int bad = 0;
    for (int k = 0; k < kCells; ++k) {
        DrizoPieceData& cell = level.List[static_cast<size_t>(k)];
        cell.Index = k;
        const nlohmann::json* entry = k < static_cast<int>(list->size()) ? &(*list)[static_cast<size_t>(k)] : nullptr;
        const bool typed = entry && entry->is_object() && entry->contains("Type") && (*entry)["Type"].is_number_integer();
        const long long type = typed ? (*entry)["Type"].get<long long>() : 0;
        // A rejected entry keeps type 0, its own cell number and mask 1; entries past the 99th are
        // ignored.
        if (!typed || type < 0 || type > 1000) {
            ++bad;
            continue;
        }
        cell.Type = static_cast<int>(type);
        if (entry->contains("Index") && (*entry)["Index"].is_number_integer()) cell.Index = (*entry)["Index"].get<int>();
        if (entry->contains("Mask") && (*entry)["Mask"].is_number_integer()) cell.Mask = (*entry)["Mask"].get<int>();
    }
    if (bad > 0) engine::Log::Warning(name, ": ", bad, " cells are missing or bad; they stay empty");
    return level;
}

bool DrizoDrops::Tick() {
    Count += 1;
    // Counting from 0, the 10th call returns true; once 600 drops are made, Count goes on rising
    // with no effect.
    if (Count < DrizoRules::kDropEvery || TargetCount >= DrizoRules::kMaxDrops) return false;
    Count = 0;
    TargetCount += 1;
    return true;
}

}  // namespace game
