#include "roadplayer/StartingSave.h"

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

}  // namespace

void ClearOperateFlags(game::PlayerData& save) {
    ClearFlags clear;
    game::RecordOf(save.OperateData).Fields(clear);
}

}  // namespace roadplayer
