// Damaged pictures never crash, made here from a real PNG by cutting it short
// and flipping bytes. One whose header cannot be read gives an empty sprite
// and one "picture" miss; one whose header reads but whose pixels do not is
// logged once when first drawn and draws nothing. A good picture beside them
// still draws.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/pictures/PictureCheck.h"
#include "engine/pictures/PictureHeader.h"
#include "engine/pictures/TextureCache.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Damage {
    const char* name;
    long cutAt;   // keep this many bytes (-1: all); negative below -1: drop that many from the end
    long flipAt;  // xor 0xFF into this byte (-1: none); counted from the end when below -1
    bool headerReads;
    bool pixelsRead;  // libpng takes it all the same
};

// Offsets: 0..7 signature, 8..11 IHDR length, 12..15 "IHDR", 16..23 size, 29..32 the header's CRC.
const Damage kDamages[] = {
    {"empty", 0, -1, false, false},
    {"signature only", 8, -1, false, false},
    {"cut inside the size", 20, -1, false, false},
    {"header only", 33, -1, true, false},
    {"cut in half", -3, -1, true, false},  // -3: half (below)
    {"end chunk gone", -13, -1, true, true},
    {"signature flipped", -1, 1, false, false},
    {"chunk type flipped", -1, 13, false, false},
    {"width flipped", -1, 17, false, false},
    {"header CRC flipped", -1, 30, false, false},
    {"pixel data flipped", -1, -3, true, false},  // -3: the middle (below)
};

class BadFilePictures : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("wedding-bad-pictures-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        FileUtils::instance().setAssetRoots({dir.string(), std::string(TEST_FIXTURES) + "/layouts"});
        real = readAll(fs::path(WEDDING_SOURCE_ASSETS) / "scenes/shopping/glow.png");
        ASSERT_GT(real.size(), 1000u);
        int w = 0, h = 0;
        ASSERT_TRUE(Texture::readPngSize(
            (fs::path(WEDDING_SOURCE_ASSETS) / "scenes/shopping/glow.png").string(), w, h));
        realSize = Size(float(w), float(h));
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    std::string damaged(const Damage& d) const {
        std::string bytes = real;
        const long size = static_cast<long>(bytes.size());
        long cut = d.cutAt == -3 ? size / 2 : d.cutAt < -1 ? size + d.cutAt + 1 : d.cutAt;
        long flip = d.flipAt == -3 ? size / 2 : d.flipAt;
        if (flip >= 0) bytes[static_cast<size_t>(flip)] ^= '\xFF';
        if (cut >= 0) bytes.resize(static_cast<size_t>(cut));
        return bytes;
    }
    static int decodeLogs(const std::string& file) {
        int n = 0;
        for (const auto& e : trace::memory())
            if (e.ev == "log" && e.get("text").find(file + " cannot be decoded") != std::string::npos) ++n;
        return n;
    }
    fs::path dir;
    std::string real;
    Size realSize;
};

TEST_F(BadFilePictures, CutAndFlippedPngsStayInertAndAreToldOnce) {
    auto display = Display::createSoftware(960, 640);
    ASSERT_TRUE(display);
    Renderer renderer(*display);
    auto scene = Scene::create();
    director().runWithScene(scene);
    auto good = Sprite::create("box.png");
    good->setPosition(40, 40);
    scene->addChild(good);

    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        const std::string file = std::string("bad-") + std::to_string(&d - kDamages) + ".png";
        std::ofstream(dir / file, std::ios::binary) << damaged(d);
        auto a = Sprite::create(file);
        auto b = Sprite::create(file);  // a second user of the same picture
        a->setPosition(480, 320);
        scene->addChild(a);
        scene->addChild(b);
        EXPECT_EQ(missed("picture", file), !d.headerReads);
        EXPECT_EQ(traced("missing", "name", file), d.headerReads ? 0 : 1);
        if (!d.headerReads) {
            EXPECT_EQ(a->texture(), nullptr);
            EXPECT_EQ(a->contentSize(), Size());
        } else {
            EXPECT_EQ(a->contentSize(), realSize);  // the header's size
        }
        for (int frame = 0; frame < 3; ++frame) {
            director().stepFrame();
            renderer.renderFrame();
        }
        EXPECT_EQ(decodeLogs(file), d.headerReads && !d.pixelsRead ? 1 : 0);  // a miss is not told twice
        a->removeFromParent();
        b->removeFromParent();
    }
    // A screen showing several at once (they decode together, on threads).
    director().textureCache().removeAllTextures();
    for (const Damage& d : kDamages)
        scene->addChild(Sprite::create(std::string("bad-") + std::to_string(&d - kDamages) + ".png"));
    director().stepFrame();
    renderer.renderFrame();
    // The good picture was drawn all along.
    ASSERT_TRUE(good->texture());
    EXPECT_NE(good->texture()->gpuHandle(), nullptr);
}

// A chunk that claims more bytes than the file holds is not decoded: libpng
// spun for minutes on one (a 346-byte picture froze the game).
TEST_F(BadFilePictures, AChunkLongerThanTheFileIsNotDecoded) {
    std::string bytes = real.substr(0, 346);
    // The chunk after the header (at 33) claims about a gigabyte.
    bytes[33] = 0x41, bytes[34] = 0x00, bytes[35] = 0x00, bytes[36] = 0x5B;
    std::ofstream(dir / "long-chunk.png", std::ios::binary) << bytes;
    auto sprite = Sprite::create("long-chunk.png");
    ASSERT_TRUE(sprite->texture());  // the header is whole
    EXPECT_EQ(sprite->texture()->surface(), nullptr);
    EXPECT_EQ(decodeLogs("long-chunk.png"), 1);
}

// A file of another kind named .png (SDL_image would read it as an SVG) is no picture of ours.
TEST_F(BadFilePictures, OtherKindsOfFileUnderAPngNameAreMisses) {
    struct Case {
        const char* file;
        const char* bytes;
    };
    for (const Case c :
         {Case{"drawing.png", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"},
          Case{"text.png", "just some words"}}) {
        SCOPED_TRACE(c.file);
        std::ofstream(dir / c.file) << c.bytes;
        EXPECT_EQ(Sprite::create(c.file)->texture(), nullptr);
        EXPECT_TRUE(missed("picture", c.file));
    }
}

// A picture's size comes from its header, a JPEG's as a PNG's, and nothing is
// decoded that its header says is larger than the game decodes or that is cut
// short: SDL_image decodes half a JPEG, grey below the cut, with only a
// warning from libjpeg, and a small PNG claiming a huge size whole.
TEST_F(BadFilePictures, PicturesAreCheckedByTheirHeaderBeforeTheyAreDecoded) {
    SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 64 * 48; ++i) static_cast<Uint32*>(drawn->pixels)[i] = Uint32(i * 2654435761u);
    IMG_SaveJPG(drawn, (dir / "whole.jpg").c_str(), 90);
    SDL_FreeSurface(drawn);
    const std::string jpeg = readAll(dir / "whole.jpg");
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, kMaxPictureSide + 4, 1, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(line, (dir / "wide.png").c_str());
    SDL_FreeSurface(line);
    struct Case {
        const char* file;
        std::string bytes;
        bool headerReads;
        bool pixelsRead;
    };
    const Case cases[] = {
        {"whole.jpg", jpeg, true, true},
        {"half.jpg", jpeg.substr(0, jpeg.size() / 2), true, false},
        {"no-end.jpg", jpeg.substr(0, jpeg.size() - 2), true, false},
        {"stray.jpg", jpeg.substr(0, 2) + "stray" + jpeg.substr(2), false, false},
        {"wide.png", readAll(dir / "wide.png"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(dir / c.file, std::ios::binary) << c.bytes;
        RefPtr<Texture> t = Texture::fromFile((dir / c.file).string());
        ASSERT_EQ(t != nullptr, c.headerReads);
        if (!t) continue;
        EXPECT_EQ(t->width(), 64);
        EXPECT_EQ(t->height(), 48);
        EXPECT_FALSE(t->isDecoded());
        EXPECT_EQ(t->surface() != nullptr, c.pixelsRead);
    }
}

// Nothing but a regular file is opened as a picture: opening a FIFO waits for
// a writer (one at the photo's place would freeze the game when it is shown).
TEST_F(BadFilePictures, AFifoAtAPicturesPlaceIsNoPictureAndNothingWaits) {
    const std::string fifo = (dir / "GalleryImageName.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        const bool none = !Texture::fromFile(fifo) && checkPicture(fifo, "image/png") != "";
        ::_exit(none ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it waited, or took the FIFO for a picture";
}

}  // namespace
}  // namespace engine
