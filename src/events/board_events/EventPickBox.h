#pragma once

namespace game {

class EventPiece;

// A pick box on an event board: the shared pick panel opens, and the choice turns that
// event board's cell into a fresh record of the chosen item; the main board is not touched.
class EventPickBox {
public:
    static void Show(EventPiece& piece);
    static void Apply(EventPiece& piece, int itemId);
};

}  // namespace game
