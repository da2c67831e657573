#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/RichText.h"

namespace engine {

class Node;

// The sheet of pictures that `<sprite=N>` in the text on the same node shows, by index: a price
// in diamonds and a countdown both write `<sprite=0>`, each label names its own picture for it.
// A text without a sheet of its own uses the game's shared one.
class TextSprites : public Component {
public:
    const std::vector<std::string>& names() const { return names_; }
    void SetNames(std::vector<std::string> names) { names_ = std::move(names); }

    // The picture an inline sprite of a text on `node` shows: its name when the tag gives one,
    // else entry N of the node's own sheet, else of `shared`; an index past both is no picture
    // ("sprite N", drawn as a placeholder).
    static std::string NameOf(const Node& node, const RichText::Run& run, const std::vector<std::string>& shared);

private:
    std::vector<std::string> names_;
};

}  // namespace engine
