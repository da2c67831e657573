#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace engine {
class Material;
}

namespace game {

// A pass board with a strip of pictures above it that follows the highest piece of one chain:
// each new highest level lights the next picture, with a flight from the piece to it, and a
// level past the strip completes the event once. The Cake and Jigsaw boards are shapes of it.
class PassStripPanel : public PassBoardPanel {
public:
    struct Shape {
        int firstPicture = 0;  // picture k shows this item + k
        int pictures = 0;
        float step = 70;
        float firstX = 0;
        float scale = 1;
        float slideLimit = 0;
        int chain = 0;
        int completeAbove = 0;  // the strip level past which the event is complete
    };

    engine::Node* Content = nullptr;
    engine::Node* ContentProgress = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    std::shared_ptr<engine::Material> GrayMaterial;
    std::shared_ptr<engine::Material> DefaultMaterial;

    PassStripPanel(PassBoardRow settings, Shape shape);

    static const PartTable<PassStripPanel>& Parts();
    const Shape& shape() const { return shape_; }

    void ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) override;

    void ContentInit();
    void ItemsInit();
    void SetProgressContent();
    void CheckHigh();
    void UpdateHigh(engine::Vec3 position, const std::string& icon, int level, int chain);
    void PieceAnimation(engine::Vec3 position, const std::string& icon, int index);
    // Runs on opening and when a strip flight lands.
    virtual void CheckComplete();

protected:
    // The event record's strip level and its completion flag, and the completion's panel.
    virtual int& StripLevel() = 0;
    virtual bool& PopComplete() = 0;
    virtual void ShowComplete() = 0;
    // Where the strip's flight ends: its sparkle.
    virtual void StripSparkle(engine::Vec3 position) { TripleEffect(position); }

    void OnBuilt() override;
    void OnOpenProgress() override { CheckHigh(); }
    void OnOpenStrip() override { ItemsInit(); }
    void OnOpenComplete() override;
    void AfterChestTaken() override { CheckHigh(); }

    // The strip picture standing for `index`; the last one for an index past the strip.
    engine::Node* Picture(int index) const;

private:
    Shape shape_;
};

}  // namespace game
