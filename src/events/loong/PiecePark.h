#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "events/loong/LoongLevel.h"
#include "events/loong/PieceBase.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class LoongPanel;

// A park stack: a box holding a queue of arrow pieces; each CheckCreatePiece whose exit strip
// is free slides the next piece out in the park's direction.
class PiecePark : public PieceBase {
public:
    engine::Text* CountText = nullptr;
    engine::Node* Mask = nullptr;
    PieceParkData Data;
    engine::Handle<LoongPanel> Script;
    int Count = 0;

    void Init(const PieceParkData& data, LoongPanel& script);
    const PieceParkData& GetData() const { return Data; }
    void CheckCreatePiece();

    // The three exit segments of the next piece, in board units; empty for a type outside 1..8.
    struct Segment {
        engine::Vec3 from;
        engine::Vec3 to;
    };
    std::vector<Segment> ExitSegments(int code) const;
    int GetPieceIndex(int code) const;
    static engine::Vec3 GetPosition(int type);
    static engine::Vec3 GetMovePosition(int type, int code);

private:
    void CountTextInit();
    bool Check() const;
    void CreatePiece();
};

}  // namespace game
