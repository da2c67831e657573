#pragma once

#include <string>

namespace game {

// The fixed test logins of the editor variant (and the base's Apple login), ready to send:
// the field names are the server's, the values are test data of the build.
class TestLoginData {
public:
    static std::string Guest();
    static std::string Apple();
    static std::string Google();
};

}  // namespace game
