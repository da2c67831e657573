#pragma once

#include <array>
#include <string>

#include "engine/Math.h"
#include "net/WorldRankUser.h"
#include "ui/NodeLookup.h"
#include "ui/SlideItem.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One row of the world ranking: another player's, or the player's own drawn from the device.
class WorldRankItem : public SlideItem {
public:
    static constexpr int kBadges = 3;  // places 1 to 3 show a badge instead of a number

    engine::Image* Photo = nullptr;
    engine::Image* Head = nullptr;
    engine::Image* Frame = nullptr;
    std::array<engine::Node*, kBadges> Rank{};
    engine::Text* RankText = nullptr;
    engine::Text* ExpText = nullptr;
    engine::Text* GoldText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* NameText = nullptr;
    std::array<std::string, 2> Bg{"icon/rank_item_bg", "icon/rank_item_self"};

    static const PartTable<WorldRankItem>& Parts();
    void Init(int index, const std::any& data) override;
    void SelfInit();
    void OtherInit(const WorldRankUser& row, int index);
    // The own row under the list, at the server's place.
    void SetWorldPanelItem(int place);

private:
    void Bind();
    void Colour(engine::Color names, engine::Color numbers) const;
    void ShowPlace(int place) const;
    void Fill(int head, int frame, const std::string& exp, const std::string& gold, const std::string& level,
              const std::string& name) const;

    bool bound_ = false;
};

}  // namespace game
