#pragma once

#include <string>
#include <vector>

namespace game {

// The look of the limited pack for one art code.
struct LimitedItemConfigs {
    std::string Code;
    std::string Bg;
    std::string ShopBg;
    std::string ShopTimeBg;
    std::string Icon;

    template <class V>
    void Fields(V& v) {
        v("Code", Code);
        v("Bg", Bg);
        v("ShopBg", ShopBg);
        v("ShopTimeBg", ShopTimeBg);
        v("Icon", Icon);
    }
};

struct LimitedConfigs {
    std::vector<LimitedItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game
