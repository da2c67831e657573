/*
 * Holds the drawing steps shared by the album's panels, each of which tolerates a missing node. A
 * list is filled by calling Cell for i from 0 upwards and then HideFrom with the count, so cells
 * left from a longer list disappear.
 */
#include "events/album/AlbumView.h"

#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {

void AlbumView::CardPicture(engine::Image* image, const std::string& key, engine::Vec2 box) {
    if (!image) return;
    if (auto sprite = UtilTools::SpriteInit(key)) image->SetSprite(std::move(*sprite));
    // Runs even when no new sprite was found, so the kept one is fitted too.
    UtilTools::SetAdaptIconSize(image, box);
}

void AlbumView::Stars(engine::Node* parent, int star, float y, float step, const std::string& sprite) {
    if (!parent) return;
    // Centres the visible stars on x = 0: with a step of 100, three stand at -100, 0 and 100, two
    // at -50 and 50.
    const float start = -step / 2 * static_cast<float>(star - 1);
    for (int k = 1; k <= 3; ++k) {
        engine::Node* s = parent->Find("star" + std::to_string(k));
        if (!s) continue;
        s->SetActive(k <= star);
        s->SetLocalPosition({start + step * static_cast<float>(k - 1), y, 0});
        if (!sprite.empty())
            if (auto* image = s->GetComponent<engine::Image>()) image->SetSprite(sprite);
    }
}

std::string AlbumView::Text(const BasePanel& panel, int row) { return StoreUi::Text(panel, row); }

engine::Node* AlbumView::Cell(engine::Node* content, engine::Node* item, int i) {
    if (!content || !item) return nullptr;
    const auto& children = content->children();
    engine::Node* cell = i < static_cast<int>(children.size()) ? children[static_cast<size_t>(i)].get()
                                                               : engine::Node::Instantiate(*item, content);
    // A reused cell may have been hidden by HideFrom.
    if (cell) cell->SetActive(true);
    return cell;
}

void AlbumView::HideFrom(engine::Node* content, int i) {
    if (!content) return;
    const auto& children = content->children();
    for (size_t k = static_cast<size_t>(std::max(0, i)); k < children.size(); ++k) children[k]->SetActive(false);
}

}  // namespace game
