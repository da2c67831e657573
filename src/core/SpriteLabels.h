#pragma once

#include <string>
#include <unordered_map>

namespace game {

class GameDataMgr;

// Short labels for sprites drawn without a picture: a merge item reads as its chain's initial
// and its level ("S3"), so a player can tell the pieces of a chain apart.
class SpriteLabels {
public:
    explicit SpriteLabels(const GameDataMgr& tables);

    // The label of a merge item's sprite; empty for any other sprite.
    std::string Label(const std::string& sprite) const;

private:
    std::unordered_map<std::string, std::string> labels_;
};

}  // namespace game
