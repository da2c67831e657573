#pragma once

namespace game {

// Town characters; the value also names head icons and skin models.
enum class CharacterType : int {
    Queen = 0,
    Feier = 1,
    Jacob = 2,
    Paul = 3,
    William = 4,
    Mistress = 5,
    Esme = 6,
    Donkey = 7,
    Pete = 8,
    Anna = 9,
    Bailey = 10,
    Bao = 11,
    Cahors = 12,
    Chef = 13,
    Lydia = 14,
    Cooper = 15,
    BadCop = 16,
    Hooligan = 17,
    Brixley = 18,
    None = 19,
    Cat = 20,
    Phone = 21,
    Zoya = 22,
    Eric = 23,
    Jack = 24,
    Passerby = 25,
    Olivia = 26,
};

// Readers take 0..Olivia and keep the default for anything else.
constexpr CharacterType EnumLast(CharacterType) { return CharacterType::Olivia; }

}  // namespace game
