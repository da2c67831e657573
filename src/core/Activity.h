#pragma once

#include <array>
#include <cstddef>

namespace game {

// Every timed activity by the number the server sends as `activity_number`. This is the only
// place the numbers are written; everything else names them through this list.
enum class Activity : int {
    FeierPass = 1001,
    Castle = 1002,
    Sailboat = 1003,
    Bailey = 1004,
    Fruit = 1005,
    Seabed = 1006,
    Halloween = 1007,
    Treasure = 1008,
    Find = 1009,
    Anna = 1010,
    ThanksGiving = 1011,
    ChristmasTree = 1012,
    Monopoly = 1013,
    DoubleStore = 1014,
    Triple = 1015,
    Different = 1016,
    Blindbox = 1017,
    SeekGoods = 1018,
    PiggyDiamond = 1019,
    Treasuremap = 1020,
    Draw = 1021,
    Sports = 1022,
    Illustrated = 1023,
    Magic = 1024,
    Racing = 1025,
    Sand = 1026,
    Screw = 1027,
    Balloon = 1028,
    Fishing = 1029,
    Garden = 1030,
    Maze = 1031,
    Cake = 1032,
    CatchGoose = 1033,
    Challenge = 1034,
    Binggo = 1035,
    Search = 1036,
    Baby = 1037,
    Jigsaw = 1038,
    Pinball = 1039,
    Alice = 1040,
    Archaeology = 1041,
    Fortune = 1042,
    Wizard = 1043,
    Easter = 1044,
    Farm = 1045,
    Dinosaur = 1046,
    Loong = 1047,
    Dress = 1048,
};

inline constexpr Activity kFirstActivity = Activity::FeierPass;
inline constexpr Activity kLastActivity = Activity::Dress;

// The number itself, as the server, the save and the button rows key activities.
constexpr int Id(Activity activity) { return static_cast<int>(activity); }

namespace activity_text {

constexpr std::size_t Digits(int value) {
    std::size_t n = 1;
    for (; value >= 10; value /= 10) ++n;
    return n;
}

// The parts joined by "_", with one more "_" after the last when `Open`.
template <bool Open, int... Parts>
struct Joined {
    static constexpr std::size_t kLength = ((Digits(Parts) + 1) + ...) - (Open ? 0 : 1);
    static constexpr std::array<char, kLength + 1> Make() {
        std::array<char, kLength + 1> out{};
        std::size_t at = 0;
        for (const int part : {Parts...}) {
            for (std::size_t d = Digits(part); d-- > 0;) {
                int digit = part;
                for (std::size_t k = 0; k < d; ++k) digit /= 10;
                out[at++] = static_cast<char>('0' + digit % 10);
            }
            if (at < kLength) out[at++] = '_';
        }
        return out;
    }
    static constexpr std::array<char, kLength + 1> kText = Make();
};

}  // namespace activity_text

// An event code or purchase tag made of the activity number and sub-codes: "1027_2_1_2", or "1001"
// with none.
template <Activity A, int... Sub>
inline constexpr const char* kActivityCode = activity_text::Joined<false, Id(A), Sub...>::kText.data();

// The start of a code that goes on with a price id or step: "1032_", "1032_3_".
template <Activity A, int... Sub>
inline constexpr const char* kActivityPrefix = activity_text::Joined<true, Id(A), Sub...>::kText.data();

}  // namespace game
