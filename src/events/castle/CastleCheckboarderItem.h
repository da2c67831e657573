#pragma once

#include "core/data/PieceType.h"
#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct CastleRow;

// The short card over the main board that shows the progress of the task just fed; it pops in,
// stays two seconds and hides itself.
class CastleCheckboarderItem : public engine::Behaviour {
public:
    explicit CastleCheckboarderItem(const CastleRow& row) : row_(&row) {}

    engine::Image* Icon = nullptr;
    engine::Node* CompleteTip = nullptr;
    engine::Text* ProgressText = nullptr;
    PieceType Type = PieceType::Coin;

    void Awake() override;
    void Init(PieceType type);
    void TextInit();
    void Animation();
    void Destory();

private:
    void Bind();
    const CastleRow* row_;
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
