#include "ui/BoxInfo.h"

#include <string>

#include "ui/PanelParts.h"
#include "ui/Tooltip.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {
constexpr int kLevelRow = 35;
}  // namespace

void BoxInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    Parts().Bind(*this, *node());
}

const PartTable<BoxInfo>& BoxInfo::Parts() {
    static const PartTable<BoxInfo> table("BoxInfo", {
        NodePart("Arrow", &BoxInfo::Arrow),
        NodePart("Content", &BoxInfo::Content),
        NodePart("Item", &BoxInfo::Item),
    });
    return table;
}

void BoxInfo::Init(int itemId, engine::Vec3 p) {
    Bind();
    const CanvasMgr* mgr = Tooltip::Owner(*node());
    Info = PanelParts::Row(mgr, itemId);
    if (!Info) {
        engine::Log::Error("BoxInfo: item ", itemId, " has no row; no tooltip");
        return;
    }
    node()->SetActive(true);
    Tooltip::Place(*node(), Arrow, p);
    const std::string level = PanelParts::Text(mgr, kLevelRow);
    Tooltip::Fill(Content, Item, Info->GenerateIds, mgr, [&level](engine::Node& entry, const MergeItemInfoExcelItem& row) {
        if (auto* icon = NodeLookup::At<engine::Image>(entry, "icon", "BoxInfo")) {
            icon->SetSprite(row.Icon);
            icon->SetNativeSize();
            // Fitted by the entry's size, not the icon's, as the shipped layout expects.
            icon->node()->SetLocalScale(UtilTools::BackIconAutoSize(entry.size(), Tooltip::kIconBox));
        }
        if (auto* text = NodeLookup::At<engine::Text>(entry, "text", "BoxInfo")) text->SetText(level + std::to_string(row.Level));
    });
    Tooltip::ScaleIn(*node());
}

void BoxInfo::ArrowInit(engine::Vec3 p) {
    Bind();
    Tooltip::Place(*node(), Arrow, p);
}

}  // namespace game
