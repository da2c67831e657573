#include <gtest/gtest.h>

#ifdef MG_HAVE_WINDOW

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <chrono>
#include <vector>

#include "app/FrameLoop.h"
#include "app/ScriptRunner.h"
#include "app/Window.h"
#include "app/WindowAudioBackend.h"
#include "app/WindowDrawList.h"
#include "app/WindowLayoutCheck.h"
#include "app/WindowLetterbox.h"
#include "app/WindowPlaceholder.h"
#include "app/WindowShapes.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "app/WindowSpriteCache.h"
#include "engine/AssetBundle.h"
#include "engine/AudioClip.h"
#include "engine/AudioClips.h"
#include "engine/BundleArchive.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectMask.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TouchBox.h"
#include "engine/WorldImage.h"
#include "devserver/DevServer.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "support/EngineTest.h"
#include "ui/BasePanel.h"

// The system's graphics and bus libraries keep allocations for the life of the process;
// SDL unloads some of them on quit, after which the leak checker cannot even name them.
// They stay loaded here, so the checker sees them and these lines let them be.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libGL.so\nleak:libX11.so\n";
}

namespace {

void PinGraphicsLibraries() {
    for (const char* lib : {"libGLX_mesa.so.0", "libGL.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libdbus-1.so.3"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
}

using engine::Vec2;
using app::WindowShapes;
using Method = engine::Image::FillMethod;

// --- letterbox and shapes: plain geometry, no display needed

TEST(WindowLetterboxTest, KeepsThePortraitAspectWithBarsAndMapsBothWays) {
    struct Case {
        int w, h;
        engine::Rect area;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {800, 960, {130, 0, 540, 960}},     // bars left and right
        {540, 1200, {0, 120, 540, 960}},    // bars above and below
        {1080, 1920, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        app::WindowLetterbox box;
        box.Resize(c.w, c.h);
        EXPECT_EQ(box.area(), c.area) << c.w << "x" << c.h;
        // The game area's top-left window pixel is the engine's (0, height): origin bottom left.
        EXPECT_EQ(box.ToScreen({c.area.x, c.area.y}), Vec2(0, c.area.height));
        EXPECT_EQ(box.ToScreen({c.area.x + 10, c.area.y + c.area.height}), Vec2(10, 0));
        const Vec2 p{37, 412};
        EXPECT_EQ(box.ToScreen(box.ToWindow(p)), p);
    }
    app::WindowLetterbox box;
    box.Resize(540, 960);
    box.Resize(0, 0);  // minimised
    EXPECT_EQ(box.area(), (engine::Rect{0, 0, 540, 960}));
}

float FanArea(const std::vector<Vec2>& fan) {
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

bool FanContains(const std::vector<Vec2>& fan, Vec2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
        auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST(WindowShapesTest, HalfFillsCoverHalfTheRectOnTheOriginsSide) {
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        Vec2 in, out;
    } cases[] = {
        {Method::Horizontal, 0, true, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {Method::Horizontal, 1, true, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {Method::Vertical, 0, true, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {Method::Vertical, 1, true, {0.5f, 0.8f}, {0.5f, 0.2f}},
        // From the bottom, clockwise turns through the left half first.
        {Method::Radial360, 0, true, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {Method::Radial360, 0, false, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {Method::Radial360, 2, true, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {Method::Radial180, 0, true, {0.2f, 0.3f}, {0.8f, 0.3f}},
        {Method::Radial180, 1, false, {0.3f, 0.2f}, {0.3f, 0.8f}},
        {Method::Radial90, 0, true, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {Method::Radial90, 3, false, {0.8f, 0.8f}, {0.2f, 0.2f}},
    };
    for (const Case& c : cases) {
        const auto fan = WindowShapes::Fill(c.method, c.origin, 0.5f, c.clockwise);
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin);
        EXPECT_NEAR(FanArea(fan), 0.5f, 1e-4f) << what;
        EXPECT_TRUE(FanContains(fan, c.in)) << what;
        EXPECT_FALSE(FanContains(fan, c.out)) << what;
    }
}

TEST(WindowShapesTest, EndsAndOddAmounts) {
    EXPECT_TRUE(WindowShapes::Fill(Method::Radial360, 0, 0, true).empty());
    EXPECT_TRUE(WindowShapes::Fill(Method::Radial360, 0, std::nanf(""), true).empty());
    EXPECT_EQ(WindowShapes::Fill(Method::Radial90, 2, 1, false), WindowShapes::Quad());
    EXPECT_NEAR(FanArea(WindowShapes::Fill(Method::Radial360, 1, 0.75f, true)), 0.75f, 1e-4f);
    const auto rounded = WindowShapes::RoundedRect({100, 50}, 10);
    EXPECT_NEAR(FanArea(rounded), 1 - (4 - engine::kPi) * 100.0f / 5000.0f, 2e-3f);  // four corners of r=10 cut off
    EXPECT_FALSE(FanContains(rounded, {0.01f, 0.01f}));
    EXPECT_EQ(WindowShapes::RoundedRect({0, 50}, 10), WindowShapes::Quad());
}

TEST(WindowPlaceholderTest, LabelsAndColours) {
    EXPECT_EQ(app::WindowPlaceholder::DefaultLabel("icon/coin"), "coin");
    EXPECT_EQ(app::WindowPlaceholder::DefaultLabel("coin"), "coin");
    EXPECT_EQ(app::WindowPlaceholder::DefaultLabel("a/b/averyveryverylongname"), "averyvery\u2026");
    EXPECT_EQ(app::WindowPlaceholder::DefaultLabel("icon/"), "");
    EXPECT_EQ(app::WindowPlaceholder::ColorOf("icon/coin"), app::WindowPlaceholder::ColorOf("icon/coin"));
    EXPECT_NE(app::WindowPlaceholder::ColorOf("icon/coin"), app::WindowPlaceholder::ColorOf("icon/gem"));

    app::SetSpriteLabelProvider([](const std::string& s) { return s == "icon/coin" ? std::string("Coin") : throw std::runtime_error("no"); });
    EXPECT_EQ(app::WindowPlaceholder::Label("icon/coin"), "Coin");
    EXPECT_EQ(app::WindowPlaceholder::Label("icon/gem"), "gem");  // a failing provider falls back
    app::SetSpriteLabelProvider(nullptr);
    EXPECT_EQ(app::WindowPlaceholder::Label("icon/coin"), "coin");
}

// --- drawing, input and sound in a real window (the test program runs under tools/xvfb-exec.sh)

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << "," << c.g << "," << c.b << ")"; }

bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A PNG read back as 32-bit pixels.
class Picture {
public:
    explicit Picture(const std::string& file) {
        app::SdlPtr<SDL_Surface> loaded(IMG_Load(file.c_str()));
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
    }

private:
    app::SdlPtr<SDL_Surface> surface_;
};

constexpr Rgb kBackground{24, 24, 24};
constexpr Rgb kBar{0, 0, 0};

// One pixel of what the renderer has drawn so far.
Rgb PixelOf(SDL_Renderer* renderer, int x, int y) {
    Uint32 p = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

class WindowDisplayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display and no Xvfb: the window tests need one";
        PinGraphicsLibraries();
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);  // the same pixels on every machine
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::EventSystem::Get().Reset();
        window_ = std::make_unique<app::Window>(700, 960);  // wider than 9:16: bars left and right
        ASSERT_TRUE(window_->ok());
        canvas_ = engine::Node::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        RunFrames(1);
    }
    void TearDown() override {
        window_.reset();
        engine::EventSystem::Get().Reset();
        engine::Resources::SetRoot(MG_ASSET_DIR);
        EngineTest::TearDown();
    }

    // A centre-anchored rect, in the canvas's reference units (twice the window's pixels).
    engine::Node* Box(const std::string& name, Vec2 pos, Vec2 size, engine::Color color, engine::Node* parent = nullptr) {
        engine::Node* n = (parent ? parent : canvas_)->AddChild(name);
        n->SetSize(size);
        n->SetAnchoredPosition(pos);
        n->AddComponent<engine::Image>()->SetColor(color);
        return n;
    }

    Picture Shot() {
        RunFrames(1);
        const std::string file = (dataDir() / "shot.png").string();
        EXPECT_TRUE(app::SaveScreenshot(file));
        return Picture(file);
    }

    // Window pixels -> the SDL mouse events a person's click would bring.
    static void Click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
    }

    std::unique_ptr<app::Window> window_;
    engine::Node* canvas_ = nullptr;
};

// The game area is 540 x 960 from x = 80; the canvas centre (540, 960 reference) is window (350, 480).
TEST_F(WindowDisplayTest, DrawsImagesTextsMasksAndPlaceholdersWhereTheCanvasPutsThem) {
    const std::filesystem::path assets = dataDir() / "assets";
    std::filesystem::create_directories(assets / "icon");
    {
        app::SdlPtr<SDL_Surface> yellow(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(yellow.get(), nullptr, SDL_MapRGBA(yellow->format, 255, 255, 0, 255));
        ASSERT_EQ(IMG_SavePNG(yellow.get(), (assets / "icon/yellow.png").string().c_str()), 0);
    }
    engine::Resources::SetRoot(assets);

    Box("Red", {-300, 500}, {300, 300}, {1, 0, 0, 1});
    Box("Green", {300, 500}, {300, 300}, {0, 1, 0, 1});
    Box("Blue", {0, 0}, {200, 200}, {0, 0, 1, 1});
    Box("Picture", {300, -200}, {200, 200}, engine::Color::White())->GetComponent<engine::Image>()->SetSprite("icon/yellow");
    Box("Missing", {-300, -200}, {200, 200}, engine::Color::White())->GetComponent<engine::Image>()->SetSprite("icon/none");
    auto* fill = Box("Fill", {400, 0}, {200, 200}, {0, 1, 1, 1})->GetComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(Method::Horizontal);
    fill->SetFillAmount(0.5f);
    engine::Node* faded = Box("Faded", {-400, 0}, {100, 100}, engine::Color::White());
    faded->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::Node* mask = canvas_->AddChild("Mask");
    mask->SetSize({200, 100});
    mask->SetAnchoredPosition({0, 250});
    mask->AddComponent<engine::RectMask>();
    Box("Masked", {0, 0}, {400, 400}, {1, 0, 1, 1}, mask);
    engine::Node* label = canvas_->AddChild("Label");
    label->SetSize({800, 200});
    label->SetAnchoredPosition({0, -500});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(120);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText("<color=#00ff00>GGG</color>WWW");

    const Picture shot = Shot();
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 700);
    ASSERT_EQ(shot.height(), 960);
    struct Expect {
        const char* what;
        int x, y;
        Rgb color;
    } expects[] = {
        {"left bar", 40, 480, kBar},
        {"right bar", 660, 480, kBar},
        {"red, top left", 200, 230, {255, 0, 0}},
        {"green, top right", 500, 230, {0, 255, 0}},
        {"blue, centre", 350, 480, {0, 0, 255}},
        {"png sprite", 500, 580, {255, 255, 0}},
        {"fill, filled half", 520, 480, {0, 255, 255}},
        {"fill, empty half", 580, 480, kBackground},
        {"half-faded white", 150, 480, {140, 140, 140}},
        {"masked, inside the mask", 350, 355, {255, 0, 255}},
        {"masked, outside the mask", 350, 300, kBackground},
        {"empty game area", 350, 900, kBackground},
    };
    for (const Expect& e : expects) EXPECT_TRUE(Near(shot.At(e.x, e.y), e.color)) << e.what << ": " << shot.At(e.x, e.y);

    // The placeholder: its own colour away from the label, and no colour in its rounded-off corner.
    const engine::Color c = app::WindowPlaceholder::ColorOf("icon/none");
    const Rgb placeholder{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255))};
    EXPECT_TRUE(Near(shot.At(165, 545), placeholder)) << shot.At(165, 545);
    EXPECT_TRUE(Near(shot.At(151, 531), kBackground)) << shot.At(151, 531);

    // The text: green glyphs on the left of white ones, inside the label's rect.
    long greenX = 0, greens = 0, whiteX = 0, whites = 0;
    for (int y = 680; y < 780; ++y)
        for (int x = 150; x < 550; ++x) {
            const Rgb p = shot.At(x, y);
            if (Near(p, {0, 255, 0}, 40)) greenX += x, ++greens;
            if (Near(p, {255, 255, 255}, 40)) whiteX += x, ++whites;
        }
    ASSERT_GT(greens, 100);
    ASSERT_GT(whites, 100);
    EXPECT_LT(greenX / greens, 350);
    EXPECT_GT(whiteX / whites, 350);
}

// Small texts keep every letter: eight one-stem letters at 10 to 14 pixels show eight stems,
// however far their texture is scaled to the width the layout measured (picking the nearest
// pixel dropped a column that was some letter's only one).
TEST_F(WindowDisplayTest, SmallTextsShowAStemForEveryLetter) {
    struct Case {
        std::string letters;
        int fontSize;  // reference units: twice the window's pixels
    };
    std::vector<Case> cases;
    for (char c : std::string("1l!|:i.,'"))
        for (int size : {20, 21, 22, 23, 24, 25, 26, 27, 28}) cases.push_back({std::string(8, c), size});
    // A grid of cells 216 x 80 reference units, five across, from the top left.
    auto centre = [](size_t i) { return Vec2{-432 + 216 * static_cast<float>(i % 5), 900 - 80 * static_cast<float>(i / 5)}; };
    Box("Paper", {0, 0}, {1080, 1920}, engine::Color::White());
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::Node* row = canvas_->AddChild("Row");
        row->SetSize({200, 60});
        row->SetAnchoredPosition(centre(i));
        auto* text = row->AddComponent<engine::Text>();
        text->SetFontSize(cases[i].fontSize);
        text->SetColor({0, 0, 0, 1});
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText(cases[i].letters);
    }
    const Picture shot = Shot();
    ASSERT_TRUE(shot.ok());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Vec2 c = centre(i);
        const int middleX = 350 + static_cast<int>(c.x / 2), middleY = 480 - static_cast<int>(c.y / 2);
        // A column's ink: its darkest pixel in the cell; a stem is a run of inked columns.
        int stems = 0;
        bool inked = false;
        for (int x = middleX - 50; x < middleX + 50; ++x) {
            int darkest = 0;
            for (int y = middleY - 15; y <= middleY + 15; ++y) {
                const Rgb p = shot.At(x, y);
                darkest = std::max(darkest, 255 - std::min({p.r, p.g, p.b}));
            }
            const bool now = darkest >= 90;
            stems += now && !inked;
            inked = now;
        }
        EXPECT_EQ(stems, static_cast<int>(cases[i].letters.size()))
            << cases[i].letters.front() << " at " << cases[i].fontSize / 2.0 << " px";
    }
}

// A text lands on whole pixels at its own size wherever its box stands and however its panel's
// pop-in scale ended: every copy of a word shows the same pixels, shifted by whole pixels only.
TEST_F(WindowDisplayTest, ATextShowsTheSamePixelsAtAnyFractionOfAPixel) {
    struct Case {
        float x;      // reference units: half a window pixel each
        float scale;  // the parent's, as a tween leaves it
    };
    const std::vector<Case> cases{{0, 1}, {0.3f, 1}, {1, 1}, {1.4f, 1}, {0, 1.0004f}, {0.7f, 0.9996f}, {1, 1.0003f}};
    Box("Paper", {0, 0}, {1080, 1920}, engine::Color::White());
    auto rowY = [](size_t i) { return 600 - 120 * static_cast<float>(i); };
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::Node* parent = canvas_->AddChild("Holder");
        parent->SetSize({1080, 100});
        parent->SetAnchoredPosition({0, rowY(i)});
        parent->SetLocalScale({cases[i].scale, cases[i].scale, 1});
        engine::Node* row = parent->AddChild("Row");
        row->SetSize({600, 80});
        row->SetAnchoredPosition({cases[i].x, 0});
        auto* text = row->AddComponent<engine::Text>();
        text->SetFontSize(28);
        text->SetColor({0, 0, 0, 1});
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText("boosted producers run");
    }
    const Picture shot = Shot();
    ASSERT_TRUE(shot.ok());
    // Each row's ink, column by column, from its first inked column on.
    auto ink = [&](size_t i) {
        const int middleY = 480 - static_cast<int>(rowY(i) / 2);
        std::vector<int> columns;
        for (int x = 200; x < 500; ++x) {
            int sum = 0;
            for (int y = middleY - 15; y <= middleY + 15; ++y) {
                const Rgb p = shot.At(x, y);
                sum += 255 - std::min({p.r, p.g, p.b});
            }
            if (!columns.empty() || sum > 0) columns.push_back(sum);
        }
        while (!columns.empty() && columns.back() == 0) columns.pop_back();
        return columns;
    };
    const std::vector<int> first = ink(0);
    ASSERT_GT(first.size(), 100u);
    for (size_t i = 1; i < cases.size(); ++i)
        EXPECT_EQ(ink(i), first) << "at " << cases[i].x / 2 << " px, scale " << cases[i].scale;
}

// An outline rings its letters evenly: its box and theirs share one centre, at any size.
TEST_F(WindowDisplayTest, AnOutlineRingsItsLettersEvenly) {
    struct Case {
        int fontSize;  // reference units: twice the window's pixels
        float outline;
    };
    const std::vector<Case> cases{{24, 4}, {36, 2}, {60, 4}, {100, 6}, {48, 8}};
    Box("Paper", {0, 0}, {1080, 1920}, {0.5f, 0.5f, 0.5f, 1});
    auto rowY = [](size_t i) { return 700 - 300 * static_cast<float>(i); };
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::Node* row = canvas_->AddChild("Row");
        row->SetSize({600, 240});
        row->SetAnchoredPosition({0, rowY(i)});
        auto* text = row->AddComponent<engine::Text>();
        text->SetFontSize(cases[i].fontSize);
        text->SetColor({1, 1, 1, 1});
        text->SetOutlineColor({0, 0, 0, 1});
        text->SetOutlineWidth(cases[i].outline);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText("IHI");
    }
    const Picture shot = Shot();
    ASSERT_TRUE(shot.ok());
    for (size_t i = 0; i < cases.size(); ++i) {
        const int middleY = 480 - static_cast<int>(rowY(i) / 2);
        // Twice the centre of the box of the pixels that pass `is`, in window pixels.
        auto centre = [&](auto is) {
            int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
            for (int y = middleY - 60; y <= middleY + 60; ++y)
                for (int x = 200; x < 500; ++x)
                    if (is(shot.At(x, y))) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            return std::pair{left + right, top + bottom};
        };
        const auto letters = centre([](Rgb p) { return p.r > 220; });
        const auto ring = centre([](Rgb p) { return p.r < 40; });
        const std::string at = std::to_string(cases[i].fontSize / 2) + " px, outline " + std::to_string(cases[i].outline / 2);
        EXPECT_LE(std::abs(letters.first - ring.first), 1) << at << ": across";
        EXPECT_LE(std::abs(letters.second - ring.second), 1) << at << ": up and down";
    }
}

// Camera of half-height 10 over the 960-pixel game area: 48 pixels a unit, world (0, 0) at window (350, 480).
TEST_F(WindowDisplayTest, WorldPicturesStandWhereTheirNodesAreAndFaceTheirWay) {
    const std::filesystem::path assets = dataDir() / "assets";
    std::filesystem::create_directories(assets / "town");
    {
        app::SdlPtr<SDL_Surface> half(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(half.get(), nullptr, SDL_MapRGBA(half->format, 255, 0, 0, 255));
        const SDL_Rect right{4, 0, 4, 8};
        SDL_FillRect(half.get(), &right, SDL_MapRGBA(half->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(half.get(), (assets / "town/half.png").string().c_str()), 0);
    }
    engine::Resources::SetRoot(assets);
    engine::Node* eye = engine::Node::Create("Eye");
    eye->SetTag(engine::Camera::kMainTag);
    eye->SetLocalPosition({0, 0, -30});
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(10);
    auto place = [](const std::string& name, engine::Vec3 at, engine::Vec3 turn) {
        engine::Node* n = engine::Node::Create(name);
        n->SetLocalPosition(at);
        n->SetLocalEulerAngles(turn);
        return n;
    };
    auto picture = [](engine::Node* n, const std::string& sprite) {
        auto* image = n->AddComponent<engine::WorldImage>();
        image->sprite = sprite;
        image->size = {2, 2};
    };
    picture(place("Right", {-3, 4, 0}, {}), "town/half");
    // Turned on its vertical axis it still stands full width, only mirrored.
    picture(place("Left", {3, 4, 0}, {0, 150, 0}), "town/half");
    // A touch box whose object has a picture shows the picture, not a placeholder.
    engine::Node* figure = place("Figure", {-3, -4, 0}, {});
    figure->AddComponent<engine::TouchBox>()->size = {2, 2, 2};
    picture(figure->AddChild("Role"), "town/half");
    place("Bare", {3, -4, 0}, {})->AddComponent<engine::TouchBox>()->size = {2, 2, 2};
    place("Missing", {0, 0, 0}, {})->AddComponent<engine::WorldImage>()->sprite = "town/none";

    const Picture shot = Shot();
    ASSERT_TRUE(shot.ok());
    auto colourOf = [](const std::string& name) {
        const engine::Color c = app::WindowPlaceholder::ColorOf(name);
        return Rgb{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255))};
    };
    struct Expect {
        const char* what;
        int x, y;
        Rgb color;
    } expects[] = {
        {"facing right, left half", 190, 288, {255, 0, 0}},
        {"facing right, right half", 222, 288, {0, 0, 255}},
        {"facing left, left half", 466, 288, {0, 0, 255}},
        {"facing left, right half", 498, 288, {255, 0, 0}},
        {"facing left, full width", 449, 288, {0, 0, 255}},
        {"figure's picture over its box", 190, 672, {255, 0, 0}},
        {"bare box placeholder", 494 - 35, 672 - 35, colourOf("Bare")},
        {"missing picture placeholder", 350 - 15, 480 - 18, colourOf("town/none")},
        {"outside every picture", 350, 160, kBackground},
    };
    for (const Expect& e : expects) EXPECT_TRUE(Near(shot.At(e.x, e.y), e.color)) << e.what << ": " << shot.At(e.x, e.y);
}

TEST_F(WindowDisplayTest, ClicksAndTouchesReachTheButtonUnderThem) {
    engine::Node* blue = Box("Blue", {0, 0}, {200, 200}, {0, 0, 1, 1});
    int clicks = 0;
    blue->AddComponent<engine::Button>()->onClick().Add([&] { ++clicks; });
    auto pump = [&] {
        window_->PumpEvents();
        RunFrames(2);
    };
    Click(350, 480);
    pump();
    EXPECT_EQ(clicks, 1);
    Click(40, 480);  // on the bar: the same height, outside the game
    Click(350, 600);
    pump();
    EXPECT_EQ(clicks, 1);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = 350.0f / 700;
        e.tfinger.y = 480.0f / 960;
        SDL_PushEvent(&e);
    }
    pump();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowDisplayTest, ResizingKeepsTheCanvasOnTheGameArea) {
    EXPECT_EQ(engine::Canvas::screenSize(), Vec2(540, 960));
    SDL_SetWindowSize(window_->sdlWindow(), 400, 960);
    for (int i = 0; i < 50 && engine::Canvas::screenSize() == Vec2(540, 960); ++i) {
        SDL_Delay(10);
        window_->PumpEvents();
    }
    EXPECT_EQ(engine::Canvas::screenSize(), Vec2(400, 711));
}

// Frames keep the pixels of what did not change; every change in the tree still shows, early
// in the drawing order (under the rest) or late.
TEST_F(WindowDisplayTest, EveryChangeToTheTreeShowsInTheNextFrame) {
    engine::Node* under = Box("Under", {0, 0}, {400, 400}, {0, 0, 1, 1});
    engine::Node* over = Box("Over", {200, 0}, {400, 400}, {1, 0, 0, 1});
    engine::Node* label = canvas_->AddChild("Label");
    label->SetSize({800, 200});
    label->SetAnchoredPosition({0, -500});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(120);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText("WWW");
    auto whites = [](const Picture& shot) {
        int n = 0;
        for (int y = 680; y < 780; ++y)
            for (int x = 150; x < 550; ++x) n += Near(shot.At(x, y), {255, 255, 255}, 40) ? 1 : 0;
        return n;
    };
    // Window pixels: (400, 480) is under both boxes, (200, 480) under the blue one once it moved.
    struct Step {
        const char* what;
        std::function<void()> change;
        int x, y;
        Rgb expected;
    } steps[] = {
        {"nothing changed", [] {}, 400, 480, {255, 0, 0}},
        {"colour", [&] { over->GetComponent<engine::Image>()->SetColor({0, 1, 0, 1}); }, 400, 480, {0, 255, 0}},
        {"sibling order", [&] { under->SetAsLastSibling(); }, 400, 480, {0, 0, 255}},
        {"position", [&] { under->SetAnchoredPosition({-300, 0}); }, 400, 480, {0, 255, 0}},
        {"size", [&] { over->SetSize({100, 100}); }, 400, 480, kBackground},
        {"active", [&] { under->SetActive(false); }, 200, 480, kBackground},
        {"canvas group alpha", [&] { over->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f); }, 450, 480, {12, 140, 12}},
    };
    Shot();
    for (const Step& step : steps) {
        step.change();
        const Picture shot = Shot();
        EXPECT_TRUE(Near(shot.At(step.x, step.y), step.expected)) << step.what << ": " << shot.At(step.x, step.y);
        EXPECT_GT(whites(shot), 100) << step.what;
    }
    text->SetText("");
    EXPECT_EQ(whites(Shot()), 0);
}

// The draw list on its own: a frame like the last draws nothing; one that differs from the
// last in a small part draws again only what touches that part.
TEST_F(WindowDisplayTest, TheDrawListDrawsOnlyWhatTouchesTheChange) {
    SDL_Renderer* renderer = SDL_GetRenderer(window_->sdlWindow());
    ASSERT_NE(renderer, nullptr);
    app::WindowDrawList list(renderer);
    const SDL_Rect area{80, 0, 540, 960};
    auto pixel = [&](int x, int y) { return PixelOf(renderer, x, y); };
    auto frame = [&](SDL_Color last) {
        list.Clip(area);
        list.Fill({80, 0, 540, 960}, {0, 0, 255, 255});
        list.Fill({100, 100, 100, 100}, {255, 0, 0, 255});
        list.Fill({300, 100, 100, 100}, last);
        list.Run(area);
        return list.drawnLastRun();
    };
    struct Step {
        SDL_Color last;
        size_t drawn;
        Rgb atLast;
    } steps[] = {
        {{0, 255, 0, 255}, 4, {0, 255, 0}},      // the first frame
        {{0, 255, 0, 255}, 0, {0, 255, 0}},      // the same again: the window shows it already
        {{0, 255, 0, 255}, 0, {0, 255, 0}},
        {{255, 255, 0, 255}, 2, {255, 255, 0}},  // the background under the change, and the change
        {{255, 0, 255, 255}, 2, {255, 0, 255}},
        {{255, 0, 255, 128}, 2, {128, 0, 255}},  // blended over the background, not the last frame
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(frame(steps[i].last), steps[i].drawn) << "frame " << i;
        EXPECT_TRUE(Near(pixel(350, 150), steps[i].atLast)) << "frame " << i << ": " << pixel(350, 150);
        EXPECT_TRUE(Near(pixel(150, 150), {255, 0, 0})) << "frame " << i;
        EXPECT_TRUE(Near(pixel(500, 500), {0, 0, 255})) << "frame " << i;
        EXPECT_TRUE(Near(pixel(40, 500), kBar)) << "frame " << i << ": the bar";
    }
    list.Forget();
    EXPECT_EQ(frame({255, 0, 255, 128}), 4u) << "a freed texture may have left the kept pixels";

    // A square moving under a half-clear veil and beside a still one: where it was shows the
    // background again, where it is shows it veiled, and the still square stays.
    auto moving = [&](float x) {
        list.Clip(area);
        list.Fill({80, 0, 540, 960}, {0, 0, 255, 255});
        list.Fill({100, 600, 100, 100}, {255, 0, 0, 255});
        list.Fill({x, 300, 50, 50}, {0, 255, 0, 255});
        list.Clip({80, 250, 540, 200});
        list.Fill({80, 0, 540, 960}, {255, 255, 255, 128});
        list.Run(area);
        return list.drawnLastRun();
    };
    moving(200);
    moving(200);
    for (const float x : {260.f, 200.f, 262.5f}) {
        EXPECT_LT(moving(x), 6u) << "only what touches the square";
        EXPECT_TRUE(Near(pixel(static_cast<int>(x) + 25, 325), {128, 255, 128})) << x << ": " << pixel(static_cast<int>(x) + 25, 325);
        const int was = x == 200.f ? 285 : 225;
        EXPECT_TRUE(Near(pixel(was, 325), {128, 128, 255})) << x << ": " << pixel(was, 325);
        EXPECT_TRUE(Near(pixel(150, 650), {255, 0, 0})) << x;
        EXPECT_TRUE(Near(pixel(500, 500), {0, 0, 255})) << x;
        EXPECT_TRUE(Near(pixel(500, 300), {128, 128, 255})) << x;
    }
}

// A frame like the last draws nothing only while the window keeps its pixels: at a new size
// SDL gives the window new ones, so the same frame is put there whole again, bars and all.
TEST_F(WindowDisplayTest, TheDrawListDrawsTheSameFrameAgainOnANewWindowSize) {
    SDL_Renderer* renderer = SDL_GetRenderer(window_->sdlWindow());
    ASSERT_NE(renderer, nullptr);
    app::WindowDrawList list(renderer);
    const SDL_Rect area{80, 0, 540, 960};
    auto frame = [&] {
        list.Clip(area);
        list.Fill({100, 100, 100, 100}, {255, 0, 0, 255});
        list.Run(area);
        return list.drawnLastRun();
    };
    auto pixel = [&](int x, int y) { return PixelOf(renderer, x, y); };
    frame();
    EXPECT_EQ(frame(), 0u);
    SDL_SetWindowSize(window_->sdlWindow(), 800, 960);
    int w = 0;
    for (int i = 0; i < 50 && w != 800; ++i) {
        SDL_Delay(10);
        window_->PumpEvents();
        SDL_GetRendererOutputSize(renderer, &w, nullptr);
    }
    ASSERT_EQ(w, 800);
    frame();
    EXPECT_TRUE(Near(pixel(150, 150), {255, 0, 0})) << pixel(150, 150);
    EXPECT_TRUE(Near(pixel(500, 500), kBackground)) << pixel(500, 500);
    EXPECT_TRUE(Near(pixel(700, 500), kBar)) << pixel(700, 500);
}

// SVG pictures: drawn at the size shown, once per size; a PNG beside one wins; a broken one is a
// placeholder; a mirrored node shows its picture mirrored, as the game asks.
TEST_F(WindowDisplayTest, SvgSpritesDrawAtTheirShownSizeOncePerSize) {
    const std::filesystem::path assets = dataDir() / "assets";
    std::filesystem::create_directories(assets / "icon");
    // Left half red, right half blue, at a 2:1 aspect.
    std::ofstream(assets / "icon/halves.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 128 64">)"
                                              << R"(<rect width="64" height="64" fill="#ff0000"/><rect x="64" width="64" height="64" fill="#0000ff"/></svg>)";
    std::ofstream(assets / "icon/yellow.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#00ff00"/></svg>)";
    std::ofstream(assets / "icon/broken.svg") << "not a picture";
    {
        app::SdlPtr<SDL_Surface> yellow(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(yellow.get(), nullptr, SDL_MapRGBA(yellow->format, 255, 255, 0, 255));
        ASSERT_EQ(IMG_SavePNG(yellow.get(), (assets / "icon/yellow.png").string().c_str()), 0);
    }
    engine::Resources::SetRoot(assets);

    app::WindowSpriteCache cache(SDL_GetRenderer(window_->sdlWindow()));
    auto sizeOf = [](SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return std::pair{w, h};
    };
    // An SVG is drawn off the frame: the first ask shows nothing, yet is no placeholder.
    const auto first = cache.Get("icon/halves", {50, 25});
    EXPECT_TRUE(first.picture);
    EXPECT_FALSE(first.texture);
    EXPECT_TRUE(cache.WaitForPictures());
    const auto small = cache.Get("icon/halves", {50, 25});
    ASSERT_TRUE(small.picture && small.texture);
    EXPECT_EQ(sizeOf(small.texture), std::pair(50, 25));
    EXPECT_EQ(cache.Get("icon/halves", {50, 25}).texture, small.texture);
    EXPECT_FALSE(cache.WaitForPictures()) << "a size is drawn once";
    EXPECT_EQ(cache.Get("icon/halves", {400, 200}).texture, small.texture) << "the nearest size stands in meanwhile";
    EXPECT_EQ(cache.Get("icon/halves", {380, 190}).texture, small.texture);
    cache.WaitForPictures();
    EXPECT_EQ(sizeOf(cache.Get("icon/halves", {400, 200}).texture), std::pair(400, 200));
    EXPECT_EQ(sizeOf(cache.Get("icon/halves", {380, 190}).texture), std::pair(400, 200))
        << "a size asked for while another was drawn waits for the next ask";
    EXPECT_EQ(sizeOf(cache.Get("icon/yellow", {300, 300}).texture), std::pair(4, 4)) << "the PNG wins";
    EXPECT_FALSE(cache.Get("icon/broken", {50, 50}).picture);
    EXPECT_FALSE(cache.Get("icon/none", {50, 50}).picture);
    for (int i = 0; i <= app::WindowSpriteCache::kKeepFrames + 1; ++i) cache.EndFrame();
    cache.Get("icon/halves", {50, 25});
    cache.WaitForPictures();
    EXPECT_TRUE(cache.Get("icon/halves", {50, 25}).texture) << "drawn again after it was freed";

    Box("Upright", {0, 400}, {400, 200}, engine::Color::White())->GetComponent<engine::Image>()->SetSprite("icon/halves");
    engine::Node* mirrored = Box("Mirrored", {0, -400}, {400, 200}, engine::Color::White());
    mirrored->GetComponent<engine::Image>()->SetSprite("icon/halves");
    mirrored->SetLocalScale({-1, 1, 1});
    const Picture shot = Shot();
    ASSERT_TRUE(shot.ok());
    // Reference (0, 400) is window (350, 280); (0, -400) is (350, 680); the picture is 200 x 100 pixels.
    EXPECT_TRUE(Near(shot.At(290, 280), {255, 0, 0})) << shot.At(290, 280);
    EXPECT_TRUE(Near(shot.At(410, 280), {0, 0, 255})) << shot.At(410, 280);
    EXPECT_TRUE(Near(shot.At(290, 680), {0, 0, 255})) << shot.At(290, 680);
    EXPECT_TRUE(Near(shot.At(410, 680), {255, 0, 0})) << shot.At(410, 680);
}

// Pictures that come in a downloaded bundle (the album's card atlas) draw as pictures, not as
// placeholders, while the bundle is held; a PNG from the archive reads from its bytes.
TEST_F(WindowDisplayTest, PicturesOfAMountedBundleDrawFromTheArchive) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#ff0000"/></svg>)";
    const std::filesystem::path png = dataDir() / "blue.png";
    {
        app::SdlPtr<SDL_Surface> blue(SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(blue.get(), nullptr, SDL_MapRGBA(blue->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(blue.get(), png.string().c_str()), 0);
    }
    std::ifstream in(png, std::ios::binary);
    const std::string pngBytes((std::istreambuf_iterator<char>(in)), {});
    const auto file = dataDir() / "atlas";
    ASSERT_TRUE(engine::BundleArchive::Write(file, {{"7_1.svg", svg}, {"7_2.png", pngBytes}}));
    auto bundle = engine::AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(bundle);

    app::WindowSpriteCache cache(SDL_GetRenderer(window_->sdlWindow()));
    EXPECT_FALSE(cache.Get("7_1", {40, 40}).picture) << "not mounted yet";
    engine::Resources::MountSprites(bundle);
    EXPECT_TRUE(cache.Get("7_1", {40, 40}).picture);
    cache.WaitForPictures();
    EXPECT_TRUE(cache.Get("7_1", {40, 40}).texture);
    const auto blue = cache.Get("7_2", {60, 30});
    ASSERT_TRUE(blue.picture && blue.texture);
    int w = 0, h = 0;
    SDL_QueryTexture(blue.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(std::pair(w, h), std::pair(6, 3));

    Box("Card", {0, 0}, {200, 200}, engine::Color::White())->GetComponent<engine::Image>()->SetSprite("7_1");
    const Picture shot = Shot();
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(Near(shot.At(350, 480), {255, 0, 0})) << shot.At(350, 480);
    engine::Resources::UnmountSprites("atlas");
    EXPECT_FALSE(cache.Get("7_1", {40, 40}).picture) << "let go with its bundle";
}

// A small mono 16-bit WAV of `seconds` of silence.
std::string WriteWav(const std::filesystem::path& file, double seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
    return file.string();
}

TEST_F(WindowDisplayTest, AudioVoicesTakeChannelsAndSilentOnesDoNot) {
    app::WindowAudioBackend audio;
    ASSERT_TRUE(audio.open());
    engine::AudioClip clip("sounds/blip", 2, 1, 22050);
    clip.SetFile(WriteWav(dataDir() / "blip.wav", 2));
    const auto a = audio.Play(clip, 0.5f, false, 0);
    const auto b = audio.Play(clip, 1, true, 0.5);
    const auto late = audio.Play(clip, 1, false, 5);       // past the end: nothing to play
    const auto loopLate = audio.Play(clip, 1, true, 5);    // a loop starts inside its clip again
    engine::AudioClip manifestOnly("sounds/none", 1, 1, 22050);
    const auto silent = audio.Play(manifestOnly, 1, false, 0);
    engine::AudioClip broken("sounds/broken", 1, 1, 22050);
    broken.SetFile((dataDir() / "missing.wav").string());
    const auto unreadable = audio.Play(broken, 1, false, 0);
    for (auto id : {a, b, late, loopLate, silent, unreadable}) EXPECT_NE(id, engine::AudioBackend::kNoVoice);
    // Clips decode off the frame; a voice stopped while its clip decodes never starts.
    engine::AudioClip other("sounds/other", 2, 1, 22050);
    other.SetFile(WriteWav(dataDir() / "other.wav", 2));
    audio.Stop(audio.Play(other, 1, true, 0));
    audio.WaitForClips();
    EXPECT_EQ(audio.playingCount(), 3);
    audio.SetVolume(b, std::nanf(""));
    audio.SetPaused(b, true);
    audio.Stop(a);
    audio.Stop(silent);  // unknown to the mixer: ignored
    EXPECT_EQ(audio.playingCount(), 2);
    audio.Stop(b);
    audio.Stop(b);
    EXPECT_EQ(audio.playingCount(), 1);
}

// The shipped clips are OGG: the mixer must decode them, or the game plays in silence.
TEST_F(WindowDisplayTest, ShippedClipsDecodeAndPlay) {
    app::WindowAudioBackend audio;
    ASSERT_TRUE(audio.open());
    for (const char* name : {"sounds/Mergelv1", "sounds/bgm"}) {
        const auto clip = engine::AudioClips::Load(name);
        ASSERT_TRUE(clip) << name;
        ASSERT_FALSE(clip->file().empty()) << name;
        audio.Play(*clip, 1, std::string(name) == "sounds/bgm", 0);
    }
    audio.WaitForClips();
    EXPECT_EQ(audio.playingCount(), 2);
}

// --- the game program itself, in the window and headless

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `ownDisplay`: the game gets an X server of its own. Games that share one display take its
// focus from each other, and a game without focus is paused (its tweens and timers stand). The
// server picks a free display itself: `xvfb-run -a` started by games at once can give two of
// them one display.
int RunGame(const std::filesystem::path& dir, const std::string& args, bool ownDisplay = false) {
    static const std::string ownServer = "'" + (std::filesystem::path(MG_ASSET_DIR).parent_path() / "tools" / "xvfb-exec.sh").string() + "' ";
    // Graphics libraries that SDL unloads on quit leave allocations the leak checker cannot
    // name; the in-process tests above cover our own code with it.
    const std::string command = (ownDisplay ? ownServer : std::string()) +
                                "env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" '" MG_MERGEGAME_EXE "' --data '" +
                                (dir / "data").string() + "' " + args + " >'" + (dir / "out.txt").string() + "' 2>'" +
                                (dir / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A first game with the story and the tutorial steps already behind it: nothing dims the board.
std::string WritePastTheTutorial(const std::filesystem::path& dir) {
    const std::string save = (dir / "save.json").string();
    std::ofstream out(save);
    out << "{\"SettingData\": {\"Plot\": false}, \"OperateData\": {\"firstGame\": true";
    for (const char* flag : {"firstCanvas", "firstCheckerboard", "firstMerge", "firstSeekPanel", "firstMission", "firstOpenMission"})
        out << ", \"" << flag << "\": false";
    out << "}}";
    return save;
}

// A text half under a fixed mask is cut; the same row at a scroll view's edge is what a list
// shows until it is scrolled, so only the fixed mask is a fault.
TEST_F(WindowDisplayTest, LayoutCheckCountsOnlyFixedMasksAsCuttingText) {
    struct Case {
        const char* name;
        bool scrolls;
        bool cut;
    } cases[] = {{"Fixed", false, true}, {"List", true, false}};
    engine::Node* panel = canvas_->AddChild("Panel");
    panel->SetSize({1080, 1920});
    float x = -270;
    for (const Case& c : cases) {
        engine::Node* view = Box(c.name, {x, 0}, {400, 200}, {0.2f, 0.2f, 0.6f, 1}, panel);
        view->AddComponent<engine::RectMask>();
        engine::Node* content = view->AddChild("Content");
        content->SetSize({400, 600});
        if (c.scrolls) view->AddComponent<engine::ScrollRect>()->SetContent(content);
        engine::Node* row = content->AddChild("Row");
        row->SetSize({300, 80});
        row->SetAnchoredPosition({0, -100});  // half below the view's bottom edge
        auto* text = row->AddComponent<engine::Text>();
        text->SetFontSize(48);
        text->SetColor(engine::Color::White());
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText("Row");
        x += 540;
    }
    RunFrames(1);
    const std::vector<app::LayoutFault> faults = app::WindowLayoutCheck::Check(*panel, window_->ReadGameArea());
    for (const Case& c : cases) {
        const std::string node = std::string("Panel/") + c.name + "/Content/Row";
        const bool cut = std::any_of(faults.begin(), faults.end(), [&](const app::LayoutFault& f) { return f.node == node && f.rule == "text-cut"; });
        EXPECT_EQ(cut, c.cut) << c.name;
    }
}

// What a player sees at a glance, each case a small dialog drawn in the window: the rule it
// breaks and where, or, for a mended twin, a rule it keeps.
TEST_F(WindowDisplayTest, LayoutCheckSeesWhatAPlayerSees) {
    const engine::Color paper{0.97f, 0.9f, 0.77f, 1}, leaf{0.43f, 0.75f, 0.29f, 1}, darkLeaf{0.24f, 0.56f, 0.23f, 1};
    const engine::Color ink{0.29f, 0.2f, 0.15f, 1}, white = engine::Color::White();
    auto label = [](engine::Node* parent, Vec2 pos, Vec2 size, engine::Color colour, const std::string& words, int fontSize = 36) {
        engine::Node* n = parent->AddChild("Label");
        n->SetSize(size);
        n->SetAnchoredPosition(pos);
        auto* text = n->AddComponent<engine::Text>();
        text->SetFontSize(fontSize);
        text->SetColor(colour);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText(words);
        return text;
    };
    auto frame = [&](engine::Node& panel, const char* sprite = nullptr) {
        engine::Node* f = Box("Frame", {0, 0}, {800, 700}, paper, &panel);
        if (sprite) f->GetComponent<engine::Image>()->SetSprite(sprite), f->GetComponent<engine::Image>()->SetColor(engine::Color::White());
        return f;
    };
    auto button = [&](engine::Node* parent, const char* name, Vec2 pos, Vec2 size = {300, 100}) {
        engine::Node* b = Box(name, pos, size, leaf, parent);
        b->AddComponent<engine::Button>();
        return b;
    };
    // An event's button: its icon is its face, a countdown caption at its foot.
    auto icon = [&](engine::Node* parent, const char* name) {
        engine::Node* b = Box(name, {0, -200}, {120, 120}, white, parent);
        b->GetComponent<engine::Image>()->SetSprite("icon/limitedpick");
        b->AddComponent<engine::Button>();
        return b;
    };
    // Texts and a button with no frame of their own, over the town.
    auto floating = [&](engine::Node& p) {
        Box("Town", {0, 0}, {1080, 1920}, {0.56f, 0.83f, 0.96f, 1}, p.parent())->SetSiblingIndex(0);
        label(&p, {0, 200}, {600, 80}, white, "Seven days");
        label(&p, {0, 0}, {600, 80}, white, "Come back tomorrow");
        label(button(&p, "Go", {0, -200}), {0, 0}, {280, 60}, ink, "Go");
    };
    // A row of three cards laid out by a layout group, each with its price (none when empty).
    auto cards = [&](engine::Node& panel, const std::string& price) {
        engine::Node* row = frame(panel)->AddChild("Cards");
        row->SetSize({700, 260});
        row->AddComponent<engine::HorizontalLayoutGroup>();
        for (const char* card : {"A", "B", "C"}) {
            engine::Node* c = Box(card, {0, 0}, {200, 260}, white, row);
            if (!price.empty()) label(c, {0, 0}, {180, 60}, ink, price);
        }
    };
    struct Case {
        const char* name;
        std::function<void(engine::Node&)> build;
        const char* node;  // where the fault is, or nullptr: no fault of the rule anywhere
        const char* rule;
    } cases[] = {
        {"SmallWhiteOnDarkLeaf", [&](engine::Node& p) { label(Box("Band", {0, 0}, {700, 120}, darkLeaf, frame(p)), {0, 0}, {600, 80}, white, "Seven days", 32); },
         "Panel/Frame/Band/Label", "text-contrast"},
        {"LargeWhiteOnDarkLeaf", [&](engine::Node& p) { label(Box("Band", {0, 0}, {700, 120}, darkLeaf, frame(p)), {0, 0}, {600, 80}, white, "Seven days", 60); },
         nullptr, "text-contrast"},
        {"OutlinedWhiteOnSun",
         [&](engine::Node& p) {
             auto* t = label(Box("Band", {0, 0}, {700, 120}, {1, 0.79f, 0.24f, 1}, frame(p)), {0, 0}, {600, 80}, white, "Seven days", 40);
             t->SetOutlineColor(ink);
             t->SetOutlineWidth(3);
         },
         nullptr, "text-contrast"},
        {"BlankButton", [&](engine::Node& p) { label(button(frame(p), "Go", {0, -200}), {0, 0}, {280, 60}, ink, ""); }, "Panel/Frame/Go", "button-blank"},
        {"LabelledButton", [&](engine::Node& p) { label(button(frame(p), "Go", {0, -200}), {0, 0}, {280, 60}, ink, "Go"); }, nullptr, "button-blank"},
        {"LabelAtCorner", [&](engine::Node& p) { label(button(frame(p), "Go", {0, -200}), {-100, 30}, {80, 40}, ink, "Go", 28); },
         "Panel/Frame/Go", "label-off-centre"},
        {"LabelCentred", [&](engine::Node& p) { label(button(frame(p), "Go", {0, -200}), {0, 0}, {80, 40}, ink, "Go", 28); }, nullptr, "label-off-centre"},
        {"LabelAtTopOfPlainButton", [&](engine::Node& p) { label(button(frame(p), "Go", {0, -200}), {0, 36}, {80, 28}, ink, "Go", 22); },
         "Panel/Frame/Go", "label-off-centre"},
        {"CaptionUnderIcon", [&](engine::Node& p) { label(icon(frame(p), "Event"), {0, -55}, {150, 36}, white, "2d 11h", 24); },
         nullptr, "label-off-centre"},
        {"NoFrame",
         [&](engine::Node& p) {
             p.AddComponent<game::BasePanel>();
             floating(p);
         },
         "Panel", "no-frame"},
        {"HudOverTown", [&](engine::Node& p) { floating(p); }, nullptr, "no-frame"},
        {"ScrewUnderPlate",
         [&](engine::Node& p) {
             engine::Node* f = frame(p);
             engine::Node* screw = Box("Screw", {0, -200}, {120, 120}, white, f);
             screw->GetComponent<engine::Image>()->SetSprite("icon/task_chest");
             screw->AddComponent<engine::Button>();
             Box("Plate", {0, -200}, {300, 200}, leaf, f)->GetComponent<engine::Image>()->SetRaycastTarget(false);
         },
         nullptr, "button-blank"},
        {"EmptyBand", [&](engine::Node& p) { label(frame(p, "icon/panel_bg"), {0, 0}, {600, 80}, ink, "Come back tomorrow"); }, "Panel/Frame", "band-empty"},
        {"TitleOnBand", [&](engine::Node& p) { label(frame(p, "icon/panel_bg"), {0, 305}, {400, 60}, ink, "Seven days"); }, nullptr, "band-empty"},
        {"TitleBesideBand", [&](engine::Node& p) { label(frame(p, "icon/panel_bg"), {-250, 305}, {400, 60}, ink, "Seven days"); },
         "Panel/Frame/Label", "text-leaves-band"},
        {"EmptyCards", [&](engine::Node& p) { cards(p, ""); }, "Panel/Frame/Cards", "list-empty"},
        {"CardsWithPrices", [&](engine::Node& p) { cards(p, "100"); }, nullptr, "list-empty"},
        {"CardOverButton",
         [&](engine::Node& p) {
             engine::Node* f = frame(p);
             label(button(f, "Go", {0, -200}), {0, 0}, {280, 60}, ink, "Go");
             label(Box("Card", {120, -200}, {300, 160}, paper, f), {0, 0}, {280, 60}, ink, "Order");
         },
         "Panel/Frame/Card", "covers-press"},
        // An amount half under the price button drawn after it; the button's own label and a
        // text beside the button are not hidden.
        {"AmountUnderPriceButton",
         [&](engine::Node& p) {
             engine::Node* f = frame(p);
             label(f, {40, -160}, {120, 60}, ink, "80");
             label(button(f, "Buy", {120, -200}), {0, 0}, {280, 60}, ink, "$1.99");
         },
         "Panel/Frame/Label", "text-hidden"},
        {"AmountBesidePriceButton",
         [&](engine::Node& p) {
             engine::Node* f = frame(p);
             label(f, {-250, -200}, {120, 60}, ink, "80");
             label(button(f, "Buy", {120, -200}), {0, 0}, {280, 60}, ink, "$1.99");
         },
         nullptr, "text-hidden"},
    };
    for (const Case& c : cases) {
        engine::Node* panel = canvas_->AddChild("Panel");
        panel->SetSize({1080, 1920});
        c.build(*panel);
        RunFrames(3);
        const std::vector<app::LayoutFault> faults = app::WindowLayoutCheck::Check(*panel, window_->ReadGameArea());
        std::string seen, all;
        for (const app::LayoutFault& f : faults) {
            if (f.rule == c.rule) seen += f.node + ": " + f.detail + "; ";
            all += f.node + " " + f.rule + "; ";
        }
        if (c.node)
            EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const app::LayoutFault& f) { return f.rule == c.rule && f.node == c.node; }))
                << c.name << " " << c.rule << " at " << c.node << ", seen: " << all;
        else
            EXPECT_EQ(seen, "") << c.name;
        engine::Node::DestroyImmediate(panel);
        while (engine::Node* town = canvas_->Find("Town")) engine::Node::DestroyImmediate(town);
    }
}

TEST(WindowProgramTest, ScriptScreenshotsTheWindowAndFailsHeadless) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mergegame-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "steps.txt").string();
    std::ofstream(script) << "frames 2\nwait 0.2\nscreenshot " << (dir / "shot.png").string() << "\nquit\n";

    EXPECT_EQ(RunGame(dir, "--headless --script '" + script + "'"), 2);
    EXPECT_NE(ReadAll(dir / "err.txt").find("line 3: screenshot needs the window"), std::string::npos) << ReadAll(dir / "err.txt");
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
    std::ofstream(script) << "placeholders\n";
    EXPECT_EQ(RunGame(dir, "--headless --script '" + script + "'"), 2);
    EXPECT_NE(ReadAll(dir / "err.txt").find("line 1: placeholders needs the window"), std::string::npos) << ReadAll(dir / "err.txt");
    std::ofstream(script) << "frames 2\nwait 0.2\nscreenshot " << (dir / "shot.png").string() << "\nquit\n";

    if (std::getenv("DISPLAY")) {
        EXPECT_EQ(RunGame(dir, "--script '" + script + "'"), 0) << ReadAll(dir / "err.txt");
        const Picture shot((dir / "shot.png").string());
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(shot.width(), app::Window::kDefaultWidth);
        EXPECT_EQ(shot.height(), app::Window::kDefaultHeight);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The game program in the window against a local game server, in a folder of its own.
class WindowGameTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display and no Xvfb";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(server.Start(0, dir / "server.db", devserver::DevServer::DefaultFixtures()));
    }
    void TearDown() override {
        server.Stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string serverArg() const { return "--server http://127.0.0.1:" + std::to_string(server.port()); }

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mergegame-game-" + std::to_string(::getpid()));
    devserver::DevServer server;
};

// The board in the window, against a local game server: cell centres are the piece layer's
// (column x 100 - 300, 400 - row x 100) around its centre, 80 canvas units above the screen's
// (the board sits below the top bar's counters).
TEST_F(WindowGameTest, TheBoardDrawsItsTilesAndPieces) {
    const std::string shot = (dir / "board.png").string();
    const std::string script = (dir / "steps.txt").string();
    const std::string save = WritePastTheTutorial(dir);
    // Frames, not seconds: a loaded machine draws slowly, and the wipe must be over.
    std::ofstream(script) << "frames 480\nopen CheckerboardPanel\nframes 150\nscreenshot " << shot << "\nquit\n";
    ASSERT_EQ(RunGame(dir, serverArg() + " --put save_player_data '" + save +
                               "' --script '" + script + "'"),
              0)
        << ReadAll(dir / "err.txt");

    const Picture picture(shot);
    ASSERT_TRUE(picture.ok());
    auto cell = [&picture](int index) {
        const int col = index % 7, row = index / 7;
        return picture.At(270 + (col * 100 - 300) / 2, 480 - 40 - (400 - row * 100) / 2);
    };
    // The first board leaves its corners empty: the tiles alternate there.
    for (const int corner : {0, 5, 49, 54}) {
        EXPECT_FALSE(Near(cell(corner), cell(corner + 1), 2)) << corner << cell(corner);
        EXPECT_TRUE(Near(cell(corner), cell(corner + 8), 2)) << corner << cell(corner);
    }
    std::vector<Rgb> seen;
    for (int index = 0; index < 63; ++index) {
        const Rgb c = cell(index);
        bool known = false;
        for (const Rgb& s : seen) known = known || Near(s, c, 2);
        if (!known) seen.push_back(c);
    }
    EXPECT_GE(seen.size(), 4u) << "two tiles and at least two kinds of piece";
}

// The real game against the local server: each screen a player meets first is drawn with
// pictures only. The window reports every placeholder it drew in the frame, by sprite name.
TEST_F(WindowGameTest, TheFirstScreensDrawNoPlaceholder) {
    const std::string script = (dir / "steps.txt").string();
    struct Screen {
        const char* name;
        const char* steps;  // what leads to it from the one before
    } screens[] = {
        {"town", "ready\nframes 240\n"},
        {"topbar", "frames 30\nprint GameCanvas/Interface/Top/Gold/GoldText\n"},
        {"board", "open CheckerboardPanel\nframes 150\nboard\n"},
        {"merged", "drag cell 22 cell 29\nframes 60\nboard\n"},
        {"mission", "open MissionPanel\nframes 120\n"},
    };
    {
        std::ofstream out(script);
        // Each screen's frame is the screenshot's, so what is checked is what a player sees.
        for (const Screen& s : screens) out << s.steps << "screenshot " << (dir / (std::string(s.name) + ".png")).string() << "\nplaceholders\n";
        out << "quit\n";
    }
    ASSERT_EQ(RunGame(dir, serverArg() + " --put save_player_data '" +
                               WritePastTheTutorial(dir) + "' --script '" + script + "'"),
              0)
        << ReadAll(dir / "err.txt");
    std::istringstream out(ReadAll(dir / "out.txt"));
    std::vector<std::string> reports, boards;
    std::string top;
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("placeholders ", 0) == 0) reports.push_back(line);
        else if (line.rfind("GameCanvas/Interface", 0) == 0) top = line;
        else boards.push_back(line);
    }
    ASSERT_EQ(reports.size(), std::size(screens)) << ReadAll(dir / "out.txt");
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(reports[i], "placeholders 0") << screens[i].name;
    EXPECT_EQ(top, "GameCanvas/Interface/Top/Gold/GoldText active=1 text=0") << "the top bar shows";
    // The first merge: the item dragged from cell 22 (row 3) joined its twin on cell 29 (row 4).
    ASSERT_EQ(boards.size(), 18u);
    EXPECT_NE(boards[3].find("1000N"), std::string::npos) << boards[3];
    EXPECT_EQ(boards[12].find("1000N"), std::string::npos) << boards[12];
    EXPECT_EQ(boards[13].substr(0, 21), "     .  1001N  1001N ") << boards[13];
}


// A save at level 30, the story and every first-time guide behind it, so every event the local
// server's schedule runs is open to it.
std::string WriteLevel30(const std::filesystem::path& dir, const std::function<void(game::PlayerData&)>& more = nullptr) {
    game::PlayerData save = testing_support::PlayerAtLevelThirty();
    if (more) more(save);
    // Every event's first-start guide seen too.
    std::string text = save.ToString();
    for (const std::string seen : {"\"IsGuide\": ", "\"IsGuide\":"})
        for (size_t at = 0; (at = text.find(seen + "true", at)) != std::string::npos;) text.replace(at, seen.size() + 4, seen + "false");
    const std::string file = (dir / "level30.json").string();
    std::ofstream(file) << text;
    return file;
}

// The album pass grows its bar row by row from what the player saw to the season's draws and
// scrolls with it; at its stop the bar, a wide picture shown tall (drawn a pixel high) and mostly
// above the view's mask, still shows where it reaches.
TEST_F(WindowGameTest, TheAlbumPassBarStaysDrawnOnceItHasGrownToItsStop) {
    std::string text = ReadAll(WriteLevel30(dir));
    const std::string seen = "\"IllustratedSeasonData\":";
    const size_t at = text.find(seen);
    ASSERT_NE(at, std::string::npos);
    const size_t from = at + seen.size();
    const size_t end = text[from] == '{' ? text.find('}', from) + 1 : text.find_first_of(",}", from);
    text.replace(from, end - from,
                 R"({"Old":0,"New":9,"IsPop":false,"IsStart":false,"IsEnd":false,"IsGuide":false,"Code":"1023_2"})");
    const std::string save = (dir / "pass.json").string();
    std::ofstream(save) << text;
    const std::string shot = (dir / "pass.png").string();
    const std::string script = (dir / "steps.txt").string();
    std::ofstream(script) << "ready 120\nframes 120\nclose *\nframes 30\nopen IllustratedPassPanel\nframes 1100\nscreenshot " << shot
                          << "\nquit\n";
    ASSERT_EQ(RunGame(dir, serverArg() + " --put save_player_data '" + save + "' --script '" + script + "'"), 0) << ReadAll(dir / "err.txt");
    const Picture picture(shot);
    ASSERT_TRUE(picture.ok());
    // The bar runs down the view's middle (window x 269, the view y 370 to 740) to its stop.
    int green = 0;
    for (int y = 372; y < 740; ++y) {
        const Rgb c = picture.At(269, y);
        green += c.g > c.r + 40 && c.g > c.b + 40;
    }
    EXPECT_GE(green, 30) << "pixels of the bar";
}

struct PanelRun {
    std::string name, arg;
    std::string main, mainArg;        // the event's main panel it opens from, on the days after
    std::vector<std::string> faults;  // "NODE RULE: detail"
    bool checked = false;
    int day = 0;  // the day it was checked on, 0 the save's first
};

// What an opener is handed: what its caller would hand it in the running game where the list
// names that, else a plain value of its kind.
std::string ArgOf(const std::string& kind, const std::string& example) {
    if (!example.empty()) return example;
    return kind == "bool" ? "true" : kind == "none" ? "" : "1";
}

// A panel the game ships, in the panels or in an event's bundle (the Loong board's panels come
// with its pieces).
bool IsPanelFile(const std::string& name) {
    const std::filesystem::path assets(MG_ASSET_DIR);
    if (std::filesystem::exists(assets / "panel" / (name + ".json"))) return true;
    std::error_code error;
    for (const auto& bundle : std::filesystem::directory_iterator(assets / "bundles", error))
        if (std::filesystem::exists(bundle.path() / (name + ".json"))) return true;
    return false;
}

std::string OpenStep(const std::string& name, const std::string& arg) { return "open " + name + (arg.empty() ? "" : " " + arg); }

// The event's main panel a side panel is opened from: the shortest of the panel's leading words
// with "Panel" that has an opener (AliceRankPanel from AlicePanel); empty when there is none.
std::string MainPanelOf(const std::string& name, const std::map<std::string, std::string>& openers) {
    const std::string tail = "Panel";
    if (name.size() <= tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return "";
    for (size_t cut = 1; cut < name.size() - tail.size(); ++cut)
        if (std::isupper(static_cast<unsigned char>(name[cut])) && openers.count(name.substr(0, cut) + tail))
            return name.substr(0, cut) + tail;
    return "";
}

// The shipped fixtures with a version on the server newer than the app's: the update notice is
// then due, as for a player whose app is behind; nothing else reads the version.
std::filesystem::path FixturesWithAnUpdate(const std::filesystem::path& dir) {
    const std::filesystem::path fixtures = dir / "fixtures";
    std::filesystem::create_directories(fixtures);
    std::filesystem::copy(devserver::DevServer::DefaultFixtures(), fixtures,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::string version = ReadAll(fixtures / "version.json");
    const std::string shipped = "\"version\": \"1.0.0\"";
    if (const size_t at = version.find(shipped); at != std::string::npos) version.replace(at, shipped.size(), "\"version\": \"9.0.0\"");
    std::ofstream(fixtures / "version.json") << version;
    return fixtures;
}

// How many games the layout check plays at once: one for each three cores (a game draws, rasters
// pictures and runs its sanitizers), four to six (each takes some 1.4 GB under the sanitizers).
size_t GamesAtOnce() { return std::clamp<size_t>(std::thread::hardware_concurrency() / 3, 4, 6); }

// The days after the save's first on which panels not open on it are tried again: the shipped
// schedule starts its later events within two days, and an event's side activities run on its
// days 1 to 4 (the rankings from day 4).
constexpr int kLaterDays = 6;

// The panels that did not open on the save's first day, tried once a day as a player who comes
// back each day finds them: from the event's main panel where there is one, each step tried
// (`try`), so one game goes through every day. A panel keeps the first day it opened on.
void TryOnLaterDays(std::vector<PanelRun*>& later, const std::filesystem::path& dir, const std::string& args, const char* keep) {
    const size_t games = std::min(GamesAtOnce(), later.size());
    std::vector<std::thread> threads;
    for (size_t g = 0; g < games; ++g)
        threads.emplace_back([&, g] {
            const std::filesystem::path home = dir / ("later" + std::to_string(g));
            std::filesystem::create_directories(home);
            std::vector<PanelRun*> mine;
            for (size_t i = g; i < later.size(); i += games) mine.push_back(later[i]);
            std::this_thread::sleep_for(std::chrono::seconds(6 * g));
            struct Step {
                size_t k = 0;
                int day = 0;
                char kind = 0;  // 'l' layout, 'c' close, 0 another
            };
            std::vector<std::string> lines{"ready 120", "frames 120", "close *", "frames 30"};
            std::vector<Step> steps(lines.size());
            auto add = [&](const std::string& text, Step step = {}) { lines.push_back(text), steps.push_back(step); };
            std::vector<std::vector<int>> days(mine.size());  // each panel's days, in order
            for (int day = 1; day <= kLaterDays; ++day) {
                add("clock +86400");
                add("frames 60");
                add("close *");
                add("frames 30");
                for (size_t k = 0; k < mine.size(); ++k) {
                    const PanelRun& p = *mine[k];
                    days[k].push_back(day);
                    add("close *");
                    add("frames 10");
                    if (!p.main.empty()) add("try " + OpenStep(p.main, p.mainArg)), add("frames 60");
                    add("try " + OpenStep(p.name, p.arg));
                    add("frames 90");
                    add("try settle 8");
                    add("try layout " + p.name, {k, day, 'l'});
                    if (keep) add("screenshot " + (home / (p.name + "." + std::to_string(day) + ".png")).string());
                    add("try close " + p.name, {k, day, 'c'});
                    add("frames 20");
                }
            }
            add("quit");
            {
                std::ofstream script(home / "steps.txt");
                for (const std::string& line : lines) script << line << "\n";
            }
            for (int starts = 0; starts < 3; ++starts) {
                RunGame(home, args + " --script '" + (home / "steps.txt").string() + "'", true);
                if (ReadAll(home / "err.txt").find("line 1: ") == std::string::npos) break;  // the game started
            }
            std::vector<size_t> seen(mine.size(), 0);  // the layout steps each panel has had
            std::vector<std::string> reasons(mine.size());
            PanelRun* current = nullptr;  // the panel whose check the fault lines are of
            std::istringstream out(ReadAll(home / "out.txt"));
            for (std::string text; std::getline(out, text);) {
                std::istringstream words(text);
                std::string tag, name;
                words >> tag >> name;
                if (tag == "fault") {
                    if (current && current->name == name) current->faults.push_back(text.substr(tag.size() + name.size() + 2));
                    continue;
                }
                current = nullptr;
                if (tag == "layout") {
                    for (size_t k = 0; k < mine.size(); ++k) {
                        if (mine[k]->name != name || seen[k] >= days[k].size()) continue;
                        const int day = days[k][seen[k]++];
                        if (!mine[k]->checked) mine[k]->checked = true, mine[k]->day = day, current = mine[k];
                    }
                } else if (tag == "try" && name == "line") {
                    const size_t at = static_cast<size_t>(std::atoi(text.c_str() + 9));
                    if (at == 0 || at > steps.size() || !steps[at - 1].kind) continue;
                    const Step& step = steps[at - 1];
                    PanelRun& p = *mine[step.k];
                    if (step.kind == 'l') ++seen[step.k], reasons[step.k] = text.substr(4);
                    else if (p.checked && p.day == step.day) p.faults.push_back("- close-fails: " + text.substr(4));
                }
            }
            for (size_t k = 0; k < mine.size(); ++k) {
                PanelRun& p = *mine[k];
                std::error_code ec;
                if (!p.checked) p.faults.push_back(reasons[k].empty() ? "not reached" : reasons[k]);
                else if (keep) std::filesystem::copy_file(home / (p.name + "." + std::to_string(p.day) + ".png"),
                                                          std::filesystem::path(keep) / (p.name + ".png"),
                                                          std::filesystem::copy_options::overwrite_existing, ec);
            }
        });
    for (std::thread& t : threads) t.join();
}

// Every panel with a layout asset and an opener, opened as its opener does, settled, checked
// on the drawn frame and the tree (app::WindowLayoutCheck: text size, fit and contrast, presses
// reaching the HUD or the town, nodes off the screen, buttons that overlap or cannot be
// pressed, a way out, a mask left over it, blank pictures), then closed. New panels join by
// their asset and opener; one that does not open on the save's first day is tried on the days
// after. MG_SCREENS_DIR keeps each panel's screenshot (tools/screens).
TEST_F(WindowGameTest, EveryPanelIsLaidOutReadableAndUnobstructed) {
    // The save reaches the offers a player meets along the way: a special order offered (the
    // chain's first, brought by its trigger item) and the energy pack's half hour, the energy
    // having run out a moment ago; and the races it has run.
    const std::string save = WriteLevel30(dir, [](game::PlayerData& player) {
        game::RecordOf(player.SpecialTaskData) = {game::SpecialTaskStatus::Start, 800001};
        auto& pack = game::RecordOf(player.StrengthPackData);
        pack.Time = static_cast<int>(std::time(nullptr)) + 1800;
        pack.IsRefresh = false;
        // Two races run, one won and one lost: the race's end summary lists its results.
        auto& racing = game::RecordOf(player.RacingData);
        racing.Ranking = {1, 2};
        racing.Level = static_cast<int>(racing.Ranking.size());
    });
    devserver::DevServer updated;
    ASSERT_TRUE(updated.Start(0, dir / "updated.db", FixturesWithAnUpdate(dir)));
    const std::string args = "--server http://127.0.0.1:" + std::to_string(updated.port()) + " --put save_player_data '" + save + "'";
    const std::string script = (dir / "list.txt").string();
    std::ofstream(script) << "ready\nframes 60\npanels\nquit\n";
    ASSERT_EQ(RunGame(dir, args + " --script '" + script + "'"), 0) << ReadAll(dir / "err.txt");
    std::vector<PanelRun> panels{{"Interface", "", "", "", {}, false, 0}};
    std::map<std::string, std::string> openers;  // every opener and what it is handed
    {
        std::istringstream out(ReadAll(dir / "out.txt"));
        for (std::string line; std::getline(out, line);) {
            std::istringstream words(line);
            std::string tag, name, kind, example;
            if (!(words >> tag >> name >> kind) || tag != "panel") continue;
            words >> example;
            openers[name] = ArgOf(kind, example);
            if (IsPanelFile(name))
                panels.push_back({name, openers[name], "", "", {}, false, 0});
        }
    }
    ASSERT_GT(panels.size(), 100u) << ReadAll(dir / "out.txt");
    for (PanelRun& p : panels)
        if (!(p.main = MainPanelOf(p.name, openers)).empty()) p.mainArg = openers[p.main];
    // MG_LAYOUT_ONLY=A,B checks only those panels, for working on one screen.
    if (const char* only = std::getenv("MG_LAYOUT_ONLY")) {
        const std::string wanted = "," + std::string(only) + ",";
        std::erase_if(panels, [&](const PanelRun& p) { return wanted.find("," + p.name + ",") == std::string::npos; });
    }
    const char* keep = std::getenv("MG_SCREENS_DIR");
    // Games at once, each a share of the panels; a step that fails (a panel that could not
    // be made or did not stay open) is that panel's fault and the game starts again after it.
    // The save's first day, the panels opened as they are.
    const size_t kGames = std::min(GamesAtOnce(), panels.size());
    std::vector<std::thread> games;
    for (size_t g = 0; g < kGames; ++g)
        games.emplace_back([&, g] {
            const std::filesystem::path home = dir / ("game" + std::to_string(g));
            std::vector<size_t> mine;
            for (size_t i = g; i < panels.size(); i += kGames) mine.push_back(i);
            // The games log in one after another: the local server makes one guest at a time.
            std::this_thread::sleep_for(std::chrono::seconds(6 * g));
            int starts_left = 3;
            for (size_t next = 0; next < mine.size();) {
                std::filesystem::create_directories(home);
                std::ofstream steps(home / "steps.txt");
                // The day's pop-ups open first, one after another; they are put away before the checks.
                steps << "ready 120\nframes 120\nclose *\nframes 30\n";
                int line = 4;
                std::vector<std::pair<int, size_t>> starts;
                for (size_t k = next; k < mine.size(); ++k) {
                    const PanelRun& p = panels[mine[k]];
                    starts.push_back({line + 1, k});
                    const bool hud = p.name == "Interface";
                    // What the queue opened as the last panel closed is put away first, as a
                    // player closes it, so each panel is checked on the screen it opens from.
                    // An opening that plays before it takes input (a deal, a reveal) is waited out.
                    if (!hud) steps << "close *\nframes 10\n" << OpenStep(p.name, p.arg) << "\nframes 90\ntry settle 8\n";
                    steps << "layout " << p.name << "\n";
                    line += hud ? 1 : 6;
                    if (keep) steps << "screenshot " << keep << "/" << p.name << ".png\n", ++line;
                    if (!hud) steps << "close " << p.name << "\nframes 20\n", line += 2;
                }
                steps << "quit\n";
                steps.close();
                RunGame(home, args + " --script '" + (home / "steps.txt").string() + "'", true);
                std::istringstream out(ReadAll(home / "out.txt"));
                for (std::string text; std::getline(out, text);) {
                    std::istringstream words(text);
                    std::string tag, name;
                    words >> tag >> name;
                    for (size_t k = next; k < mine.size(); ++k) {
                        PanelRun& p = panels[mine[k]];
                        if (p.name != name) continue;
                        if (tag == "layout") p.checked = true;
                        else if (tag == "fault") p.faults.push_back(text.substr(tag.size() + name.size() + 2));
                    }
                }
                // Where it stopped: the panel whose steps hold the failing line, then on after it.
                const std::string err = ReadAll(home / "err.txt");
                const size_t at = err.find("\nline ") != std::string::npos ? err.find("\nline ") + 1 : err.rfind("line ", 0) == 0 ? 0 : std::string::npos;
                if (at == std::string::npos) {
                    // Ended otherwise (a crash): what the log ends with goes to each panel not reached.
                    for (size_t k = next; k < mine.size(); ++k)
                        if (!panels[mine[k]].checked) panels[mine[k]].faults.push_back("- not-reached: " + err.substr(err.size() > 600 ? err.size() - 600 : 0));
                    break;
                }
                const int failed = std::atoi(err.c_str() + at + 5);
                if (failed == 1 && --starts_left > 0) continue;  // the game did not start: again
                size_t stopped = mine.size();
                for (const auto& [first, k] : starts)
                    if (first <= failed) stopped = k;
                if (stopped == mine.size()) {
                    for (size_t k = next; k < mine.size(); ++k)
                        if (!panels[mine[k]].checked) panels[mine[k]].faults.push_back("- not-reached: " + err.substr(at, err.find('\n', at) - at));
                    break;
                }
                PanelRun& p = panels[mine[stopped]];
                const std::string reason = err.substr(at, err.find('\n', at) - at);
                if (!p.checked) p.faults.push_back("- not-open: " + reason);
                else p.faults.push_back("- close-fails: " + reason);
                p.checked = true;
                next = stopped + 1;
            }
        });
    for (std::thread& t : games) t.join();
    // Those that did not open are tried on the days after; one that opens there is checked there.
    std::vector<PanelRun> retried;
    for (const PanelRun& p : panels)
        if (p.faults.size() == 1 && p.faults[0].rfind("- not-open: ", 0) == 0) retried.push_back({p.name, p.arg, p.main, p.mainArg, {}, false, 0});
    std::vector<PanelRun*> later;
    for (PanelRun& r : retried) later.push_back(&r);
    if (!later.empty()) TryOnLaterDays(later, dir, args, keep);
    std::string days;
    for (const PanelRun& r : retried) {
        PanelRun& p = *std::find_if(panels.begin(), panels.end(), [&r](const PanelRun& q) { return q.name == r.name; });
        if (!r.checked) {
            p.faults[0] += "; on the " + std::to_string(kLaterDays) + " days after: " + r.faults.back();
            continue;
        }
        p.faults = r.faults;
        p.day = r.day;
        days += " " + p.name + (p.main.empty() ? "" : " (from " + p.main + ")") + " day " + std::to_string(p.day) + ",";
    }
    if (!days.empty()) std::printf("layout check: checked on a later day:%s\n", days.substr(0, days.size() - 1).c_str());
    // MG_LAYOUT_STRICT=0 lists the faults of the rules for what a player sees at a glance
    // without failing on them, for working on a screen; every fault fails otherwise.
    const char* strict = std::getenv("MG_LAYOUT_STRICT");
    const bool lenient = strict && std::string(strict) == "0";
    size_t covered = 0, listed = 0;
    for (const PanelRun& p : panels) {
        bool passed = p.checked;
        EXPECT_TRUE(p.checked) << p.name << ": the run ended before it was checked";
        for (const std::string& f : p.faults) {
            const size_t colon = f.find(": ");
            const size_t space = f.rfind(' ', colon);
            const std::string rule = colon == std::string::npos || space == std::string::npos ? "" : f.substr(space + 1, colon - space - 1);
            passed = false;
            if (lenient && app::WindowLayoutCheck::SeenAtAGlance(rule)) {
                std::printf("%s %s\n", p.name.c_str(), f.c_str());
                ++listed;
            } else {
                ADD_FAILURE() << p.name << " " << f;
            }
        }
        covered += passed;
    }
    std::printf("layout check: %zu panels covered, %zu passed\n", panels.size(), covered);
    if (lenient) std::printf("layout check: %zu faults of what a player sees listed, not failed (MG_LAYOUT_STRICT=0)\n", listed);
}

}  // namespace

#endif
