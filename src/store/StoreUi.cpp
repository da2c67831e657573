/*
 * Stateless helpers through which store panels read language rows, fill nodes and pay rewards.
 * Text fetches a row through the panel's canvas manager, and Fill and Left put a value into what
 * it returns. Pay takes its start point from FlightFrom and hands the item to UtilTools.
 * ShowRewards grows the slots through Slot, then fills them through ShowReward.
 */
#include "store/StoreUi.h"

#include <cctype>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kRewardIconSize{128, 128};

}  // namespace

std::string StoreUi::Text(const BasePanel& panel, int row) { return PanelParts::Text(panel.canvasMgr(), row); }

// Replaces the first "|A|" only; a row without the marker comes back unchanged.
std::string StoreUi::Fill(const BasePanel& panel, int row, std::string_view value) {
    std::string text = Text(panel, row);
    if (const size_t at = text.find("|A|"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

std::string StoreUi::Left(const BasePanel& panel, std::string_view count) {
    constexpr int kLeftRow = 2;
    std::string text = Text(panel, kLeftRow);
    if (const size_t at = text.find('*'); at != std::string::npos) text.replace(at, 1, count);
    return text;
}

int StoreUi::Now() { return NetworkMgr::GetTime(); }

engine::Vec3 StoreUi::FlightFrom(const BasePanel& panel, const engine::Node* from) {
    const CanvasMgr* mgr = panel.canvasMgr();
    return mgr && from ? mgr->PrefabSpacePosition(from) : engine::Vec3{};
}

void StoreUi::Pay(const BasePanel& panel, const engine::Node* from, const CommodityItem& item) {
    UtilTools::getInstance().GetReward(FlightFrom(panel, from), item, 0);
}

// The fallback branch only changes the record in memory: a negative value lowers it, and nothing
// is saved there.
void StoreUi::ChangeDiamond(int value) {
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(value, true);
    else PlayerDataManager::playerData().Diamond += value;
}

void StoreUi::ShowReward(engine::Node* slot, const CommodityItem& item) {
    if (!slot) return;
    // Reactivated first, because ShowRewards may have hidden this slot for a shorter list earlier.
    slot->SetActive(true);
    const engine::Node* iconNode = slot->Find("icon");
    if (auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr) {
        UtilTools::getInstance().SetSprite(icon, item);
        UtilTools::SetAdaptIconSize(icon, kRewardIconSize);
    }
    const engine::Node* textNode = slot->Find("text");
    UtilTools::SetText(textNode ? textNode->GetComponent<engine::Text>() : nullptr, item, "");
}

// Returns null when content is null or has no child to copy.
engine::Node* StoreUi::Slot(engine::Node* content, int index) {
    if (!content || content->childCount() == 0) return nullptr;
    engine::Node* first = content->GetChild(0);
    // Trailing digits go, so "Item0" gives "Item"; the cast keeps isdigit defined for bytes above
    // 127.
    std::string stem = first->name();
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    while (content->childCount() <= index) {
        engine::Node* copy = engine::Node::Instantiate(*first, content);
        // The count already includes the new copy, so minus one is its own index.
        copy->SetName(stem + std::to_string(content->childCount() - 1));
        copy->SetLocalScale({1, 1, 1});
    }
    return content->GetChild(index);
}

void StoreUi::OnClick(engine::Node* node, std::function<void()> call) {
    if (!node) return;
    ExtendTools::RemoveAllListener(node);
    ExtendTools::AddListener(node, std::move(call));
}

void StoreUi::WriteAt(const engine::Node* root, std::string_view path, std::string_view value) {
    NodeLookup::WriteText(root ? root->Find(path) : nullptr, value);
}

void StoreUi::ShowAt(const engine::Node* root, std::string_view path, bool shown) {
    NodeLookup::Show(root ? root->Find(path) : nullptr, shown);
}

// Maps channels of 0 to 255 onto 0 to 1 with full opacity, so 51 becomes 0.2; nothing is clamped.
engine::Color StoreUi::Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

void StoreUi::ShowRewards(engine::Node* content, const std::vector<CommodityItem>& list) {
    if (!content) return;
    const int n = static_cast<int>(list.size());
    // Asking for the last slot makes the missing ones at once: with one child and three rewards,
    // two copies are added. An empty list skips this, and the loop hides every child.
    if (n > 0) Slot(content, n - 1);
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Node* child = content->GetChild(i);
        if (i < n) ShowReward(child, list[static_cast<size_t>(i)]);
        else child->SetActive(false);
    }
}

void StoreUi::SendEvent(const std::string& code) { PlatfromMgr::getInstance()->SendUmengEvent(code); }

}  // namespace game
