#pragma once

namespace game {

// Lets panel assets name the main board's classes: its panel, pieces, selection bar, orders strip and small panels. Register before the first such asset is read.
class BoardRegistry {
public:
    static void Register();
};

}  // namespace game
