#pragma once

#include <memory>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace game {

// The Farm's completion: the finished strip of the farm chain. It grants nothing.
class FarmEndPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* ProgressBottom = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    std::shared_ptr<engine::Material> GrayMaterial;
    std::shared_ptr<engine::Material> DefaultMaterial;

    static const PartTable<FarmEndPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
};

}  // namespace game
