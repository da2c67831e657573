#include "roadplayer/StartingSave.h"

#include <string_view>
#include <type_traits>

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

struct SeenTutorials {
    template <class T>
    void operator()(const char* name, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (std::string_view(name) == "IsGuide") value = false;
        } else if constexpr (requires { value->Fields(*this); }) {
            if (value) value->Fields(*this);
        }
    }
};

}  // namespace

void SeeEveryEventTutorial(game::PlayerData& save) {
    SeenTutorials seen;
    save.Fields(seen);
}

void ClearOperateFlags(game::PlayerData& save) {
    ClearFlags clear;
    game::RecordOf(save.OperateData).Fields(clear);
}

}  // namespace roadplayer
