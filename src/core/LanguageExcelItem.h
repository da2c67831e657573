#pragma once

#include <string>

#include "core/ExcelItemBase.h"

namespace game {

// One text of the game in every language.
struct LanguageExcelItem : ExcelItemBase {
    std::string English;
    std::string Chinese;
    std::string Spanish;
    std::string French;
    std::string German;
    std::string Italian;
    std::string Portuguese;
    std::string Korean;
    std::string Chinesetraditional;
    std::string Japanese;
    std::string Russian;

    // The text for a player's LanguageType; unknown numbers and empty cells read English.
    const std::string& Text(int languageType) const;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("English", English);
        v("Chinese", Chinese);
        v("Spanish", Spanish);
        v("French", French);
        v("German", German);
        v("Italian", Italian);
        v("Portuguese", Portuguese);
        v("Korean", Korean);
        v("Chinesetraditional", Chinesetraditional);
        v("Japanese", Japanese);
        v("Russian", Russian);
    }
};

}  // namespace game
