#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

// Named shader parameters. A shared material is one asset every user sees; a graphic that
// changes its own look takes a copy (Graphic::materialInstance) and leaves the asset alone.
class Material {
public:
    explicit Material(std::string name) : name_(std::move(name)) {}

    // The one shared material of that name, created empty on first use.
    static std::shared_ptr<Material> Shared(const std::string& name);
    static void ClearShared();
    // A copy that no one else holds.
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return name_; }

    void SetFloat(const std::string& key, float v) { floats_[key] = v; }
    void SetColor(const std::string& key, Color c) { colors_[key] = c; }
    void SetVector(const std::string& key, Vec4 v) { vectors_[key] = v; }
    void SetTexture(const std::string& key, std::string texture) { textures_[key] = std::move(texture); }
    // Unset parameters read as zero, white, zero and empty, with no log line.
    float GetFloat(const std::string& key) const;
    Color GetColor(const std::string& key) const;
    Vec4 GetVector(const std::string& key) const;
    std::string GetTexture(const std::string& key) const;
    bool HasProperty(const std::string& key) const;

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vec4> vectors_;
    std::map<std::string, std::string> textures_;
};

}  // namespace engine
