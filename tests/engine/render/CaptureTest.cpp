// Screen capture: the PNG holds the frame at the design size, the callback
// runs after the frame with the full path, failures call back false.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Trace.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Capture.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/support/FileSizeCap.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Per channel, for solid colours probed away from edges.
constexpr int kTolerance = 4;

// Makes a sprite of one opaque colour, stretched from a 16x16 surface to the given size and
// centred on the given point. For example, centre (200, 150) with size 100x80 covers x 150 to 250
// and y 110 to 190. Having a single colour, it looks the same at any scale away from its edges.
RefPtr<Sprite> solidBox(const char* name, Uint8 r, Uint8 g, Uint8 b, Vec2 centre, Size size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    auto sprite = Sprite::createWithTexture(Texture::fromSurface(name, s));
    sprite->setContentSize(size);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(centre);
    return sprite;
}

// The colour of a PNG at a design point (origin bottom left).
SDL_Color pngAt(SDL_Surface* png, int x, int y) {
    SDL_Color c{};
    // Surface rows run from the top down while design y runs up, so y is mirrored: in a 640-row
    // picture y = 150 is row 489.
    const Uint8* row = static_cast<const Uint8*>(png->pixels) + (png->h - 1 - y) * png->pitch;
    Uint32 p = 0;
    // The loaded PNG may have 3 or 4 bytes per pixel. Copying just that many into a zeroed value
    // avoids reading past the last pixel and needs no alignment.
    std::memcpy(&p, row + x * png->format->BytesPerPixel, png->format->BytesPerPixel);
    SDL_GetRGBA(p, png->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Gives each test an offscreen 960x640 display and a running scene with a red and a blue box on
// black. A test asks for a capture, renders one frame by hand and then looks at the callback, the
// file and the trace.
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        resetCaptures();
        // The process id and the test's name together give each test a directory of its own, even
        // when tests run in parallel processes.
        dir = fs::temp_directory_path() / ("capture-test-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // Captures asked for with a bare file name land here.
        FileUtils::instance().setWritablePath(dir.string());
        display = Display::createOffscreen(960, 640);
        ASSERT_TRUE(display);
        renderer = std::make_unique<Renderer>(*display);
        // Makes renderFrame return only when the captures are done, so the tests can check files
        // and callbacks right after it without polling.
        renderer->setWaitForCaptures(true);
        auto scene = Scene::create();
        scene->addChild(solidBox("red", 255, 0, 0, {200, 150}, {100, 80}));
        scene->addChild(solidBox("blue", 0, 0, 255, {700, 500}, {60, 60}));
        Director::instance().runWithScene(scene);
        trace::enableMemory(true);
        // Cleared last, so a capture event found later comes from the test and not from this
        // setup.
        trace::clearMemory();
    }
    void TearDown() override {
        trace::enableMemory(false);
        // Taken down from the user to the used: captures first, then the renderer, which was built
        // on the display, then the display.
        resetCaptures();
        renderer.reset();
        display.reset();
        Director::instance().reset();
        fs::remove_all(dir);
    }

    // Checks the test scene's pixels in a 960x640 PNG.
    void expectScenePixels(const std::string& path) {
        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_TRUE(png) << path;
        EXPECT_EQ(960, png->w);
        EXPECT_EQ(640, png->h);
        struct Probe {
            int x, y;
            Uint8 r, g, b;
        };
        // The probes sit close to the edges to catch a shifted, flipped or scaled picture. Red
        // ends at x = 250 and y = 190, so (245, 185) is just inside and (255, 150) just outside.
        // Blue ends at y = 530, so (700, 535) must be black.
        const Probe probes[] = {{200, 150, 255, 0, 0}, {245, 185, 255, 0, 0}, {700, 500, 0, 0, 255},
                                {10, 10, 0, 0, 0},     {255, 150, 0, 0, 0},   {700, 535, 0, 0, 0}};
        for (const Probe& p : probes) {
            SDL_Color c = pngAt(png, p.x, p.y);
            EXPECT_NEAR(c.r, p.r, kTolerance) << p.x << "," << p.y;
            EXPECT_NEAR(c.g, p.g, kTolerance) << p.x << "," << p.y;
            EXPECT_NEAR(c.b, p.b, kTolerance) << p.x << "," << p.y;
            EXPECT_EQ(255, c.a) << "screen pictures are opaque";
        }
        SDL_FreeSurface(png);
    }

    fs::path dir;
    std::unique_ptr<Display> display;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(CaptureTest, WritesTheNextFrameAndCallsBackAfterIt) {
    int calls = 0;
    bool okSeen = false;
    std::string pathSeen;
    // This only registers the request. The picture is taken by the renderFrame below, which also
    // runs the callback.
    captureScreen([&](bool ok, const std::string& path) { ++calls, okSeen = ok, pathSeen = path; }, "photo.png");
    EXPECT_TRUE(capturePending());
    EXPECT_EQ(0, calls) << "nothing happens before a frame is rendered";
    renderer->renderFrame();
    EXPECT_FALSE(capturePending());
    ASSERT_EQ(1, calls);
    EXPECT_TRUE(okSeen);
    EXPECT_EQ((dir / "photo.png").string(), pathSeen) << "a bare name goes into the writable directory";
    expectScenePixels(pathSeen);

    const auto& events = trace::memory();
    auto it = std::find_if(events.begin(), events.end(), [](const trace::Event& e) { return e.ev == "capture"; });
    ASSERT_NE(events.end(), it);
    EXPECT_EQ(pathSeen, it->get("file"));
    EXPECT_EQ("true", it->get("ok"));
}

TEST_F(CaptureTest, UnwritableDirectoryCallsBackFalse) {
    // A path under a plain file fails even for root.
    std::ofstream(dir / "file") << "x";
    std::string target = (dir / "file" / "photo.png").string();
    int calls = 0;
    // Starts as true, the opposite of what is expected, so the final check passes only if the
    // callback really reported false.
    bool okSeen = true;
    captureScreen([&](bool ok, const std::string& path) { ++calls, okSeen = ok; }, target);
    renderer->renderFrame();
    ASSERT_EQ(1, calls);
    EXPECT_FALSE(okSeen);
    EXPECT_FALSE(fs::exists(target));
    const auto& events = trace::memory();
    auto it = std::find_if(events.begin(), events.end(), [](const trace::Event& e) { return e.ev == "capture"; });
    ASSERT_NE(events.end(), it);
    EXPECT_EQ("false", it->get("ok"));
}

// Written straight onto its path, a photo cut short by a full disk would take
// the good photo's place and still call back ok.
TEST_F(CaptureTest, AFullDiskKeepsTheOldPhotoAndCallsBackFalse) {
    const std::string target = (dir / "photo.png").string();
    std::ofstream(target, std::ios::binary) << "the photo before";
    // The callback's calls are not counted here, so starting from true is what shows that it ran.
    bool okSeen = true;
    {
        // The cap lasts only for this block. The frame, the write and the callback all happen
        // under it, and the checks afterwards run without it.
        test::FileSizeCap full;
        captureScreen([&](bool ok, const std::string&) { okSeen = ok; }, "photo.png");
        renderer->renderFrame();
    }
    EXPECT_FALSE(okSeen);
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the photo before");
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "photo.png");  // no temporary left
}

// Whatever sits at the photo's path is replaced, never opened: a link there
// followed would overwrite a file outside the data folder, and a FIFO opened
// would hang the run for ever.
TEST_F(CaptureTest, ALinkOrAFifoAtThePhotoPathIsReplacedNotFollowed) {
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "not the game's";
    struct Case {
        const char* what;
        // Puts the obstacle at the photo's path and returns whether that worked. Only the link
        // needs the second path, as its destination.
        bool (*make)(const fs::path& at, const fs::path& outside);
    };
    const Case cases[] = {
        {"link", [](const fs::path& at, const fs::path& o) { return ::symlink(o.c_str(), at.c_str()) == 0; }},
        {"fifo", [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0644) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = dir / (std::string(c.what) + ".png");
        ASSERT_TRUE(c.make(target, outside));
        bool okSeen = false;
        captureScreen([&](bool ok, const std::string&) { okSeen = ok; }, target.string());
        renderer->renderFrame();
        EXPECT_TRUE(okSeen);
        // symlink_status looks at the entry itself. Plain status would follow a link left in place
        // and report the regular file behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        expectScenePixels(target.string());
    }
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
}

TEST_F(CaptureTest, WindowOfAnotherSizeStillCapturesAtDesignSize) {
    // The new size gives unequal scales, 480 / 960 = 0.5 across and 960 / 640 = 1.5 down, so a
    // capture taken at window size or with its axes swapped fails the probes.
    SDL_SetWindowSize(display->window(), 480, 960);
    display->refreshScale();
    if (display->outputWidth() != 480) GTEST_SKIP() << "this video driver does not resize its surfaces";
    EXPECT_FLOAT_EQ(0.5f, display->scaleX());
    EXPECT_FLOAT_EQ(1.5f, display->scaleY());
    std::string shot = (dir / "shot.png").string();
    // This request takes no callback, so its end is checked through capturesInFlight instead.
    saveFrame(shot);
    renderer->renderFrame();
    EXPECT_FALSE(capturesInFlight());
    expectScenePixels(shot);
}

TEST_F(CaptureTest, SeveralRequestsShareOneFrameAndKeepTheirOrder) {
    std::vector<std::string> order;
    captureScreen([&](bool, const std::string& p) { order.push_back(p); }, "a.png");
    captureScreen([&](bool, const std::string& p) { order.push_back(p); }, "b.png");
    // One frame has to serve both requests, with the callbacks run in the order of asking.
    renderer->renderFrame();
    ASSERT_EQ(2u, order.size());
    EXPECT_EQ((dir / "a.png").string(), order[0]);
    EXPECT_EQ((dir / "b.png").string(), order[1]);
    EXPECT_TRUE(fs::exists(order[1]));
}

}  // namespace
}  // namespace engine
