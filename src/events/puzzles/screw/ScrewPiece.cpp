/*
 * Runs one plate from set-up to removal. Init sizes it, fits its collider and hangs pooled screws
 * under NailParent, whose children are what later steps count. As screws leave,
 * CheckCollider2DStatus lets the plate swing on the last one and then fall, and Update removes it
 * below the floor. A hammer tap takes the other way out: OnPointerUp, the board's animation, then
 * Destroy. Both ends detach the plate before calling SetPrefabStatus, so the board sees it gone.
 */
#include "events/puzzles/screw/ScrewPiece.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPanel.h"

namespace game {

using engine::PointerBit;
using engine::PointerEventKind;

ScrewPiece::ScrewPiece() : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up)) {}

// A copy takes just the base parts; this class's own fields start at their defaults, so a copied
// plate must go through Init before use.
ScrewPiece::ScrewPiece(const ScrewPiece& other) : Behaviour(other), PointerHandler(other) {}

void ScrewPiece::Init(const ScrewPieceData& data, int index, ScrewPanel* board) {
    Data = data;
    Index = index;
    board_ = board;
    engine::Node& self = *node();
    NailParent = self.Find("nailParent");
    if (!NailParent) NailParent = self.AddChild("nailParent");
    NailParent->SetLocalPosition({0, 0, 0});
    NailParent->SetLocalScale({1, 1, 1});
    NailParent->SetLocalEulerAngles({0, 0, 0});
    Icon = self.GetComponent<engine::Image>();
    Collider2D = self.GetComponent<engine::Collider2D>();
    Body2D = self.GetComponent<engine::Rigidbody2D>();
    Joint2D = self.GetComponent<engine::HingeJoint2D>();

    // Read before SetSize overwrites it, as FitCollider needs the template's own size to work out
    // the stretch.
    templateSize_ = self.size();
    self.SetLocalPosition(data.Position.Vec());
    self.SetLocalScale({1, 1, 1});
    self.SetLocalEulerAngles(data.Angle.Vec());
    self.SetSize({data.Size.x, data.Size.y});
    if (Icon) Icon->SetColor(data.Color.Color());
    if (Joint2D) Joint2D->SetEnabled(false);
    if (Collider2D) Collider2D->enabled = true;
    FitCollider();
    ScrewEvent::SetLayer(self, ScrewEvent::kPlateLayer + std::to_string(Index + 1));

    PoolMgr* pool = board ? board->pool() : nullptr;
    for (size_t j = 0; pool && j < data.Items.size(); ++j) {
        const ScrewPieceNailData& record = data.Items[j];
        engine::Node* nail = pool->GetPool(ConfigMgr::ScrewNail);
        if (!nail) break;
        if (auto* image = nail->GetComponent<engine::Image>()) {
            image->SetSprite(ScrewEvent::Sprite(record.Type, 1));
            image->SetRaycastTarget(true);
            image->SetNativeSize();
        }
        nail->SetParent(NailParent, false);
        nail->SetName("nail" + std::to_string(j));
        nail->SetActive(true);
        nail->SetLocalPosition(record.Position.Vec());
        nail->SetLocalScale({1, 1, 1});
        nail->SetLocalEulerAngles(record.Angle.Vec());
        auto* component = nail->GetComponent<ScrewNail>();
        if (!component) component = nail->AddComponent<ScrewNail>();
        component->Init(this, record.Type, static_cast<int>(j));
        List.push_back(component);
    }
}

// The template's shape is drawn for its own rectangle; the plate's size stretches it.
void ScrewPiece::FitCollider() {
    if (!Collider2D) return;
    const engine::Vec2 size{Data.Size.x, Data.Size.y};
    const float sx = templateSize_.x > 0 ? size.x / templateSize_.x : 1;
    const float sy = templateSize_.y > 0 ? size.y / templateSize_.y : 1;
    switch (Collider2D->shape) {
        case engine::ColliderShape2D::Box: Collider2D->size = size; break;
        case engine::ColliderShape2D::Circle: Collider2D->radius = std::min(size.x, size.y) / 2; break;
        case engine::ColliderShape2D::Polygon:
            // Points are scaled in place, so a second call would stretch them again. A template
            // 100 wide on a plate 150 wide gives sx 1.5, and a point at x 40 moves to 60.
            for (engine::Vec2& p : Collider2D->points) p = {p.x * sx, p.y * sy};
            break;
    }
    if (Body2D) Body2D->RefreshShapes();
}

std::vector<ScrewNail*> ScrewPiece::Nails() const {
    std::vector<ScrewNail*> nails;
    if (!NailParent) return nails;
    for (const auto& child : NailParent->children())
        if (auto* nail = child->GetComponent<ScrewNail>()) nails.push_back(nail);
    return nails;
}

void ScrewPiece::CheckCollider2DStatus(engine::Vec3 local) {
    engine::Node* hole = node()->AddChild("hole");
    hole->SetSiblingIndex(NailParent ? NailParent->GetSiblingIndex() : 0);  // under the screws
    auto* image = hole->AddComponent<engine::Image>();
    image->SetSprite(ScrewEvent::Sprite(-1, 2));
    image->SetRaycastTarget(false);
    image->SetNativeSize();
    hole->SetLocalPosition(local);
    hole->SetLocalScale({1, 1, 1});
    hole->SetLocalEulerAngles({0, 0, 0});

    // The departing screw must already be out of NailParent, or it would be counted here. With two
    // or more left the plate stays as it is and just gains the hole.
    const std::vector<ScrewNail*> left = Nails();
    if (left.size() == 1) {
        IsUpdateNail = true;
        // NailParent sits at the plate's origin with no turn or scale, so a screw's local position
        // serves as the hinge anchor unchanged.
        const engine::Vec3 pin = left.front()->node()->localPosition();
        if (Joint2D) {
            Joint2D->SetAnchor({pin.x, pin.y});
            Joint2D->SetEnabled(true);
        }
        if (Body2D) Body2D->SetBodyType(engine::BodyType2D::Dynamic);
        if (Joint2D) Joint2D->SetEnabled(true);  // the body is in the world now
    } else if (left.empty()) {
        // Set as the fall starts, so the hammer can't be used on a plate already on its way out.
        IsDestroy = true;
        if (Body2D) Body2D->SetBodyType(engine::BodyType2D::Dynamic);
        if (Joint2D) Joint2D->SetEnabled(false);
        IsUpdate = true;
    }
}

void ScrewPiece::SetIconRaycastTarget(bool on) {
    if (Icon) Icon->SetRaycastTarget(on);
    for (ScrewNail* nail : Nails())
        if (auto* image = nail->node()->GetComponent<engine::Image>()) image->SetRaycastTarget(!on);
}

// Walks Nails() in the same order as GetPosition, so entry i of both lists is the same screw.
std::vector<int> ScrewPiece::GetList() const {
    std::vector<int> colours;
    for (const ScrewNail* nail : Nails()) colours.push_back(nail->Type);
    return colours;
}

std::vector<engine::Vec3> ScrewPiece::GetPosition() const {
    std::vector<engine::Vec3> positions;
    for (const ScrewNail* nail : Nails()) positions.push_back(nail->node()->position());
    return positions;
}

void ScrewPiece::Update() {
    if (!IsUpdate) return;
    IsUpdateNail = false;
    // With a canvas 1920 high the floor is 300 - 1920 = -1620, and the plate goes once its local y
    // is at or below that.
    const float floor = 300 - (board_ ? board_->canvasSize().y : 1920.0f);
    if (node()->localPosition().y > floor) return;
    IsUpdate = false;
    ScrewPanel* board = board_;
    engine::Node* self = node();
    engine::Node::Destroy(self);
    self->SetParent(nullptr);  // gone from its layer at once, so the display counts it out
    if (board) board->SetPrefabStatus();
}

void ScrewPiece::OnPointerDown(engine::PointerEvent&) { IsTouch = true; }

void ScrewPiece::OnPointerUp(engine::PointerEvent& e) {
    // A blow needs the press as well as the release to reach this plate. IsTouch is cleared either
    // way, so an old press can't count towards a later release.
    const bool blow = board_ && board_->GetIsEventHammer() && IsTouch && !IsDestroy;
    IsTouch = false;
    if (blow) DestoryAnimation(e.position);
}

void ScrewPiece::DestoryAnimation(engine::Vec2 pointer) {
    // Marked before the swing starts, so a second tap during the animation is not taken.
    IsDestroy = true;
    const engine::Handle<ScrewPiece> self = handle<ScrewPiece>();
    if (board_)
        board_->HammerStartAnimation(node()->position(), pointer, GetList(), GetPosition(), [self] {
            if (ScrewPiece* plate = self.get()) plate->Destroy();
        });
}

void ScrewPiece::Destroy() {
    IsUpdate = false;
    IsUpdateNail = false;
    PoolMgr* pool = board_ ? board_->pool() : nullptr;
    // Screws go back to the pool before the plate is destroyed, or they would be destroyed as its
    // children. Nails() returns a separate list, so removing them doesn't upset the loop.
    for (ScrewNail* nail : Nails()) {
        if (pool) pool->PutPool(ConfigMgr::ScrewNail, nail->node());
        else nail->node()->SetParent(nullptr);
    }
    ScrewPanel* board = board_;
    engine::Node* self = node();
    engine::Node::Destroy(self);
    self->SetParent(nullptr);
    if (board) board->SetPrefabStatus();
}

}  // namespace game
