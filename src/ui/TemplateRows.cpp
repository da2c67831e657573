/*
 * Grows a parent's child list to the wanted count, then shows that many and hides the rest.
 */
#include "ui/TemplateRows.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"

namespace game {

std::vector<engine::Node*> TemplateRows::Match(engine::Node* content, const engine::Node* item, int count) {
    std::vector<engine::Node*> rows;
    if (!content || !item) {
        engine::Log::Error("TemplateRows: a list without its ", content ? "row template" : "parent", "; nothing is shown");
        return rows;
    }
    // Children already there count as rows: with two present and a count of five, three are
    // copied.
    while (content->childCount() < count) {
        engine::Node* row = engine::Node::Instantiate(*item, content);
        row->SetLocalScale(engine::Vec3::One());
        // The new row is already counted, so subtracting one gives its index.
        row->SetName(item->name() + std::to_string(content->childCount() - 1));
    }
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Node* row = content->GetChild(i);
        row->SetActive(i < count);
        if (i < count) rows.push_back(row);
    }
    return rows;
}

}  // namespace game
