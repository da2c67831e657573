#include "PassEndFixture.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace pass_end_panels_test {

void PassEndFixture::SetUp() {
    // The base set-up comes first, so the director and the player's level are set on an
    // environment that already exists.
    PanelCanvasTest::SetUp();
    director_ = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
    Player().Level = 10;
}

std::string PassEndFixture::TextOf(const engine::Text* text) { return text ? text->text() : std::string("<none>"); }

std::vector<game::PieceData> PassEndFixture::Board(const std::vector<int>& items) {
    std::vector<game::PieceData> list;
    for (size_t i = 0; i < items.size(); ++i) {
        game::PieceData piece;
        piece.Index = static_cast<int>(i);
        piece.ItemId = items[i];
        list.push_back(piece);
    }
    return list;
}

void PassEndFixture::AnswerPurchase(bool ok) {
    // The answer travels as the text "true" or "false" through the engine's message call, the way
    // the platform side reports it.
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", ok ? "true" : "false"));
    RunFor(1.5);
}

// The tag is the second argument of the last purchase call, or empty if that call had fewer than
// two.
std::string PassEndFixture::LastTag() const {
    const auto args = host_->Last("GooglePay");
    return args.size() > 1 ? args[1] : std::string();
}

bool PassEndFixture::Toasted(const std::string& text) const {
    const engine::Node* canvas = mgr_->node();
    for (int i = 0; i < canvas->childCount(); ++i) {
        const engine::Node* child = canvas->GetChild(i);
        // Hidden children are passed over, so a toast that has already faded out and been switched
        // off does not count.
        const engine::Node* label = child->activeSelf() ? child->Find("text") : nullptr;
        const auto* shown = label ? label->GetComponent<engine::Text>() : nullptr;
        if (shown && shown->text() == text) return true;
    }
    return false;
}

bool PassEndFixture::Queued(const std::string& name) const { return mgr_->bulletBoxes().Contains(name); }

std::string PassEndFixture::Saved(const std::string& record) const {
    const auto saved = nlohmann::json::parse(Stored("save_player_data"), nullptr, false);
    return saved.is_object() && saved.contains(record) ? saved[record].dump() : std::string("<none>");
}

}  // namespace pass_end_panels_test
