/*
 * Carries a mail as plain values, nearly all of them text, and shows each one by name to whatever
 * visitor is passed to Fields. The visitor decides whether the values are read or written, so the
 * member list and the key list have to stay in step.
 */
#pragma once

#include <string>

namespace game {

// One mail from the server, with its title and body in every shipped language.
struct NotiveInfo {
    // The title and content without a language prefix stand beside ten prefixed pairs, none of
    // which is named for English.
    std::string title;
    std::string receive_code;
    std::string content;
    // Amounts arrive as text and start out empty, not "0", so code that adds them up must convert
    // them and allow for an empty string.
    std::string gold;
    std::string diamond;
    std::string goods_ids;  // comma-separated item ids
    std::string physical_power;
    // Compare with the text "1"; a fresh record holds an empty string and so counts as unclaimed.
    std::string is_receive;  // "1" once claimed
    std::string small_image_url;
    std::string big_image_url;
    std::string create_time;
    std::string expire_time;
    // JSON inside a JSON string: reading the mail yields only the text, and the state in it needs
    // a parse of its own.
    std::string scene;  // a whole saved player state as JSON, or empty
    std::string is_reload_data;
    // These three are real numbers and start at 0, so a key that was absent looks the same as a 0
    // that was sent.
    int ranking = 0;
    int integral = 0;
    int decorateIndex = 0;
    std::string chinese_title;
    std::string zh_hant_title;
    std::string spanish_title;
    std::string russian_title;
    std::string french_title;
    std::string german_title;
    std::string italian_title;
    std::string japanese_title;
    std::string korean_title;
    std::string portuguese_title;
    std::string chinese_content;
    std::string zh_hant_content;
    std::string spanish_content;
    std::string russian_content;
    std::string french_content;
    std::string german_content;
    std::string italian_content;
    std::string japanese_content;
    std::string korean_content;
    std::string portuguese_content;

    // Members are passed as non-const references, which lets one list serve a visitor that fills
    // them as well as one that only reads. A new language needs two members above and two lines
    // here; a member without a line here is never seen by the visitor.
    template <class V>
    void Fields(V& v) {
        v("title", title);
        v("receive_code", receive_code);
        v("content", content);
        v("gold", gold);
        v("diamond", diamond);
        v("goods_ids", goods_ids);
        v("physical_power", physical_power);
        v("is_receive", is_receive);
        v("small_image_url", small_image_url);
        v("big_image_url", big_image_url);
        v("create_time", create_time);
        v("expire_time", expire_time);
        v("scene", scene);
        v("is_reload_data", is_reload_data);
        v("ranking", ranking);
        v("integral", integral);
        v("decorateIndex", decorateIndex);
        v("chinese_title", chinese_title);
        v("zh_hant_title", zh_hant_title);
        v("spanish_title", spanish_title);
        v("russian_title", russian_title);
        v("french_title", french_title);
        v("german_title", german_title);
        v("italian_title", italian_title);
        v("japanese_title", japanese_title);
        v("korean_title", korean_title);
        v("portuguese_title", portuguese_title);
        v("chinese_content", chinese_content);
        v("zh_hant_content", zh_hant_content);
        v("spanish_content", spanish_content);
        v("russian_content", russian_content);
        v("french_content", french_content);
        v("german_content", german_content);
        v("italian_content", italian_content);
        v("japanese_content", japanese_content);
        v("korean_content", korean_content);
        v("portuguese_content", portuguese_content);
    }
};

}  // namespace game
