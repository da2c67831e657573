#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Field visitor that only lists a row type's column names, in declaration order.
class ExcelColumnNames {
public:
    template <class T>
    void operator()(std::string_view column, T&) {
        names_.emplace_back(column);
    }

    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
};

}  // namespace game
