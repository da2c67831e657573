#pragma once

#include "engine/Component.h"
#include "net/QuestionData.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class QuestionPanel;

// One group row of the FAQ: its title and, when open, its questions with their answers.
class QuestionItem : public engine::Behaviour {
public:
    static constexpr float kClosedHeight = 88;

    engine::Node* Arrow = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Text* TitleText = nullptr;
    QuestionData Data;
    int Index = 0;
    float Shifting = 0;
    bool IsExpand = true;  // closed: the next click opens it
    QuestionPanel* Script = nullptr;
    float Height = 0;

    void Init(const QuestionData& data, int index, float shift, QuestionPanel* panel);
    void Refresh();
    void ContentInit();
    void Expand();
    void Recover();
    void OnClickedItemBtn();

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace game
