#pragma once

namespace game {

// The treasure map's rows: its board and what it hands the pass family's panels.
class TreasuremapRows {
public:
    static void Register();
};

}  // namespace game
