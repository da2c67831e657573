#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data/CharacterType.h"
#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/PlotDialogueEdit.h"
#include "ui/NodeLookup.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

// A plot's conversation: cinema bars, then one line at a time in a frame on the left or the
// right, with the speaker's portrait and name and the text typed out. A touch goes on; after
// the last line the bars leave and the caller learns whether the plot moves on.
class DialoguePanel : public BasePanel {
public:
    static const PartTable<DialoguePanel>& Parts();

    static constexpr const char* kName = "DialoguePanel";
    static constexpr float kTypingSpeed = 60;  // characters a second
    static constexpr int kPlayerNameRow = 263;
    static constexpr int kQueenNameRow = 10910;  // the crowned speaker's own label

    engine::Node* Top = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Left = nullptr;
    engine::Node* Right = nullptr;
    engine::Node* Role = nullptr;
    engine::Node* JumpBtn = nullptr;
    engine::Text* LeftDesc = nullptr;
    std::vector<engine::Node*> LeftIcon;
    engine::Text* RightDesc = nullptr;
    std::vector<engine::Node*> RightIcon;
    engine::Button* Btn = nullptr;
    std::vector<PlotDialogueEdit> Info;
    int TalkCount = 0;
    std::function<void(bool)> CloseCall;
    CharacterType LeftType = CharacterType::None;
    CharacterType RightType = CharacterType::None;
    CharacterType LeftShowType = CharacterType::None;
    CharacterType RightShowType = CharacterType::None;
    std::map<CharacterType, engine::Vec3> LeftPosition;
    std::map<CharacterType, engine::Vec3> RightPosition;
    std::map<CharacterType, float> RoleScale;

    DialoguePanel();
    void Awake() override;
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(std::function<void(bool)> call, bool isJump);
    void OnClickedNextBtn() { TalkInit(); }
    void OnClickedCloseBtn() override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;

    void TalkInit();
    void HideInit();
    void RoleInit();
    void LeftInit(const PlotDialogueEdit& info, engine::Node* node);
    void RightInit(const PlotDialogueEdit& info, engine::Node* node);
    void RoleColorInit(engine::Node* node, engine::Color color, CharacterType type) const;
    void SetRoleName(engine::Text* text, CharacterType type) const;
    void SetRoleExpresAnimation(engine::Node* node, const std::string& name, CharacterType type) const;
    void LeftDescInit(int languageId) { DescInit(Side::Left, languageId); }
    void RightDescInit(int languageId) { DescInit(Side::Right, languageId); }
    void ShowRoleInit(CharacterType rType, CharacterType lType);
    void JumpInit();

    // The portrait child of `Role` named after the character ("Queen", "Feier"...), or null.
    engine::Node* RoleNode(CharacterType type) const;
    static const char* RoleName(CharacterType type);
    // How many characters of the side's line show now, and how many it has.
    int VisibleCharacters(bool left) const { return typing_[left ? 0 : 1].visible; }
    int CharacterCount(bool left) const { return typing_[left ? 0 : 1].count; }

private:
    enum class Side { Left, Right };
    struct Typing {
        std::string text;
        int visible = 0;
        int count = 0;
    };

    void SideInit(Side side, const PlotDialogueEdit& info, engine::Node* node);
    void SlideIn(Side side, engine::Node* node, engine::Node* icon, CharacterType type, int languageId);
    void DescInit(Side side, int languageId);
    void ShowTyped(Side side, int visible);
    void CloseStep();
    engine::Node* Icon(Side side, int frame) const;
    engine::Text* Desc(Side side) const { return side == Side::Left ? LeftDesc : RightDesc; }
    engine::Vec2 CanvasSize() const;
    std::string Language(int languageId) const;

    Typing typing_[2];
    int line_ = 0;  // changes with every line, so a late step of an earlier line does nothing
};

}  // namespace game
