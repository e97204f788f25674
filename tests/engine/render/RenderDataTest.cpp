/*
 * Checks the data behind pictures, progress bars and particles by reading state back from the
 * objects, without putting a frame on a screen. Both fixtures build on the shared engine fixture,
 * whose director owns the texture cache and steps the frames. The picture tests ask that cache, or
 * a sprite that goes through it, and compare sizes and object identity. The particle tests first
 * put a scene on the director, because a system moves only when the stepped scene contains it.
 * Failed loads are expected to end in empty objects and a logged miss.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/Random.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/support/EngineFixture.h"

using namespace engine;

namespace {

class Pictures : public EngineTest {
protected:
    TextureCache& cache() { return director().textureCache(); }
};

TEST_F(Pictures, SizeComesFromTheHeaderAndPixelsOnlyWhenAsked) {
    RefPtr<Texture> t = cache().get("box.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->height(), 32);
    // This has to be asked before surface(), since that call is what makes the texture decode its
    // pixels.
    EXPECT_FALSE(t->isDecoded());
    ASSERT_NE(t->surface(), nullptr);
    EXPECT_TRUE(t->isDecoded());
    EXPECT_EQ(cache().get("box.png"), t);  // cached by name
}

TEST_F(Pictures, MissingPicturesGiveEmptySpritesThatStayInert) {
    EXPECT_EQ(cache().get("nope.png"), nullptr);
    auto s = Sprite::create("nope.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->contentSize(), Size());
    EXPECT_EQ(s->texture(), nullptr);
    // An empty box contains no point at all, not even the sprite's own position, so touches cannot
    // hit it.
    EXPECT_FALSE(s->boundingBox().containsPoint(s->position()));
    EXPECT_TRUE(missed("picture", "nope.png"));
    auto shown = Sprite::create("box.png");
    shown->setTexture("also-missing.png");  // keeps the picture it had
    EXPECT_EQ(shown->contentSize(), Size(64, 32));
}

TEST_F(Pictures, EmptyingTheCacheLeavesShownPicturesAlive) {
    auto s = Sprite::create("box.png");
    Texture* before = s->texture();
    // The sprite holds its own reference, so this drops only the cache's one.
    cache().removeAllTextures();
    EXPECT_EQ(cache().count(), 0u);
    EXPECT_EQ(s->texture(), before);
    EXPECT_EQ(s->texture()->width(), 64);
    // The comparison is meaningful because the sprite still keeps the old texture alive, so its
    // address cannot be reused for the new one.
    EXPECT_NE(cache().get("box.png").get(), before);  // loaded anew
}

TEST_F(Pictures, GpuSlotIsDestroyedWithTheTexture) {
    static int destroyed = 0;
    // Static, so that the lambda below can count without capturing and still convert to a plain
    // function pointer; set to zero again in case the test runs repeatedly in one process.
    destroyed = 0;
    {
        RefPtr<Texture> t = Texture::fromFile(std::string(TEST_FIXTURES) + "/layouts/box.png");
        ASSERT_TRUE(t);
        int handle = 0;
        t->setGpuHandle(&handle, [](void*) { ++destroyed; }, this);
        EXPECT_EQ(t->gpuOwner(), this);
    }
    // Leaving the block released the only reference, as the texture was loaded directly and not
    // through the cache. The callback must have run exactly once.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(cache().getForPath("/no/such/file.png"), nullptr);
    EXPECT_EQ(traced("missing"), 0);  // writable-directory misses are not reported
}

// Regression: a photo written again under the same name must not show the old picture.
TEST_F(Pictures, WritableFilesReloadWhenRewritten) {
    const std::string path = testing::TempDir() + "wedding-photo-test.png";
    auto write = [&](int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    };
    write(8, 4);
    RefPtr<Texture> first = cache().getForPath(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache().getForPath(path), first);
    // The new size differs from 8x4, so the width alone tells whether the file was read again.
    write(16, 2);
    RefPtr<Texture> second = cache().getForPath(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->width(), 16);
    std::remove(path.c_str());
}

// One bar setting and the part of the picture it should show, as fractions from 0 to 1 and not in
// pixels.
struct BarCase {
    Vec2 midpoint, rate;
    float percent;
    Rect shown;
};

TEST_F(Pictures, ProgressBarShowsTheRightPart) {
    // The shown part grows out of the midpoint along the axis whose rate is 1; the other axis
    // stays whole. At 25% from midpoint 1 the width is 0.25 and the left edge 1 * (1 - 0.25) =
    // 0.75. At 50% from the middle it starts at 0.5 * (1 - 0.5) = 0.25. 150% is held at the full
    // picture.
    const BarCase cases[] = {
        {{0, 0.5f}, {1, 0}, 0, {0, 0, 0, 1}},         {{0, 0.5f}, {1, 0}, 40, {0, 0, 0.4f, 1}},
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}}, {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
        {{0.5f, 0}, {0, 1}, 100, {0, 0, 1, 1}},        {{0.5f, 0}, {0, 1}, 150, {0, 0, 1, 1}},
    };
    auto bar = ProgressBar::create("box.png");
    for (const auto& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        const Rect r = bar->visibleFraction();
        SCOPED_TRACE(testing::Message() << c.percent << "% from " << c.midpoint.x << "," << c.midpoint.y);
        EXPECT_NEAR(r.origin.x, c.shown.origin.x, 1e-6);
        EXPECT_NEAR(r.origin.y, c.shown.origin.y, 1e-6);
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-6);
        EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-6);
    }
    std::vector<Vec2> fan;
    bar->setMidpoint({0.5f, 0.5f});
    bar->setPercentage(50);  // a half turn clockwise from twelve: centre, top, top-right, bottom-right, bottom
    bar->radialFan(fan);
    ASSERT_EQ(fan.size(), 5u);
    // The fan ends in the middle of the bottom edge: y grows upwards here, so 0 is the bottom.
    EXPECT_NEAR(fan.back().x, 0.5f, 1e-5);
    EXPECT_NEAR(fan.back().y, 0.0f, 1e-5);
}

class Particles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
    }
    RefPtr<ParticleSystem> add(const char* file) {
        auto p = ParticleSystem::create(file);
        p->setPosition(100, 100);
        scene->addChild(p);
        return p;
    }
    RefPtr<Scene> scene;
};

TEST_F(Particles, FileIsReadWithDefaultsForBadKeys) {
    ParticleConfig c;
    ASSERT_TRUE(ParticleSystem::loadConfig("spark.plist", c));
    EXPECT_EQ(c.maxParticles, 10);
    EXPECT_DOUBLE_EQ(c.emitPerSec, 30);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_EQ(c.startSize, 16);  // a string there: default kept
    EXPECT_TRUE(c.additive);
    EXPECT_EQ(c.endColor.a, 0);
    EXPECT_FALSE(ParticleSystem::loadConfig("broken.plist", c));
}

TEST_F(Particles, EmitInTheWorldStopFadesOutAndRestartClears) {
    auto p = add("spark.plist");
    EXPECT_TRUE(p->isActive());
    EXPECT_NE(p->texture(), nullptr);  // the default soft dot
    director().stepFrame();
    ASSERT_EQ(p->particleCount(), 1u);
    const Vec2 born = p->particles()[0].position;
    // The emitter jumps about 566 units, so a particle that followed it could not stay within 10
    // of its birthplace.
    p->setPosition(500, 500);  // particles stay where they were emitted
    director().stepFrame();
    EXPECT_LT(p->particles()[0].position.distance(born), 10);
    steps(30);
    EXPECT_LE(p->particleCount(), 10u);
    p->stop();
    EXPECT_FALSE(p->isActive());
    // Taken right after stop(), which ends emission but leaves the living particles to run out
    // their time.
    const std::size_t live = p->particleCount();
    EXPECT_GT(live, 0u);
    steps(25);  // longer than any life: all gone
    EXPECT_EQ(p->particleCount(), 0u);
    p->restart();
    EXPECT_TRUE(p->isActive());
}

TEST_F(Particles, SeededApartFromTheGamesRandomAndRepeatable) {
    engine::random::seed(1234);
    // The first number that seed 1234 gives, kept to compare with at the end.
    const std::uint32_t expected = engine::random::next();
    auto run = [&] {
        // Each run needs a fresh director and scene, so the fixture's SetUp is called again by
        // hand.
        director().reset();
        SetUp();
        auto p = add("spark.plist");
        steps(10);
        std::vector<float> xs;
        for (auto& q : p->particles()) xs.push_back(q.position.x);
        return xs;
    };
    // Seeded once for both runs: if particles drew from this generator, the second run would start
    // further along it, and the last check would see a later number.
    engine::random::seed(1234);
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_EQ(engine::random::next(), expected);  // the game's random sequence is untouched
}

TEST_F(Particles, MissingOrBrokenFilesGiveInertSystems) {
    for (const char* file : {"absent.plist", "broken.plist"}) {
        SCOPED_TRACE(file);
        auto p = add(file);
        EXPECT_FALSE(p->isValid());
        // Restarting must not bring a system without a valid file to life; five frames later it
        // still has no particles.
        p->restart();
        steps(5);
        EXPECT_EQ(p->particleCount(), 0u);
        EXPECT_TRUE(missed("particle", file));
    }
}

}  // namespace
