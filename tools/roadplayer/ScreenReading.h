#pragma once

#include <string>
#include <vector>

namespace roadplayer {

// One node of the runner's `look` output, with the path the runner resolves it by.
struct SeenNode {
    int depth = 0;
    std::string name;
    std::string path;
    std::string sprite;
    std::string text;
};

// What `look PATH` showed: the active nodes under PATH, in tree order.
struct Seen {
    std::vector<SeenNode> nodes;

    // The first active node called `name` at `depth` or deeper, after node `from`.
    const SeenNode* Find(const std::string& name, size_t from = 0) const;
    bool Shows(const std::string& name) const { return Find(name) != nullptr; }
    static Seen Parse(const std::string& lookOutput, const std::string& path);
};

// The runner's `board` output: 63 cells, an item id (0 when empty) and a state letter.
struct Board {
    struct Cell {
        int item = 0;
        char state = '.';
    };
    std::vector<Cell> cells = std::vector<Cell>(63);

    int Pieces() const;
    static bool Parse(const std::string& boardOutput, Board& board);
};

// The item id an icon sprite names ("icon/item_1012"), or 0.
int ItemOfSprite(const std::string& sprite);

}  // namespace roadplayer
