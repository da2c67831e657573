#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Json.h"

namespace engine {

// Files that must be read whole or refused (levels, configurations): where Json's replace rule
// keeps a field's default for a value of the wrong type, these refuse the file.
class ExactJson {
public:
    // False (value untouched) unless the text is JSON of the value's shape and every value
    // present has its field's type and range; `fault` then names the first value that has not
    // ("UprightList", "List.Items"), or says what the text is not.
    template <class T>
    static bool Read(std::string_view text, T& value, std::string& fault) {
        T fresh{};
        const TreeRead read = json_detail::StreamDocument(text, fresh, false);
        // A text that is not JSON reads as nothing at all: not shaped, with nothing counted.
        if (!read.shaped && read.rejected == 0) return fault = "not JSON", false;
        if (!read.shaped) return fault = "not of its shape", false;
        if (read.rejected > 0) {
            fault = (read.firstRejected.empty() ? std::string("a value") : read.firstRejected) + " has the wrong type";
            return false;
        }
        value = std::move(fresh);
        return true;
    }
};

}  // namespace engine
