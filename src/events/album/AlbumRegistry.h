#pragma once

namespace game {

// The component classes the album's assets name.
class AlbumRegistry {
public:
    static void Register();
};

}  // namespace game
