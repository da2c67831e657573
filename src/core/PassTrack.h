#pragma once

#include <vector>

namespace game {

// The rule every points track of the game follows: row i is reached when Count[0] + ... +
// Count[i] is not above the points, so the reached rows are always a prefix of the track.
// Rows are any type with an int `Count`.
struct PassTrack {
    // Count[0] + ... + Count[i]; 0 for i below 0, the whole track for i past its end.
    template <class Row>
    static int Sum(const std::vector<Row>& rows, int i) {
        int sum = 0;
        for (int k = 0; k <= i && k < static_cast<int>(rows.size()); ++k) sum += rows[static_cast<size_t>(k)].Count;
        return sum;
    }
    template <class Row>
    static int Total(const std::vector<Row>& rows) {
        return Sum(rows, static_cast<int>(rows.size()) - 1);
    }
    // The last reached row at `points`, or -1 when not even row 0 is.
    template <class Row>
    static int Reached(const std::vector<Row>& rows, int points) {
        int last = -1;
        int sum = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            sum += rows[i].Count;
            if (sum > points) break;
            last = static_cast<int>(i);
        }
        return last;
    }
};

}  // namespace game
