#pragma once

#include <any>
#include <string>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct HalloweenRow;

// What the collection event's small panels share: their texts, written once when the panel is
// made, the opening animation, a countdown while shown and the close that takes their own
// pop-up entry with it.
class HalloweenSmallPanel : public TickingPanel {
public:
    using Table = PartTable<HalloweenSmallPanel>;

    explicit HalloweenSmallPanel(const HalloweenRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;
    engine::Text* Desc5Text = nullptr;
    engine::Text* Desc6Text = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* BlueText = nullptr;
    engine::Text* GreenText = nullptr;
    engine::Node* Icon = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override {}
    void OnClickedCloseBtn() override;
    virtual void OnClickedBtn() { OnClickedCloseBtn(); }
    virtual void ClosePanel();

protected:
    virtual const Table& parts() const = 0;
    virtual void SetLanguageInit() = 0;
    // The title, a text, its button and the close button at their usual places, and `more`.
    static Table MakeTable(const char* owner, std::vector<Part<HalloweenSmallPanel>> more);
    static std::string Text(int row);
    const HalloweenRow* row_;
    // The pop-up entry the close removes; none when empty.
    std::string ownEntry_;
};

// The notice before the start and the welcome at the first meeting; closed while the event
// runs it starts the event's intro plot.
class HalloweenStartPanel : public HalloweenSmallPanel {
public:
    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void ClosePanel() override;

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;
};

// The player is below the event's level.
class HalloweenCannotPanel : public HalloweenSmallPanel {
public:
    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;
};

// After the event's completion plot.
class HalloweenCompletePanel : public HalloweenSmallPanel {
public:
    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;
};

// The end: the currency left becomes coins and the milestones are paid, all as it opens.
class HalloweenEndPanel : public HalloweenSmallPanel {
public:
    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();
    void Init(const std::any& data) override;
    void ClosePanel() override;

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;

private:
    int coins_ = 0;
};

// Two more days of the event for a purchase, offered for two days after its end.
class HalloweenExtendPanel : public HalloweenSmallPanel {
public:
    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();
    void UpdateCall() override;
    void OnClickedGreenBtn();
    void ExtendHalloweenTime();
    void OnClickedJumpBtn();

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;

private:
    std::string timeDesc_;
};

// The two hours of double currency.
class HalloweenDoublePanel : public HalloweenSmallPanel {
public:
    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();
    void UpdateCall() override;

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;
};

// The main game's daily limited order, whatever event runs.
class HalloweenLimitedPanel : public HalloweenSmallPanel {
public:
    using HalloweenSmallPanel::HalloweenSmallPanel;
    static const Table& Parts();
    void UpdateCall() override;

protected:
    const Table& parts() const override { return Parts(); }
    void SetLanguageInit() override;
};

}  // namespace game
