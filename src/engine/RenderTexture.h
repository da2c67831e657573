#pragma once

#include <memory>
#include <string>

namespace engine {

// A texture a camera draws into and a material reads. It keeps its size and formats; headless
// it holds no pixels. Materials name textures, so each render texture has a unique name and
// can be found by it while someone holds it.
class RenderTexture {
public:
    enum class Format { ARGB32 };

    RenderTexture(int width, int height, int depth, Format format = Format::ARGB32);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // The texture of that name while it lives; null otherwise.
    static std::shared_ptr<RenderTexture> Find(const std::string& name);
    static std::shared_ptr<RenderTexture> Make(int width, int height, int depth, Format format = Format::ARGB32);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    Format format() const { return format_; }
    const std::string& name() const { return name_; }

private:
    int width_;
    int height_;
    int depth_;
    Format format_;
    std::string name_;
};

}  // namespace engine
