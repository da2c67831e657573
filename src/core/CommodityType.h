#pragma once

namespace game {

// What a reward or price entry pays; the numbers are saved and sent by the server.
enum class CommodityType : int {
    Energy = 0,
    Diamond = 1,
    Piece = 2,
    Gold = 3,
    Network = 4,
    Build = 5,
    Castle = 6,
    Fruit = 7,
    Magnifier = 8,
    Snowball = 9,
    Sieve = 10,
    Battery = 11,
    Slots = 12,
    Hammer = 13,
    Camera = 14,
    Character = 15,
    Avatar = 16,
    Frame = 17,
    Star = 18,
    Color = 19,
    Halloween = 20,
    ThanksGiving = 21,
    Darts = 22,
    Scissors = 23,
    Card = 24,
    Ball = 25,
    Search = 26,
    Baby = 27,
    Pinball = 28,
    Alice = 29,
    AliceEnergy = 30,
    Fortune = 31,
    Wizard = 32,
    Easter = 33,
    Scythe = 34,
    Shovel = 35,
};

}  // namespace game
