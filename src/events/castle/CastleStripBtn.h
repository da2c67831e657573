#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct CastleRow;

// The event's button on the orders strip: shown while the event runs and the track has rows to
// claim, with the count of what waits to be claimed; a tap opens the main panel. It also gives
// the board the event's task tips.
class CastleStripBtn : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/CastleBtn";

    explicit CastleStripBtn(const CastleRow& row) : row_(&row) {}

    engine::Text* CastleBtnText = nullptr;
    engine::Text* CastleBtnCountText = nullptr;
    engine::Node* Dot = nullptr;

    void Awake() override;
    void Init();
    void UpdateTime();
    void OnClickedCastleBtn() const;

private:
    void Bind();
    const CastleRow* row_;
    const engine::Node* bound_ = nullptr;
};

}  // namespace game
