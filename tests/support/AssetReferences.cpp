#include "support/AssetReferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/data/PieceData.h"
#include "events/draw/DrawEvent.h"
#include "events/draw/DrawItem.h"
#include "events/draw/DrawRules.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"

namespace testing_support {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The board plays "Mergelv" + min(level - 1, 10).
constexpr int kMergeSoundCap = 10;

// The engine names no game content (its comments give made-up examples), and the sound
// manager's own file names its timer and its players, not the game's clips.
bool NotGameCode(const std::string& where) {
    return where.rfind("src/engine/", 0) == 0 || where == "src/core/SoundManager.cpp" || where == "src/core/SoundManager.h";
}

bool Comment(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && (line.compare(first, 2, "//") == 0 || line[first] == '*');
}

const std::regex kSpriteLiteral(R"re("(icon/[A-Za-z0-9_/]*)"(\s*\)?\s*\+)?)re");
const std::regex kClipCall(R"re(\b(PlaySound|SetBGM|CloseLoopSound|HasPlayLoopSound)\(\s*"([A-Za-z0-9_]+)"(\s*\+)?)re");
const std::regex kIdentifierLiteral(R"re("([A-Za-z][A-Za-z0-9_]*)")re");
// A function about sounds: one named after them (its first line has "Sound("), or one that
// keeps a clip name in `sound`.
const std::regex kSoundVariable(R"re(\b(char\s*\*|std::string)\s+sound\b)re");

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A definition at file level: it opens on column 0 and closes with a lone "}".
bool OpensFunction(const std::string& line) {
    if (line.empty() || line.back() != '{' || std::isspace(static_cast<unsigned char>(line[0]))) return false;
    for (const char* keyword : {"namespace", "class", "struct", "enum", "union", "}", "#", "/"})
        if (line.rfind(keyword, 0) == 0) return false;
    return true;
}

void Walk(const json& node, const std::function<void(const std::string&, const json&)>& visit) {
    if (node.is_object())
        for (const auto& [key, value] : node.items()) {
            visit(key, value);
            Walk(value, visit);
        }
    else if (node.is_array())
        for (const json& v : node) Walk(v, visit);
}

bool SpriteKey(const std::string& key) { return key == "sprite" || key == "Icon" || key.rfind("img", 0) == 0; }
bool ClipListKey(const std::string& key) { return key == "PlayMusic" || key == "StopMusic"; }

bool HasPicture(const fs::path& base) {
    return fs::exists(base.string() + ".svg") || fs::exists(base.string() + ".png");
}

std::vector<std::string> Missing(const AssetReferences::Names& names, const std::function<bool(const std::string&)>& has) {
    std::vector<std::string> out;
    for (const auto& [name, where] : names)
        if (!has(name)) out.push_back(name + " (" + where + ")");
    return out;
}

}  // namespace

AssetReferences::AssetReferences(const fs::path& sourceRoot, const fs::path& assetRoot, const game::GameDataMgr& tables)
    : assets_(assetRoot), tables_(tables) {
    ReadSources(sourceRoot);
    ReadTables();
    ReadJsonAssets();
    ReadSkeletons();
}

void AssetReferences::ReadSources(const fs::path& sourceRoot) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / "src")) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the first place named is the same on every machine
    for (const fs::path& file : files) {
        const std::string where = fs::relative(file, sourceRoot).generic_string();
        if (!NotGameCode(where)) ReadSourceFile(file, where);
    }
}

void AssetReferences::ReadSourceFile(const fs::path& file, const std::string& where) {
    const std::vector<std::string> lines = Lines(ReadText(file));
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t end = i;
        bool soundFunction = false;
        if (OpensFunction(lines[i])) {
            while (end + 1 < lines.size() && lines[end] != "}") ++end;
            soundFunction = lines[i].find("Sound(") != std::string::npos;
            for (size_t k = i; k <= end && !soundFunction; ++k)
                soundFunction = lines[k].find(" sound") != std::string::npos && std::regex_search(lines[k], kSoundVariable);
        }
        for (size_t k = i; k <= end; ++k) {
            if (lines[k].find('"') == std::string::npos || Comment(lines[k])) continue;
            const std::string at = where + ":" + std::to_string(k + 1);
            ReadSpriteLiterals(lines[k], at);
            ReadClipLiterals(lines[k], at, soundFunction);
        }
        i = end;
    }
}

namespace {

// A literal handed to a node lookup (`Find("icon/shadow")`, `GetChildByPath(cell, "icon/x")`) is a
// path through the tree.
bool NodePathArgument(const std::string& line, size_t at) {
    const std::string before = line.substr(0, at);
    for (const char* call : {"Find(", "GetChildByPath("}) {
        const size_t open = before.rfind(call);
        if (open == std::string::npos) continue;
        int depth = 1;  // the call's own parenthesis, still open at the literal unless closed on the way
        for (size_t i = open + std::strlen(call); i < before.size() && depth > 0; ++i)
            depth += before[i] == '(' ? 1 : before[i] == ')' ? -1 : 0;
        if (depth > 0) return true;
    }
    return false;
}

}  // namespace

void AssetReferences::ReadSpriteLiterals(const std::string& line, const std::string& where) {
    if (line.find("\"icon/") == std::string::npos) return;  // std::regex is slow; most lines name no sprite
    for (std::sregex_iterator it(line.begin(), line.end(), kSpriteLiteral), stop; it != stop; ++it) {
        const std::string name = (*it)[1];
        if (NodePathArgument(line, static_cast<size_t>(it->position()))) continue;  // a child named "icon", not a sprite
        const bool built = (*it)[2].matched || name.back() == '_' || name.back() == '/';
        if (built) Expand(sprites_, name, where);
        else sprites_.emplace(name, where);
    }
}

void AssetReferences::ReadClipLiterals(const std::string& line, const std::string& where, bool soundFunction) {
    const bool call = line.find("Sound(") != std::string::npos || line.find("SetBGM(") != std::string::npos;
    if (!call && !soundFunction) return;
    for (std::sregex_iterator it(line.begin(), line.end(), kClipCall), stop; it != stop; ++it) {
        if ((*it)[3].matched) Expand(clips_, (*it)[2], where);
        else clips_.emplace((*it)[2], where);
    }
    if (!soundFunction || (call && std::regex_search(line, kClipCall))) return;
    for (std::sregex_iterator it(line.begin(), line.end(), kIdentifierLiteral), stop; it != stop; ++it)
        clips_.emplace((*it)[1], where);
}

void AssetReferences::ReadTables() {
    for (const auto& row : tables_.MergeItemInfoExcelData.items)
        if (!row.Icon.empty()) sprites_.emplace(row.Icon, "merge item " + std::to_string(row.Id));
}

void AssetReferences::ReadJsonAssets() {
    for (const char* folder : {"panel", "prefab", "configs", "effect", "plot", "seek"}) {
        if (!fs::is_directory(assets_ / folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(assets_ / folder))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string where = std::string(folder) + "/" + file.stem().string();
            const json tree = json::parse(ReadText(file), nullptr, false);
            if (tree.is_discarded()) {
                unreadable_.push_back(where);
                continue;
            }
            Walk(tree, [&](const std::string& key, const json& value) {
                if (SpriteKey(key) && value.is_string() && !value.get<std::string>().empty())
                    sprites_.emplace(value.get<std::string>(), where);
                if (ClipListKey(key) && value.is_array())
                    for (const json& clip : value)
                        if (clip.is_string()) clips_.emplace(clip.get<std::string>(), where);
            });
        }
    }
}

// An attachment with a folder is the picture a figure shows in that skin.
void AssetReferences::ReadSkeletons() {
    for (const char* folder : {"skeleton", "spine"}) {
        if (!fs::is_directory(assets_ / folder)) continue;
        for (const auto& entry : fs::directory_iterator(assets_ / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string where = std::string(folder) + "/" + entry.path().stem().string();
            const json tree = json::parse(ReadText(entry.path()), nullptr, false);
            if (tree.is_discarded()) {
                unreadable_.push_back(where);
                continue;
            }
            Walk(tree, [&](const std::string& key, const json& value) {
                const auto picture = [&](const json& v) {
                    if (v.is_string() && v.get<std::string>().find('/') != std::string::npos) sprites_.emplace(v.get<std::string>(), where);
                };
                if (key == "attachment") picture(value);
                if (key == "attachments" && value.is_object())
                    for (const auto& [slot, attachment] : value.items()) picture(attachment);
            });
        }
    }
}

void AssetReferences::Expand(Names& into, const std::string& prefix, const std::string& where) {
    bool known = false;
    const auto names = &into == &sprites_ ? SpriteExpansion(prefix, known) : ClipExpansion(prefix, known);
    if (!known) unexpanded_.push_back("\"" + prefix + "\" + ... (" + where + ")");
    for (const std::string& name : names) into.emplace(name, where);
}

std::vector<std::string> AssetReferences::SpriteExpansion(const std::string& prefix, bool& known) const {
    std::vector<std::string> out;
    known = true;
    if (prefix == "icon/double_icon_" || prefix == "icon/binggo_icon_") {
        out = {prefix + "1", prefix + "2"};  // the boost switch off and on; a card's cell unmarked and marked
    } else if (prefix == "icon/piece_box_") {
        std::set<int> boxes = {game::PieceData{}.BoxIndex};
        const json scene = json::parse(ReadText(assets_ / "configs/initScene.json"), nullptr, false);
        Walk(scene, [&boxes](const std::string& key, const json& value) {
            if (key == "BoxIndex" && value.is_number_integer()) boxes.insert(value.get<int>());
        });
        for (const int box : boxes) out.push_back(prefix + std::to_string(box));
    } else if (prefix == "icon/fish_piece_") {
        for (int n = 1; n <= 3; ++n) out.push_back(prefix + std::to_string(n));  // the Farm's three box covers
    } else if (prefix == "icon/transition_icon_") {
        for (size_t i = 0; i < game::ConfigMgr::TransitionColorList.size(); ++i) out.push_back(prefix + std::to_string(i));
    } else if (prefix == "icon/guide_role_") {
        const auto steps = game::GuideConfigs::FromText(ReadText(assets_ / "configs/GuideConfigs.json"));
        for (size_t i = 0; i < steps.List.size(); ++i)
            if (steps.List[i].IsTalk)
                out.push_back(game::GuidePanel::RoleIcon(static_cast<int>(i), static_cast<int>(steps.List[i].RoleType)));
    } else if (prefix == "icon/dice_icon_") {
        // The dice cells of the board show their count.
        std::set<int> counts;
        const json board = json::parse(ReadText(assets_ / "configs/MonopolyConfigs.json"), nullptr, false);
        Walk(board, [&counts](const std::string& key, const json& value) {
            if (key == "Item" && value.value("Type", -1) == 10) counts.insert(value.value("Count", 0));
        });
        for (const int count : counts) out.push_back(prefix + std::to_string(count));
    } else if (prefix == "icon/head_icon_") {
        for (const auto& m : tables_.MissionInfoExcelData.items) out.push_back(prefix + std::to_string(m.TaskAvatar));
        for (int n = 0; n <= 20; ++n) out.push_back(prefix + std::to_string(n));  // the race rivals' avatars
    } else if (prefix == "icon/skin_icon_") {
        out = {prefix + "1", prefix + "2", prefix + "3"};  // the first three slots of the skin strip
    } else if (prefix == "icon/role_") {
        // One card per skin of every character.
        const json configs = json::parse(ReadText(assets_ / "configs/CharacterConfigs.json"), nullptr, false);
        for (const json& entry : configs.value("list", json::array()))
            for (size_t i = 0; i < entry.value("Skin", json::array()).size(); ++i)
                out.push_back(prefix + std::to_string(entry.value("Type", 0)) + "_" + std::to_string(i));
    } else if (prefix == "icon/") {
        // The skin strip shows the building itself for park items and from the fourth skin on.
        for (const auto& entry : fs::recursive_directory_iterator(assets_ / "bundles")) {
            // The Dress houses' slot art is named house_slot too, and is no building.
            if (entry.path().parent_path().filename() == "dress") continue;
            if (entry.path().parent_path().filename() == "atlas") continue;  // album cards, by their card keys
            if (entry.path().parent_path().filename() == "baby") continue;  // the Baby track's cells, by section and cell
            int id = 0, skin = 0;
            const std::string stem = entry.path().stem().string();
            if (std::sscanf(stem.c_str(), "%d_%d", &id, &skin) == 2 && (id >= 8000 || skin >= 3)) out.push_back(prefix + stem);
        }
    } else if (prefix == "icon/draw_figure_") {
        // The Draw figures' pictures, one per colour and wrong slot (the window draws no skeleton).
        for (int colour = 0; colour < game::DrawRules::kColours; ++colour)
            for (const bool wrong : {false, true}) out.push_back(game::DrawEvent::FigurePicture(colour, wrong));
    } else if (prefix == "icon/draw_row_") {
        // The colour game's rows, one per code length.
        for (int n = game::DrawRules::GetCount(0); n <= game::DrawRules::kColours; ++n) out.push_back(game::DrawItem::RowSprite(n));
    } else if (prefix == "icon/illustrated_info_") {
        out = {prefix + "1", prefix + "2", prefix + "3"};  // a permanent and a season card's back, an owned card's
    } else if (prefix == "icon/illustrated_icon_") {
        // A past season's picture, for every season the album's themes name.
        std::set<std::string> seasons;
        const json album = json::parse(ReadText(assets_ / "configs/IllustratedConfigs.json"), nullptr, false);
        for (const json& theme : album.value("List", json::array()))
            if (theme.value("IsSeason", false)) seasons.insert(theme.value("Code", std::string()));
        for (const std::string& season : seasons) out.push_back(prefix + season);
    } else if (prefix == "icon/triple_icon_") {
        // Every tile kind of the shipped Triple levels.
        std::set<int> kinds;
        for (const auto& entry : fs::directory_iterator(assets_ / "Json")) {
            if (entry.path().filename().string().rfind("Triple_", 0) != 0) continue;
            const json level = json::parse(ReadText(entry.path()), nullptr, false);
            Walk(level, [&kinds](const std::string& key, const json& value) {
                if (key == "Type" && value.is_number_integer()) kinds.insert(value.get<int>());
            });
        }
        for (const int kind : kinds) out.push_back(prefix + std::to_string(kind));
    } else if (prefix == "icon/bailey_icon_") {
        // The Bailey bar's segments: in progress 1 to 3, claimed 4 to 6.
        for (int n = 1; n <= 6; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/bailey_reward_bg_") {
        // A reward card's picture by its rows of rewards, one to three.
        for (int n = 1; n <= 3; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/sailboat_icon_") {
        // The races' places, first to fifth.
        for (int n = 1; n <= 5; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/animal_icon_" || prefix == "icon/ghost_icon_") {
        // The dig boards' animals and ghosts, ids 1 to 10.
        for (int id = 1; id <= 10; ++id) out.push_back(prefix + std::to_string(id));
    } else if (prefix == "icon/pinball_star_") {
        // The Pinball bumpers: the plain star, and one of five at the full combo.
        for (int n = 1; n <= 6; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/fortune_fruit_") {
        // The grid shooter's pieces: five fruits, the line piece and the all-clear.
        for (int n = 1; n <= 7; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/balloon_icon_" || prefix == "icon/balloon_pole_") {
        // The darts game's balloons and strings, pictures 1 to 3.
        for (int n = 1; n <= 3; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/push_icon_") {
        // The duel's cards: the blank (0), the player's eight and the robot's eight.
        for (int n = 0; n <= 16; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/peak_") {
        // The Peak reward's podium pictures: the trophy (_0) and its decoration (_1) of places 1 to 3.
        for (int place = 1; place <= 3; ++place)
            for (const char* part : {"_0", "_1"}) out.push_back(prefix + std::to_string(place) + part);
    } else if (prefix == "icon/archaeology_") {
        // The dig-down board's bricks: look and tier count of every brick its rows name.
        std::set<std::string> bricks;
        const json rows = json::parse(ReadText(assets_ / "configs/ArchaeologyConfigs.json"), nullptr, false);
        for (const json& row : rows.value("Items", json::array()))
            for (const json& cell : row.value("List", json::array())) {
                if (cell.value("IsGoods", false)) continue;
                const json brick = cell.value("Brick", json::object());
                bricks.insert(std::to_string(brick.value("Type", 0)) + "_" +
                              std::to_string(brick.value("Reward", json::array()).size()));
            }
        for (const std::string& brick : bricks) out.push_back(prefix + brick);
    } else if (prefix == "icon/castle_update_") {
        out = {prefix + "1", prefix + "2"};  // a progress row ahead of the points, and reached
    } else if (prefix == "icon/thanksGiving_rank_") {
        // The rankings' medals of places 1 to 3 and the picture of every later place.
        for (int place = 1; place <= 4; ++place) out.push_back(prefix + std::to_string(place));
    } else if (prefix == "icon/fish_piece_") {
        // The Fishing first board's box covers.
        std::set<int> covers = {game::PieceData{}.BoxIndex};
        const json board = json::parse(ReadText(assets_ / "configs/FishingConfigs.json"), nullptr, false);
        for (const json& row : board.value("Checkerboard", json::array())) covers.insert(row.value("Code", 0));
        for (const int cover : covers) out.push_back(prefix + std::to_string(cover));
    } else if (prefix == "icon/blindbox_icon_") {
        for (const int frame : {2, 3, 4, 6, 7}) out.push_back(prefix + std::to_string(frame));  // by rarity, and uncaught
    } else if (prefix == "icon/blindbox_box_") {
        for (int box = 1; box <= 4; ++box) out.push_back(prefix + std::to_string(box));  // three colours and the guarantee
    } else if (prefix == "icon/fish_level_") {
        for (int rarity = 1; rarity <= 4; ++rarity) out.push_back(prefix + std::to_string(rarity));
    } else if (prefix == "icon/draw_top_") {
        // The colour game's level strip: first, middle and last segments.
        for (int n = 1; n <= 3; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/magic_icon_") {
        // The line board's two alternating cell backgrounds.
        for (int n = 1; n <= 2; ++n) out.push_back(prefix + std::to_string(n));
    } else if (prefix == "icon/camera_icon_" || prefix == "icon/frame_icon_") {
        // Cameras and frames as rewards: no shipped content grants them yet.
    } else {
        known = false;
    }
    return out;
}

std::vector<std::string> AssetReferences::ClipExpansion(const std::string& prefix, bool& known) const {
    std::vector<std::string> out;
    known = prefix == "Mergelv";
    if (!known) return out;
    for (const auto& row : tables_.MergeItemInfoExcelData.items)
        if (row.Level >= 2) out.push_back(prefix + std::to_string(std::min(row.Level - 1, kMergeSoundCap)));
    return out;
}

std::vector<std::string> AssetReferences::MissingPictures() const {
    return Missing(sprites_, [this](const std::string& name) { return HasPicture(assets_ / name); });
}

std::vector<std::string> AssetReferences::MissingClips() const {
    return Missing(clips_, [this](const std::string& name) { return fs::exists(assets_ / "sounds" / (name + ".ogg")); });
}

}  // namespace testing_support
