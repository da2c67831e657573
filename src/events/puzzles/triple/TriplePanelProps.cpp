/*
 * Handles the board's props: showing their stock, spending Tip and Refresh, and crediting new
 * ones. With no stock left, a tap on either opens the pack panel for that prop instead. Tip picks
 * tiles by sending them through the normal tap handler. Refresh changes the tile data at once,
 * then plays a chain of batches, ItemAnimation to gather, ItemFinish to rebuild and
 * ItemLicensAnimation to deal, under a top mask that comes off after the last batch.
 */
#include "events/puzzles/triple/TriplePanel.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/PuzzleWidgets.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

// --- props

void TriplePanel::PropInit(int count, engine::Node* add, engine::Node* badge, engine::Text* text, engine::Node* icon) {
    PuzzleWidgets::ShowStock(count, add, badge, text, icon);
}

void TriplePanel::BackInit() { PropInit(Data().BackCount, BackAdd, BackCountObj, BackCountText, BackIcon); }

void TriplePanel::TipInit() { PropInit(Data().TipCount, TipAdd, TipCountObj, TipCountText, TipIcon); }

void TriplePanel::RefreshInit() { PropInit(Data().RefreshCount, RefreshAdd, RefreshCountObj, RefreshCountText, RefreshIcon); }

void TriplePanel::OnClickedPromatBtn() {
    if (Data().TipCount < 1) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTriplePackPanel(1);
        return;
    }
    // The size of this list is how many tiles are needed and its first entry is the type searched
    // for. The checks come before the charge, so a refused Tip costs nothing.
    const std::vector<int> need = bar.GetTipType();
    if (bar.Empty() || need.empty() || static_cast<int>(need.size()) + GetWaitCount() > kMaxShown) return;
    Data().TipCount -= 1;
    TipInit();
    // Holds copies, so the taps below don't depend on references into List.
    std::vector<TriplePieceData> found;
    for (const auto& [layer, tiles] : List)
        for (const TriplePieceData& tile : tiles)
            if (tile.Type == need.front()) found.push_back(tile);
    // Walks found from its end, so tiles from the layers visited last go first. With 2 needed and
    // 5 found, it taps found[4], then found[3]. Passing false skips the full-bar check.
    for (size_t i = 0; i < need.size() && i < found.size(); ++i) OnClickedItemBtn(found[found.size() - 1 - i], false);
}

void TriplePanel::OnClickedRefreshBtn() {
    if (Data().RefreshCount < 1) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTriplePackPanel(2);
        return;
    }
    Data().RefreshCount -= 1;
    RefreshInit();
    ShowTopMask();
    RefreshGrid();
}

void TriplePanel::RefreshGrid() {
    // The lambda answers 0 for an empty range instead of asking Random for one.
    List = TripleBoardRules::ListInit(
        TripleBoardRules::RefreshGrid(List, [](int n) { return n > 0 ? engine::Random::Range(0, n) : 0; }));
    std::vector<std::string> codes;
    for (const auto& [code, tile] : ItemList) codes.push_back(code);
    ItemAnimation(std::move(codes), 0);
}

// Gathers one batch into the origin, then calls itself with the next start. For 20 codes the
// starts are 0, 8 and 16, and the call with 20 moves on to ItemFinish. Codes are read backwards,
// so i = 0 takes codes[19].
void TriplePanel::ItemAnimation(std::vector<std::string> codes, size_t start) {
    if (start >= codes.size()) return ItemFinish();
    const size_t end = std::min(codes.size(), start + kBatch);
    const engine::Handle<TriplePanel> self = handle<TriplePanel>();
    for (size_t i = start; i < end; ++i) {
        engine::Node* tile = Tile(codes[codes.size() - 1 - i]);
        if (!tile) continue;
        engine::Tweens::Kill(tile);
        engine::Tweens::Scale(tile, 0.0f, kGatherStep);
        auto move = engine::Tweens::LocalMove(tile, {0, 0, 0}, kGatherStep);
        // Only the batch's last tile carries the callback, so the next batch starts once. The
        // handle is resolved again there because the panel may be gone by then.
        if (i + 1 == end)
            move.OnComplete([self, codes, end] {
                if (TriplePanel* panel = self.get()) panel->ItemAnimation(codes, end);
            });
    }
}

// The old nodes and codes must go before GridInit builds from the new layout, and the deal needs
// the created_ list that results.
void TriplePanel::ItemFinish() {
    ClearGrid();
    created_.clear();
    GridInit(true);
    ItemLicensAnimation(created_, 0);
}

void TriplePanel::ItemLicensAnimation(std::vector<std::string> codes, size_t start) {
    if (start >= codes.size()) return HideTopMask();
    const size_t end = std::min(codes.size(), start + kBatch);
    const engine::Handle<TriplePanel> self = handle<TriplePanel>();
    for (size_t i = start; i < end; ++i) {
        engine::Node* tile = Tile(codes[i]);
        const auto cell = TripleBoardRules::CodeChangePosition(codes[i]);
        if (!tile || !cell) continue;
        engine::Tweens::Kill(tile);
        engine::Tweens::Scale(tile, 1.0f, kDealStep);
        auto move = engine::Tweens::LocalMove(tile, *cell, kDealStep);
        if (i + 1 == end)
            move.OnComplete([self, codes, end] {
                if (TriplePanel* panel = self.get()) panel->ItemLicensAnimation(codes, end);
            });
    }
}

void TriplePanel::FuncAnimation(engine::Vec3 position, int type, int count) {
    // A refused credit ends here, with no label update and no flying icons.
    if (!TripleEvent::AddProp(type, count)) return;
    engine::Node* icon = nullptr;
    switch (type) {
        case 0: BackInit(); icon = BackIcon; break;
        case 1: TipInit(); icon = TipIcon; break;
        default: RefreshInit(); icon = RefreshIcon; break;
    }
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (CanvasMgr* mgr = canvasMgr())
        PuzzleLifeBar::FlyIcons(*mgr, pool_, position, icon, image ? image->sprite() : std::string(), 1, count, icon, 1);
}

}  // namespace game
