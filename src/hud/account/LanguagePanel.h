#pragma once

#include <array>
#include <string>

#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The choice of the game's eleven languages; confirming restarts the game in the new one.
class LanguagePanel : public BasePanel {
public:
    static constexpr const char* kName = "LanguagePanel";

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Choose = nullptr;
    std::array<std::string, 2> SpriteList{"icon/language_item", "icon/language_item_chosen"};
    int Index = -1;

    static const PartTable<LanguagePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ItemInit(engine::Node& entry, int index);
    void SetChooseIndex(int index);
    void SetIconOutline(engine::Node* entry, bool selected) const;
    void OnClickedItemBtn(int index);
    void OnClickedBtn();
    // Where entry `index` stands in the two columns.
    static engine::Vec3 EntryPosition(int index);

private:
    engine::Routine CreateItem();
    engine::Node* Entry(int index) const;

    engine::RoutineHandle creating_;
};

}  // namespace game
