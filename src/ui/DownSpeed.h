#pragma once

#include <string>

namespace game {

// The download speed text of the bundle widget, from the server client's running byte count
// read once a tick.
class DownSpeed {
public:
    // The text for this tick's count; the count is kept for the next tick.
    std::string Next(int bytesCount);
    // At most 4 characters of the value, then "/kb", or from 1024 kilobytes in megabytes "/mb".
    static std::string Format(float kilobytes);

private:
    int stored_ = 0;
};

}  // namespace game
