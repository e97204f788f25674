// What the renderer puts on the screen, read back from an offscreen surface:
// transforms, opacity and tint, draw order, progress bars and the fade.
// Probes sit a few pixels inside or outside shapes, away from filtered edges.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/director/Director.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Per channel: solid colours come back within rounding and filtering noise.
constexpr int kTolerance = 4;

// Channels are ints, so computed values such as the fade level fit without a cast and differences
// cannot wrap.
struct Rgb {
    int r, g, b;
};

// Makes an opaque one-colour texture in memory, so these tests need no picture files. The surface
// is handed on to the texture and must not be freed here.
RefPtr<Texture> solid(const char* name, Uint8 r, Uint8 g, Uint8 b, int w = 64, int h = 64) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return Texture::fromSurface(name, s);
}

// Stretches the picture to the given size, whatever its own. A null texture is allowed and gives a
// box with a size but nothing to draw.
RefPtr<Sprite> box(RefPtr<Texture> t, Vec2 at, Size size) {
    auto s = Sprite::createWithTexture(std::move(t));
    s->setContentSize(size);
    s->setPosition(at);
    return s;
}

// Every case runs on the accelerated offscreen surface and on the software fallback.
enum class Backend { Accelerated, Software };
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Backend; it makes failures name the surface.
void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::Accelerated ? "accelerated" : "software"); }

// Gives each test a 960x640 surface of the kind its parameter names, a renderer on it and an empty
// running scene. Tests fill the scene, call drawFrame() and then probe the copied pixels with
// expectColor().
class RenderTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // The director is shared by the whole process, so whatever an earlier test left in it is
        // cleared first.
        Director::instance().reset();
        display = GetParam() == Backend::Accelerated ? Display::createOffscreen(960, 640)
                                                     : Display::createSoftware(960, 640);
        ASSERT_TRUE(display);
        renderer = std::make_unique<Renderer>(*display);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        // The renderer was built on the display by reference, so it has to go first.
        renderer.reset();
        display.reset();
        Director::instance().reset();
    }

    // Draws a frame and keeps its pixels.
    void drawFrame() {
        // Drawing, reading and presenting must stay in this order: SDL does not promise that the
        // back buffer keeps its contents after a present.
        renderer->draw();
        pixels.assign(960 * 640, 0);
        SDL_Rect all{0, 0, 960, 640};
        ASSERT_EQ(0, SDL_RenderReadPixels(display->renderer(), &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), 960 * 4));
        display->present();
    }
    // The colour at a design point (origin bottom left).
    Rgb at(float x, float y) const {
        // Pixel rows run from the top while design y runs from the bottom, hence the flip: y 0
        // reads row 639, and (480, 320) reads row 319, column 480. There is no range check, so x
        // must stay within 0 to 959 and y within 0 to 639.
        Uint32 p = pixels[size_t(640 - 1 - int(y)) * 960 + int(x)];
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, so
        // they are read as bytes and not by shifting.
        const auto* c = reinterpret_cast<const Uint8*>(&p);
        return {c[0], c[1], c[2]};
    }
    void expectColor(float x, float y, Rgb want, const char* what) const {
        Rgb got = at(x, y);
        EXPECT_NEAR(got.r, want.r, kTolerance) << what << " at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, kTolerance) << what << " at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, kTolerance) << what << " at " << x << "," << y;
    }

    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
    RefPtr<Scene> scene;
    std::vector<Uint32> pixels;
};

TEST_P(RenderTest, SurfaceHasTheAskedRendererAtDesignSize) {
    EXPECT_EQ(GetParam() == Backend::Accelerated, display->accelerated()) << display->rendererName();
    EXPECT_EQ(960, display->outputWidth());
    EXPECT_FLOAT_EQ(1.0f, display->scaleX());
}

TEST_P(RenderTest, ExactFitScalesEachAxisAndMapsPointsBack) {
    if (!display->window()) GTEST_SKIP() << "the software surface has no window";
    SDL_SetWindowSize(display->window(), 480, 960);
    display->refreshScale();
    // Asked only after the resize was tried, as there is no other sign here of whether the driver
    // followed it.
    if (display->outputWidth() != 480) GTEST_SKIP() << "this video driver does not resize its surfaces";
    // The scales are 480 / 960 = 0.5 and 960 / 640 = 1.5: each axis fills the window by itself and
    // the proportions are not kept.
    EXPECT_FLOAT_EQ(0.5f, display->scaleX());
    EXPECT_FLOAT_EQ(1.5f, display->scaleY());
    struct Case {
        float wx, wy, dx, dy;
    };
    // Window points (origin top left) to design units (origin bottom left).
    for (Case c : {Case{0, 0, 0, 640}, Case{480, 960, 960, 0}, Case{120, 240, 240, 480}}) {
        // Undoes the scale and flips y: window (120, 240) gives x = 120 / 0.5 = 240 and y = 640 -
        // 240 / 1.5 = 480.
        SDL_FPoint p = display->windowToDesign(c.wx, c.wy);
        EXPECT_FLOAT_EQ(c.dx, p.x);
        EXPECT_FLOAT_EQ(c.dy, p.y);
    }
}

// A 40x20 child at (50, 0) inside a parent at the centre, for several parent transforms.
TEST_P(RenderTest, NestedTransformPlacesChild) {
    struct Case {
        const char* name;
        float parentRotation, parentSx, parentSy, childRotation;
        Vec2 centre;       // where the child's centre lands
        Vec2 halfExtent;   // half size of the child on screen, along x and y
    };
    // The expected values are worked out by hand. With the parent scaled 2 by 3, the offset of 50
    // becomes 100, so the centre lands at 580, and the half size 20 by 10 becomes 40 by 30. Turned
    // 90 and stretched by 2, the same 100 points downwards, 320 - 100 = 220, and the half size
    // becomes 10 by 40.
    const Case cases[] = {
        {"plain", 0, 1, 1, 0, {530, 320}, {20, 10}},
        {"scaled parent", 0, 2, 3, 0, {580, 320}, {40, 30}},
        // Clockwise: the parent's +x points down the screen.
        {"parent turned 90", 90, 1, 1, 0, {480, 270}, {10, 20}},
        {"turned and stretched", 90, 2, 1, 0, {480, 220}, {10, 40}},
        {"child turned back", 90, 1, 1, -90, {480, 270}, {20, 10}},
        {"upside down", 180, 1, 1, 0, {430, 320}, {20, 10}},
        // The child turns inside its parent's scale: 20 x 40 stretched to 40 x 40.
        {"turned inside a stretch", 0, 2, 1, 90, {580, 320}, {20, 20}},
    };
    auto red = solid("red", 255, 0, 0);
    for (const Case& c : cases) {
        scene->removeAllChildren();
        auto parent = Node::create();
        parent->setPosition(480, 320);
        parent->setRotation(c.parentRotation);
        parent->setScale(c.parentSx, c.parentSy);
        auto child = box(red, {50, 0}, {40, 20});
        child->setAnchorPoint({0.5f, 0.5f});
        child->setRotation(c.childRotation);
        parent->addChild(child);
        scene->addChild(parent);
        drawFrame();
        // For the plain case the inner probes lie 17 and 7 from the centre and must be red, the
        // outer ones 23 and 13 and must be black. Together they fix the size to within 3 pixels
        // each way.
        float ix = c.halfExtent.x - 3, iy = c.halfExtent.y - 3, ox = c.halfExtent.x + 3, oy = c.halfExtent.y + 3;
        for (Vec2 d : {Vec2(0, 0), Vec2(ix, iy), Vec2(-ix, iy), Vec2(ix, -iy), Vec2(-ix, -iy)})
            expectColor(c.centre.x + d.x, c.centre.y + d.y, {255, 0, 0}, c.name);
        // The outer probes lie straight along the axes, one past each side, so a shape that is too
        // large or shifted shows up on at least one of them.
        for (Vec2 d : {Vec2(ox, 0), Vec2(-ox, 0), Vec2(0, oy), Vec2(0, -oy)})
            expectColor(c.centre.x + d.x, c.centre.y + d.y, {0, 0, 0}, c.name);
    }
}

TEST_P(RenderTest, OpacityCascadesAndTintColoursThePicture) {
    struct Case {
        const char* name;
        uint8_t parentOpacity, childOpacity;
        Color3B tint;
        Rgb want;  // over the black background
    };
    // Opacities multiply down the tree and the tint multiplies each channel. Two halves give 255 *
    // 128/255 * 128/255, about 64; the tint {0, 255, 255} at opacity 128 gives {0, 128, 128},
    // because the background adds nothing.
    const Case cases[] = {
        {"opaque white", 255, 255, {255, 255, 255}, {255, 255, 255}},
        {"tinted", 255, 255, {255, 128, 0}, {255, 128, 0}},
        {"half child", 255, 128, {255, 255, 255}, {128, 128, 128}},
        {"half parent, half child", 128, 128, {255, 255, 255}, {64, 64, 64}},
        {"tinted and half", 128, 255, {0, 255, 255}, {0, 128, 128}},
    };
    auto white = solid("white", 255, 255, 255);
    for (const Case& c : cases) {
        scene->removeAllChildren();
        auto parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        auto child = box(white, {480, 320}, {100, 100});
        child->setAnchorPoint({0.5f, 0.5f});
        child->setOpacity(c.childOpacity);
        child->setColor(c.tint);
        parent->addChild(child);
        scene->addChild(parent);
        drawFrame();
        expectColor(480, 320, c.want, c.name);
    }
}

TEST_P(RenderTest, HiddenFadedAndEmptyNodesDrawNothing) {
    auto white = solid("white", 255, 255, 255);
    auto hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    hiddenParent->addChild(box(white, {100, 100}, {50, 50}));
    auto fadedParent = Node::create();
    fadedParent->setOpacity(0);
    fadedParent->addChild(box(white, {300, 100}, {50, 50}));
    scene->addChild(hiddenParent);
    scene->addChild(fadedParent);
    // A visible, opaque node of full size, which must be left out only because it has no picture.
    scene->addChild(box(nullptr, {500, 100}, {50, 50}));
    drawFrame();
    for (float x : {100.f, 300.f, 500.f}) expectColor(x, 100, {0, 0, 0}, "nothing drawn");
    // Black pixels alone could also come from quads drawn fully transparent; the count shows that
    // none were submitted.
    EXPECT_EQ(0, renderer->lastFrameStats().quads);
}

TEST_P(RenderTest, GlobalZBeatsLocalZ) {
    auto red = solid("red", 255, 0, 0), blue = solid("blue", 0, 0, 255);
    auto high = box(red, {480, 320}, {100, 100});  // on top by local z
    auto lifted = box(blue, {480, 320}, {100, 100});
    scene->addChild(high, 10);
    scene->addChild(lifted, 0);
    drawFrame();
    expectColor(480, 320, {255, 0, 0}, "local z alone");
    // The other sprite keeps global order 0, so its local z of 10 no longer counts.
    lifted->setGlobalZOrder(1);
    drawFrame();
    expectColor(480, 320, {0, 0, 255}, "global z first");
}

TEST_P(RenderTest, SpritesOfOneTextureShareDrawCalls) {
    auto red = solid("red", 255, 0, 0), blue = solid("blue", 0, 0, 255);
    for (int i = 0; i < 10; ++i) scene->addChild(box(red, {float(40 + i * 60), 100}, {20, 20}));
    // Adding all the red ones before the blue ones keeps equal textures next to each other in draw
    // order, so one change of texture is enough and two calls can cover the 20 quads.
    for (int i = 0; i < 10; ++i) scene->addChild(box(blue, {float(40 + i * 60), 300}, {20, 20}));
    drawFrame();
    EXPECT_EQ(20, renderer->lastFrameStats().quads);
    // The software renderer copies rectangles one by one.
    EXPECT_EQ(GetParam() == Backend::Accelerated ? 2 : 20, renderer->lastFrameStats().drawCalls);
}

// The window presents only frames that differ from the one on screen.
TEST_P(RenderTest, AFrameIsPresentedOnlyWhenWhatItShowsChanged) {
    auto red = solid("red", 255, 0, 0), blue = solid("blue", 0, 0, 255);
    auto a = box(red, {200, 200}, {50, 50});
    auto hidden = box(blue, {600, 200}, {50, 50});
    hidden->setOpacity(0);
    scene->addChild(a);
    scene->addChild(hidden);
    EXPECT_TRUE(renderer->renderFrameIfChanged()) << "the first frame";
    EXPECT_FALSE(renderer->renderFrameIfChanged()) << "nothing moved";
    // The steps run in order on the same two sprites and their effects add up, so a new entry has
    // to differ from the state that the ones before it leave.
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool presents;
    };
    // Moving a sprite of opacity 0 changes no pixel and must not present, while showing it must.
    // The last entry changes nothing in the scene: invalidate() alone has to force the next frame
    // out.
    const Case cases[] = {
        {"moved", [&] { a->setPosition({210, 200}); }, true},
        {"faded a little", [&] { a->setOpacity(200); }, true},
        {"tinted", [&] { a->setColor({0, 255, 0}); }, true},
        {"another picture", [&] { a->setTexture(blue); }, true},
        {"an invisible node moved", [&] { hidden->setPosition({700, 300}); }, false},
        {"an invisible node shown", [&] { hidden->setOpacity(255); }, true},
        {"the window uncovered", [&] { renderer->invalidate(); }, true},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(c.presents, renderer->renderFrameIfChanged()) << c.change;
        // The same question again without a change: the frame just presented must have become the
        // one to compare with.
        EXPECT_FALSE(renderer->renderFrameIfChanged()) << c.change << ", then nothing";
    }
}

TEST_P(RenderTest, FlipsMirrorsAndTurnsShowTheRightQuarters) {
    // Quarters of the picture: top left red, top right blue, bottom left green, bottom right white.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    const struct {
        SDL_Rect r;
        Uint8 c[3];
    } quarters[] = {{{0, 0, 32, 32}, {255, 0, 0}},
                    {{32, 0, 32, 32}, {0, 0, 255}},
                    {{0, 32, 32, 32}, {0, 255, 0}},
                    {{32, 32, 32, 32}, {255, 255, 255}}};
    // Surface rows run from the top, so the rectangles with y 0 are the upper half of the picture.
    for (const auto& q : quarters) SDL_FillRect(s, &q.r, SDL_MapRGBA(s->format, q.c[0], q.c[1], q.c[2], 255));
    auto sprite = Sprite::createWithTexture(Texture::fromSurface("quarters", s));
    sprite->setPosition(480, 320);
    scene->addChild(sprite);

    const Rgb R{255, 0, 0}, B{0, 0, 255}, G{0, 255, 0}, W{255, 255, 255};
    struct Case {
        const char* name;
        bool flipX, flipY;
        float sx, sy, rotation;
        Rgb topLeft, topRight, bottomLeft, bottomRight;  // on screen
    };
    // A flip and a negative scale each mirror the picture once, so both on the same axis cancel
    // out. A clockwise quarter turn moves the bottom left quarter to the top left, which is why
    // green comes first there.
    const Case cases[] = {
        {"plain", false, false, 2, 2, 0, R, B, G, W},
        {"flipped x", true, false, 2, 2, 0, B, R, W, G},
        {"flipped y", false, true, 2, 2, 0, G, W, R, B},
        {"negative x scale", false, false, -2, 2, 0, B, R, W, G},
        {"negative y scale", false, false, 2, -2, 0, G, W, R, B},
        {"flip undone by a mirror", true, false, -2, 2, 0, R, B, G, W},
        {"half turn", false, false, 2, 2, 180, W, G, B, R},
        {"quarter turn clockwise", false, false, 2, 2, 90, G, R, W, B},
    };
    for (const Case& c : cases) {
        // One sprite serves all cases, so each case sets every property, or the last one's values
        // would leak into it.
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setScale(c.sx, c.sy);
        sprite->setRotation(c.rotation);
        drawFrame();
        // Scaled by 2 the picture is 128 across, and each quarter 64. Probes 30 from the centre on
        // both axes fall near the middle of a quarter, far from the seams.
        expectColor(450, 350, c.topLeft, c.name);
        expectColor(510, 350, c.topRight, c.name);
        expectColor(450, 290, c.bottomLeft, c.name);
        expectColor(510, 290, c.bottomRight, c.name);
    }
}

TEST_P(RenderTest, ProgressBarShowsItsPart) {
    auto bar = ProgressBar::create(Sprite::createWithTexture(solid("bar", 0, 255, 0, 200, 40)));
    bar->setAnchorPoint({0, 0});
    bar->setPosition(100, 100);
    // With the midpoint on the left edge and change along x only, the bar fills from left to right
    // at full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    // The bar spans x 100 to 300, so a quarter ends at 150; the probes at 145 and 155 sit on
    // either side of that edge.
    bar->setPercentage(25);
    scene->addChild(bar);
    drawFrame();
    expectColor(110, 120, {0, 255, 0}, "inside the first quarter");
    expectColor(145, 120, {0, 255, 0}, "end of the first quarter");
    expectColor(155, 120, {0, 0, 0}, "past the quarter");
    bar->setPercentage(0);
    drawFrame();
    expectColor(110, 120, {0, 0, 0}, "empty bar");
}

TEST_P(RenderTest, AdditiveParticlesAddUp) {
    // Ten half-red dots stacked on one spot: blended they stay half red, added they saturate.
    struct Case {
        bool additive;
        int minRed, maxRed;
    };
    // Half red is about 128. Blended at full alpha, each dot replaces the one below and the value
    // stays there; added, two dots already reach 255.
    for (Case c : {Case{false, 100, 135}, Case{true, 250, 255}}) {
        scene->removeAllChildren();
        ParticleConfig config;
        config.maxParticles = 10;
        config.emitPerSec = 30;
        // Far longer than the 12 frames stepped below, so no dot dies before the picture is taken;
        // with speed 0 they also stay on one spot.
        config.lifeSec = 10;
        config.speed = 0;
        config.startSize = config.endSize = 40;
        config.startColor = config.endColor = {0.5f, 0, 0, 1};
        config.additive = c.additive;
        auto particles = ParticleSystem::createWithConfig(config);
        particles->setPosition(480, 320);
        scene->addChild(particles);
        for (int i = 0; i < 12; ++i) Director::instance().stepFrame();
        // Three is more than the two needed to saturate, so the additive case cannot fail merely
        // for want of dots.
        ASSERT_GE(particles->particleCount(), 3u);
        drawFrame();
        Rgb centre = at(480, 320);
        EXPECT_GE(centre.r, c.minRed) << (c.additive ? "additive" : "blended");
        EXPECT_LE(centre.r, c.maxRed) << (c.additive ? "additive" : "blended");
        EXPECT_LE(centre.g, kTolerance);
        // The dots are 40 wide and so reach 20 from the centre; 30 is clear of them.
        expectColor(480 + 30, 320, {0, 0, 0}, "outside the dots");
    }
}

// Regression: SDL 2.26's software geometry read past a 960x640 picture drawn at full screen
// (a crash in the level-complete popup; here valgrind shows the stray read).
TEST_P(RenderTest, FullScreenPictureUnderAnOverlay) {
    scene->addChild(box(solid("screen", 0, 0, 255, 960, 640), {480, 320}, {960, 640}));
    auto overlay = box(solid("overlay", 255, 255, 255, 960, 640), {480, 320}, {960, 640});
    overlay->setOpacity(110);
    // Added second with the same z, so it is drawn over the blue picture.
    scene->addChild(overlay);
    drawFrame();
    // White at 110 of 255 over blue: red and green become 110, while blue gets 110 from the
    // overlay and 145 from below, 255 again.
    expectColor(5, 5, {110, 110, 255}, "corner");
    expectColor(955, 635, {110, 110, 255}, "far corner");
}

TEST_P(RenderTest, FadeGoesThroughBlack) {
    auto first = solid("white", 255, 255, 255), second = solid("green", 0, 255, 0);
    scene->addChild(box(first, {480, 320}, {960, 640}));
    auto next = Scene::create();
    next->addChild(box(second, {480, 320}, {960, 640}));
    Director& director = Director::instance();
    director.replaceScene(next, 1.0);
    bool sawFirstHalf = false, sawSecondHalf = false;
    // Enough frames to outlast the one-second fade, which the checks after the loop rely on.
    for (int frame = 0; frame < 40; ++frame) {
        director.stepFrame();
        const TransitionState& fade = director.transition();
        // Frames before the fade starts or after it ends have no progress to compare with.
        if (!fade.active) continue;
        drawFrame();
        double p = fade.progress;
        // Brightness falls from 255 to 0 at the middle and rises again: progress 0.25 and 0.75
        // both give 127.5, rounded to 128, and 0.5 gives 0.
        int level = int(std::lround(255 * std::fabs(1 - 2 * p)));
        if (p < 0.5) {
            sawFirstHalf = true;
            expectColor(480, 320, {level, level, level}, "old scene darkening");
        } else {
            sawSecondHalf = true;
            expectColor(480, 320, {0, level, 0}, "new scene brightening");
        }
        if (std::fabs(p - 0.5) < 0.02) expectColor(480, 320, {0, 0, 0}, "black in the middle");
    }
    // Without this the test would pass even if no frame of the fade had been checked.
    EXPECT_TRUE(sawFirstHalf && sawSecondHalf);
    EXPECT_FALSE(director.isInTransition());
    drawFrame();
    expectColor(480, 320, {0, 255, 0}, "after the fade");
}

// Runs every test above on both surfaces. The names given here end up in the test names, so one
// surface can be picked with a filter; they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, RenderTest, ::testing::Values(Backend::Accelerated, Backend::Software),
                         [](const auto& info) { return info.param == Backend::Accelerated ? "Accelerated" : "Software"; });

}  // namespace
}  // namespace engine
