/*
 * Builds the saves a run can start from, as text. PastTheTutorialSave fills a PlayerData in memory
 * and serializes it, using two visitors that Fields calls with members' names and values to switch
 * flags off. NewGameSave returns a fixed literal instead.
 */
#include "roadplayer/StartingSave.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/RecordOf.h"
#include "core/data/PlayerData.h"

namespace roadplayer {
namespace {

struct ClearFlags {
    template <class T>
    void operator()(const char*, T& value) const {
        if constexpr (std::is_same_v<T, bool>) value = false;
    }
};

// Clears only bools called IsGuide, passing itself down through pointer-like members whose target
// has Fields.
struct SeenTutorials {
    template <class T>
    void operator()(const char* name, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (std::string_view(name) == "IsGuide") value = false;
        } else if constexpr (requires { value->Fields(*this); }) {
            // An empty record is skipped, not created.
            if (value) value->Fields(*this);
        }
    }
};

}  // namespace

void SeeEveryEventTutorial(game::PlayerData& save) {
    SeenTutorials seen;
    save.Fields(seen);
}

// Covers only the bools Fields hands over from OperateData; values of other types stay as they
// were.
void ClearOperateFlags(game::PlayerData& save) {
    ClearFlags clear;
    game::RecordOf(save.OperateData).Fields(clear);
}

std::string PastTheTutorialSave() {
    game::PlayerData save;
    ClearOperateFlags(save);
    // The events' guides lead into their boards; their start pop-ups still show.
    SeeEveryEventTutorial(save);
    save.Level = 1;
    save.Energy = 100;
    game::RecordOf(save.MissionData).MissionId = 6002;
    game::RecordOf(save.MissionData).CompleteList = {6001};
    game::RecordOf(save.TaskData).List = {0};
    game::RecordOf(save.TaskData).Complete = {0};
    save.ChestData = {1301, 120};
    // The first board after its merges: the tool at 31, the gift at 38, the boxed pieces kept.
    const std::vector<std::pair<int, int>> normal = {{31, 1003}, {38, 1004}};
    const std::vector<std::pair<int, int>> boxed = {{16, 1011}, {17, 1021}, {23, 1031}, {24, 1121},
                                                    {36, 1012}, {39, 1022}, {44, 1221}, {45, 1411}};
    // Both lists go through one loop, differing only in status: {31, 1003} becomes a Normal piece
    // with Index 31 and ItemId 1003. Cells without an entry get no piece.
    for (const auto& [cells, status] : {std::pair{normal, game::PieceState::Normal}, std::pair{boxed, game::PieceState::Boxed}})
        for (const auto& [cell, item] : cells) {
            game::PieceData piece;
            piece.Index = cell;
            piece.ItemId = item;
            piece.Status = status;
            save.PieceDataList.push_back(piece);
        }
    return save.ToString();
}

// Names just the one setting, leaving all other values to whatever loads the text.
std::string NewGameSave() { return R"({"SettingData": {"Plot": false}})"; }

}  // namespace roadplayer
