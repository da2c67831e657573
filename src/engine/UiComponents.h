#pragma once

namespace engine {

// Registers a reader for every UI component (Canvas, Image, Text, Button, Toggle, ...)
// with the component registry; each reads the fields named as the component's setters.
void RegisterUiComponents();

}  // namespace engine
