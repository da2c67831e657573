#pragma once

#include <string>
#include <vector>

namespace game {

// A dig event (Garden, or Search with the same record).
struct GardenData {
    int Level = 0;
    int Count = 2;  // digging tools
    bool IsStart = true;
    bool IsEnd = true;
    bool IsGuide = true;
    std::string Code;
    std::vector<int> GetList;  // tiles dug, in dig order
    std::vector<int> Animal;  // animal id of each animal of the level
    std::vector<int> AnimalCode;  // top-left tile of each animal
    std::vector<int> GetAnimal;  // animals uncovered, in order

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Count", Count);
        v("IsStart", IsStart);
        v("IsEnd", IsEnd);
        v("IsGuide", IsGuide);
        v("Code", Code);
        v("GetList", GetList);
        v("Animal", Animal);
        v("AnimalCode", AnimalCode);
        v("GetAnimal", GetAnimal);
    }
};

}  // namespace game
