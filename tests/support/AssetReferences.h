#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {
class GameDataMgr;
}

namespace testing_support {

// Every sprite and sound clip that the shipped game names: string literals in src/ (sprites
// by their "icon/" prefix, clips where they are handed to the sound manager or picked in a
// function about sounds), the tables, and the configurations, panels, prefabs, effects and
// plots under assets/. Names the code builds at run time ("icon/piece_box_" + n) are
// expanded from the content; a built name with no expansion rule is listed as unexpanded, so
// a new one cannot slip past the check.
class AssetReferences {
public:
    using Names = std::map<std::string, std::string>;  // name -> where it is named first

    AssetReferences(const std::filesystem::path& sourceRoot, const std::filesystem::path& assetRoot,
                    const game::GameDataMgr& tables);

    const Names& sprites() const { return sprites_; }
    const Names& clips() const { return clips_; }  // names below "sounds/"
    const std::vector<std::string>& unexpanded() const { return unexpanded_; }
    const std::vector<std::string>& unreadable() const { return unreadable_; }

    // "name (where)" for each sprite without assets/<name>.svg or .png, and each clip
    // without assets/sounds/<name>.ogg.
    std::vector<std::string> MissingPictures() const;
    std::vector<std::string> MissingClips() const;

private:
    void ReadSources(const std::filesystem::path& sourceRoot);
    void ReadSourceFile(const std::filesystem::path& file, const std::string& where);
    void ReadSpriteLiterals(const std::string& line, const std::string& where);
    void ReadClipLiterals(const std::string& line, const std::string& where, bool soundFunction);
    void ReadTables();
    void ReadJsonAssets();
    void ReadSkeletons();
    void Expand(Names& into, const std::string& prefix, const std::string& where);
    std::vector<std::string> SpriteExpansion(const std::string& prefix, bool& known) const;
    std::vector<std::string> ClipExpansion(const std::string& prefix, bool& known) const;

    std::filesystem::path assets_;
    const game::GameDataMgr& tables_;
    Names sprites_;
    Names clips_;
    std::vector<std::string> unexpanded_;
    std::vector<std::string> unreadable_;
};

}  // namespace testing_support
