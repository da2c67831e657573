#pragma once

#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

// A control that runs its listeners when clicked while interactable. To replace what a
// button does, RemoveAll and Add.
class Button : public Selectable {
public:
    Button();
    Button(const Button& other);  // listeners belong to the original and are not copied

    Signal<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEvent& e) override;

private:
    Signal<> onClick_;
};

}  // namespace engine
