/*
 * Turns the text printed by the runner's `look` and `board` commands into values that can be
 * queried. Seen::Parse rebuilds each node's full path from indentation, and Find then searches the
 * flat list by name. Board::Parse fills the cells that Pieces counts, while ItemOfSprite gets an
 * item id from a sprite name.
 */
#include "roadplayer/ScreenReading.h"

#include <sstream>

namespace roadplayer {

// Index `from` itself is searched too. The pointer goes into `nodes`, so it lasts only while that
// vector is unchanged.
const SeenNode* Seen::Find(const std::string& name, size_t from) const {
    for (size_t i = from; i < nodes.size(); ++i)
        if (nodes[i].name == name) return &nodes[i];
    return nullptr;
}

Seen Seen::Parse(const std::string& lookOutput, const std::string& path) {
    Seen seen;
    const size_t slash = path.rfind('/');
    // The node at depth 0 supplies the last segment itself, so "A/B" keeps only "A/" here.
    const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::vector<std::string> stack;
    std::istringstream in(lookOutput);
    for (std::string line; std::getline(in, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        SeenNode node;
        node.depth = static_cast<int>(indent / 2);
        std::string rest = line.substr(indent);
        const size_t end = rest.find_first_of(" ");
        node.name = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end);
        if (const size_t open = rest.find(" ["); open == 0) {
            const size_t close = rest.find(']');
            node.sprite = rest.substr(2, close - 2);
            rest = rest.substr(close + 1);
        }
        // Searching back for the closing quote keeps quotes inside the text.
        if (const size_t quote = rest.find('"'); quote != std::string::npos)
            node.text = rest.substr(quote + 1, rest.rfind('"') - quote - 1);
        // Cuts the stack to this node's ancestors: after a node at depth 3, one at depth 1 keeps a
        // single name.
        stack.resize(static_cast<size_t>(node.depth));
        stack.push_back(node.name);
        node.path = parent;
        for (size_t i = 0; i < stack.size(); ++i) node.path += (i ? "/" : "") + stack[i];
        seen.nodes.push_back(std::move(node));
    }
    return seen;
}

int Board::Pieces() const {
    int n = 0;
    for (const Cell& c : cells) n += c.item != 0;
    return n;
}

bool Board::Parse(const std::string& boardOutput, Board& board) {
    std::istringstream in(boardOutput);
    int index = 0;
    for (std::string word; index < 63 && in >> word; ++index) {
        if (word == ".") {
            board.cells[static_cast<size_t>(index)] = {};
            continue;
        }
        try {
            // "1012N" becomes item 1012 with state 'N'. A failure here leaves the earlier cells
            // already overwritten.
            board.cells[static_cast<size_t>(index)] = {std::stoi(word.substr(0, word.size() - 1)), word.back()};
        } catch (const std::exception&) {
            return false;
        }
    }
    return index == 63;
}

int ItemOfSprite(const std::string& sprite) {
    const std::string prefix = "icon/item_";
    if (sprite.rfind(prefix, 0) != 0) return 0;
    try {
        return std::stoi(sprite.substr(prefix.size()));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace roadplayer
