/*
 * Fills and shows an item's tooltip and shrinks it away again. Init binds the parts, finds the
 * item's row through the owning panel's manager, writes the texts and icon, then has Tooltip place
 * the node, fill the list and scale it in. Hide runs the closing tween, which a later Init cancels
 * through ScaleIn. The caption is written only by SetLanuageText, not by Init.
 */
#include "ui/ToolInfo.h"

#include <string>

#include "ui/PanelParts.h"
#include "ui/Tooltip.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {
constexpr int kDescRow = 30;
constexpr int kLevelRow = 35;
}  // namespace

void ToolInfo::Bind() {
    if (bound_) return;
    // Set whatever the lookup finds, so the search runs once per tooltip; users of the parts check
    // them for null.
    bound_ = true;
    Parts().Bind(*this, *node());
}

const PartTable<ToolInfo>& ToolInfo::Parts() {
    // Built on the first call and shared by all tooltips, since it holds member pointers rather
    // than nodes.
    static const PartTable<ToolInfo> table("ToolInfo", {
        ComponentPart<engine::Text>("NameText", &ToolInfo::NameText, PartKind::Text),
        ComponentPart<engine::Text>("LevelText", &ToolInfo::LevelText, PartKind::Text),
        ComponentPart<engine::Text>("DescText", &ToolInfo::DescText, PartKind::Text),
        ComponentPart<engine::Image>("Icon", &ToolInfo::Icon, PartKind::Image),
        NodePart("Arrow", &ToolInfo::Arrow),
        NodePart("Content", &ToolInfo::Content),
        NodePart("Item", &ToolInfo::Item),
    });
    return table;
}

void ToolInfo::Init(int itemId, engine::Vec3 p) {
    Bind();
    const CanvasMgr* mgr = Tooltip::Owner(*node());
    Info = PanelParts::Row(mgr, itemId);
    // Returns before activating, so a hidden tooltip stays hidden, with Info now null.
    if (!Info) {
        engine::Log::Error("ToolInfo: item ", itemId, " has no row; no tooltip");
        return;
    }
    node()->SetActive(true);
    if (NameText) NameText->SetText(PanelParts::Text(mgr, Info->NameRow()));
    if (LevelText) LevelText->SetText(PanelParts::Text(mgr, kLevelRow) + std::to_string(Info->Level));
    if (Icon) {
        Icon->SetSprite(Info->Icon);
        Icon->SetNativeSize();
    }
    Tooltip::Place(*node(), Arrow, p);
    Tooltip::Fill(Content, Item, Info->GenerateIds, mgr, [](engine::Node& entry, const MergeItemInfoExcelItem& row) {
        auto* image = entry.GetComponent<engine::Image>();
        if (!image) return;
        image->SetSprite(row.Icon);
        image->SetNativeSize();
        UtilTools::SetAdaptIconSize(image, Tooltip::kIconBox);
    });
    Tooltip::ScaleIn(*node());
}

void ToolInfo::Hide() {
    // Drops an opening tween without completing it, so the shrink starts from the current scale.
    engine::Tweens::Kill(node(), false);
    const engine::NodeHandle self = node()->handle();
    engine::Tweens::Scale(node(), engine::Vec3{0, 0, 0}, kHideSeconds).SetEase(engine::Ease::InCubic).OnComplete([self] {
        // Deactivated only once the shrink ends, and through a handle in case the node has gone.
        if (engine::Node* n = self.get()) n->SetActive(false);
    });
}

void ToolInfo::SetLanuageText() {
    Bind();
    if (DescText) DescText->SetText(PanelParts::Text(Tooltip::Owner(*node()), kDescRow));
}

}  // namespace game
