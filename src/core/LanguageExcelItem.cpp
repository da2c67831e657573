/*
 * Selects a text column through a pointer, so the reference returned points into the row itself
 * and is valid only while that row lives.
 */
#include "core/LanguageExcelItem.h"

namespace game {

const std::string& LanguageExcelItem::Text(int languageType) const {
    // LanguageType numbers follow the language menu, not the column order.
    const std::string* text = &English;
    switch (languageType) {
        case 1: text = &Chinese; break;
        case 2: text = &French; break;
        case 3: text = &German; break;
        case 4: text = &Japanese; break;
        case 5: text = &Italian; break;
        case 6: text = &Portuguese; break;
        case 7: text = &Chinesetraditional; break;
        case 8: text = &Korean; break;
        case 9: text = &Spanish; break;
        case 10: text = &Russian; break;
        default: break;
    }
    // Number 9 with an empty Spanish cell gives English; when English is empty too, the caller
    // gets an empty string.
    return text->empty() ? English : *text;
}

}  // namespace game
