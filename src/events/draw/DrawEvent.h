#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "events/draw/DrawRules.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

struct DrawConfigs;
struct DrawData;

// The colour-code game's ties to the running game: its record and configuration, the points
// that orders bring, payments saved with the step they belong to, the colour figures and the
// panels' names.
class DrawEvent {
public:
    static constexpr const char* kPanel = "DrawPanel";
    static constexpr const char* kPackPanel = "DrawPackPanel";
    static constexpr const char* kCard = "DrawTaskItem";
    static constexpr const char* kBadge = "DrawItem";
    static constexpr const char* kFigure = "DrawFigure";
    static constexpr int kRewardTitle = 18;

    static DrawData& Data();
    static const DrawConfigs& Configs();
    static bool IsShown();
    static int Levels();

    // Points from a handed-in order (`Candy` - 1) while the button shows; nothing below 1.
    static void UpdateDrawData(int count);
    // Pays `list` and saves with the step that earned it; shows it in the reward panel.
    static void PayAndShow(const std::vector<CommodityItem>& list, std::function<void()> call);

    static std::string GetSkinName(int colour);
    // The colour figure on `at`, loaded on first use; null, logged, without its skeleton.
    static engine::SkeletonAnimation* Figure(engine::Node* at);
    static void Dress(engine::Node* at, int colour, const char* animation);
    // The figure's picture in the window, which draws no skeleton: its colour, and whether it
    // stands in a wrong slot.
    static std::string FigurePicture(int colour, bool wrong);

    // The strip card's count again, while the board shows.
    static void RefreshTaskItem();
};

}  // namespace game
