#pragma once

namespace game {

// The downloadable and shipped bundles of town, event and atlas content.
enum class AssetBundleType : int {
    None = 0,
    Build = 1,
    Extend = 2,
    Park_1 = 3,
    Fill = 4,
    New = 5,
    Different = 6,
    Atlas = 7,
    Seek = 8,
    Four = 9,
    Five = 10,
    Park_2 = 11,
    Six = 12,
    Seven = 13,
    Park_3 = 14,
    Eight = 15,
    Baby = 16,
    Park_4 = 17,
    Park_5 = 18,
    Park_6 = 19,
    Nine = 20,
    Ten = 21,
    Role = 22,
    Eleven = 23,
    Twelve = 24,
    Loong = 25,
    Dress = 26,
    Thirteen = 27,
    Fourteen = 28,
};

}  // namespace game
