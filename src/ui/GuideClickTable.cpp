/*
 * Decides what the overlay's button does on a given tutorial step, using two maps keyed by step
 * number. One is a fixed table built on first use, the other holds entries that features add while
 * the game runs. A lookup tries the added entries first, so a feature's entry wins over the
 * built-in one for the same step. A step found in neither map gets a default click, whose kind is
 * Nothing.
 */
#include "ui/GuideClickTable.h"

#include <map>
#include <utility>

namespace game {
namespace {

using Kind = GuideClick::Kind;

GuideClick Click(Kind kind, int next = 0, std::string name = {}, std::vector<std::string> operations = {},
                 bool elseNothing = false) {
    return {kind, next, std::move(name), std::move(operations), elseNothing};
}

GuideClick Close() { return Click(Kind::Close); }
GuideClick Next(int step) { return Click(Kind::Next, step); }

void Closes(std::map<int, GuideClick>& t, std::initializer_list<int> steps) {
    for (const int s : steps) t[s] = Close();
}

void AddStory(std::map<int, GuideClick>& t) {
    t[1] = Click(Kind::FirstBoardMerge, 2);
    t[54] = Click(Kind::CopyTalk, 55);
    t[41] = Next(42);
    t[50] = Next(51);
    Closes(t, {22, 37, 51, 55, 62, 71, 73, 83, 96, 98});
    // The first pass item: the step points at it and a tap anywhere closes it.
    t[20] = Close();
}

void AddEvents(std::map<int, GuideClick>& t) {
    t[129] = Click(Kind::ShowStep, 130);
    Closes(t, {105, 108, 117, 118, 127, 130, 132, 141, 145, 147, 159, 171});
}

void AddBoardEvents(std::map<int, GuideClick>& t) {
    Closes(t, {183, 188, 190, 195, 207, 211, 219, 221, 222, 223, 228, 233});
}

// A function-local static is built on first call, so entries can be added from another file's
// static initialisation.
std::map<int, GuideClick>& Added() {
    static std::map<int, GuideClick> added;
    return added;
}

const std::map<int, GuideClick>& Table() {
    static const std::map<int, GuideClick> table = [] {
        std::map<int, GuideClick> t;
        AddStory(t);
        AddEvents(t);
        AddBoardEvents(t);
        return t;
    }();
    return table;
}

}  // namespace

void GuideClickTable::AddPanelStep(int step, std::string panel, std::string operation) {
    // The 0 is a next step that a Panel click never reads. elseNothing stays false, so a tap while
    // the panel is missing closes the overlay.
    Add(step, Click(Kind::Panel, 0, std::move(panel), {std::move(operation)}));
}

void GuideClickTable::Add(int step, GuideClick click) { Added()[step] = std::move(click); }

GuideClick GuideClickTable::For(int step) {
    if (const auto added = Added().find(step); added != Added().end()) return added->second;
    const auto it = Table().find(step);
    return it == Table().end() ? GuideClick{} : it->second;
}

}  // namespace game
