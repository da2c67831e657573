/*
 * Declares the panel that compares two player states and keeps one. The text and node pointers
 * start null and are filled by the part table in AwakeInit, which has to run before Init writes to
 * them. Status and Data carry the player's choice and the server's copy from Init and the side
 * buttons to the confirm button.
 */
#pragma once

#include <memory>

#include "core/data/PlayerData.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// After an account sign-in: the device's state and the server's copy side by side; the one
// kept overwrites the other.
class DataPanel : public BasePanel {
public:
    static constexpr const char* kName = "DataPanel";

    // The part pointers are borrowed from the panel's node tree, not owned. One whose path is not
    // found can stay null, so direct uses of the nodes check for it.
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* PhoneLevelText = nullptr;
    engine::Text* PhoneEnergyText = nullptr;
    engine::Text* PhoneGoldText = nullptr;
    engine::Text* PhoneDiamondText = nullptr;
    engine::Text* PhoneBtnText = nullptr;
    engine::Text* NetworkLevelText = nullptr;
    engine::Text* NetworkEnergyText = nullptr;
    engine::Text* NetworkGoldText = nullptr;
    engine::Text* NetworkDiamondText = nullptr;
    engine::Text* NetworkBtnText = nullptr;
    engine::Text* CoverTitleText = nullptr;
    engine::Text* CoverDescText = nullptr;
    engine::Text* CoverRedBtnText = nullptr;
    engine::Text* CoverGreenBtnText = nullptr;
    engine::Node* CoverPhoneIcon = nullptr;
    engine::Node* CoverNetworkIcon = nullptr;
    engine::Node* CoverPanel = nullptr;
    engine::Node* CoverPanelBg = nullptr;
    // True when the device's state is to be kept, false when the server's copy is. It means
    // something only after a side button has set it.
    bool Status = false;
    // Kept non-null: it starts as a default state, and Init replaces it with either the given copy
    // or a fresh default.
    std::shared_ptr<PlayerData> Data = std::make_shared<PlayerData>();

    static const PartTable<DataPanel>& Parts();
    void AwakeInit() override;
    // `data` holds the server's copy (std::shared_ptr<PlayerData>).
    void Init(const std::any& data) override;
    void OnClickedPhoneBtn();
    void OnClickedNetworkPanel();
    // Depends on Status, so the side buttons set that first.
    void CoverPanelInit();
    void ShowCoverPanel() const;
    void CloseCoverPanel() const;
    void OnClickedCoverBtn();
    void OnClickedCloseCoverPanelBtn() const;
    // Exactly one of these two is meant to follow the upload request; both close the panel and end
    // the wait.
    void AddUserGameProgressSuccess();
    void AddUserGameProgressFail();
    void NetworkCoverPhone() const;

private:
    void SetLanguageText() const;
    // Writes one column. The caller chooses the state and the four texts, so both sides share the
    // same formatting.
    void Side(const PlayerData& state, engine::Text* level, engine::Text* energy, engine::Text* gold,
              engine::Text* diamond) const;
};

}  // namespace game
