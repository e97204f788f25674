// The photo album: each photo kept as a dated file beside the one the game
// always writes, the newest kept and the oldest dropped past the cap, shown
// in the corner's strip, five to a page, each one shareable.
#include <filesystem>
#include <chrono>
#include <fstream>
#include <thread>

#include "common/Screens.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/parents/ParentsFixture.h"
#include "parents/Album.h"
#include "parents/AlbumStrip.h"
#include "parents/ParentsCorner.h"

namespace {

namespace fs = std::filesystem;
using parents_test::ParentsTest;
using AlbumTest = ParentsTest;

const std::string kSomePicture = std::string(WEDDING_SOURCE_ASSETS) + "/misc/parents/levels/shopping.png";

std::vector<std::string> names(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(fs::path(p).filename().string());
    return out;
}

TEST_F(AlbumTest, KeepsTheNewestAndDropsTheOldestPastTheCap) {
    fs::create_directories(dataDir + "/album");
    std::ofstream(dataDir + "/album/notes.txt") << "a parent's own file";
    std::vector<std::string> keptOrder;
    for (int i = 0; i < album::kCap + 3; ++i) {
        ASSERT_TRUE(album::keep(kSomePicture));
        keptOrder.push_back(names(album::photos()).front());
    }
    const auto photos = names(album::photos());
    ASSERT_EQ(photos.size(), std::size_t(album::kCap));
    // Newest first: the last kept leads, the first three are gone.
    EXPECT_EQ(photos.front(), keptOrder.back());
    EXPECT_EQ(photos.back(), keptOrder[3]);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(fs::exists(dataDir + "/album/" + keptOrder[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(fs::exists(dataDir + "/album/notes.txt")) << "only the album's own photos are dropped";
    EXPECT_EQ(fs::file_size(album::photos().front()), fs::file_size(kSomePicture));
    EXPECT_EQ(photos.front().rfind("photo-", 0), 0u);
}

TEST_F(AlbumTest, SomethingElseAtTheAlbumsNameKeepsNothing) {
    std::ofstream(dataDir + "/album") << "not a folder";
    EXPECT_FALSE(album::keep(kSomePicture));
    EXPECT_TRUE(album::photos().empty());
}

// A photo from the camera of a level lands in the album too; the game's own file stays where it was.
TEST_F(AlbumTest, ALevelsPhotoIsKeptBesideTheGalleryPicture) {
    runScene(screens::level(4));
    step(40.0);
    tap("frameCamera");  // shown from the start in the make-up
    auto display = engine::Display::createSoftware(960, 640);
    ASSERT_TRUE(display);
    engine::Renderer renderer(*display);
    renderer.setWaitForCaptures(true);
    renderer.renderFrame();
    step(0.2);
    ASSERT_FALSE(events("capture", "ok", "true").empty());
    ASSERT_TRUE(fs::exists(dataDir + "/GalleryImageName.png"));
    ASSERT_EQ(album::photos().size(), 1u);
    EXPECT_EQ(fs::file_size(album::photos().front()), fs::file_size(dataDir + "/GalleryImageName.png"));
}

TEST_F(AlbumTest, TheStripPagesFiveAtATimeAndShowsWhereAPhotoIs) {
    for (int i = 0; i < 7; ++i) album::keep(kSomePicture);
    const auto photos = album::photos();
    runScene(ParentsCorner::createScene());
    AlbumStrip* strip = dynamic_cast<ParentsCorner*>(scene()->children().front().get())->album();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->pages(), 2);
    EXPECT_NE(node("photo4"), nullptr);
    EXPECT_FALSE(node("albumLeft")->isVisible());
    tap("albumRight");
    EXPECT_EQ(strip->page(), 1);
    EXPECT_EQ(node("photo2"), nullptr) << "two on the last page";
    tap("share1");
    // No file manager in a test: the path is shown.
    EXPECT_EQ(strip->lastShare(), "path");
    EXPECT_EQ(strip->lastShared(), photos[6]);
    EXPECT_EQ(events("log", "text", "album: " + photos[6]).size(), 1u);
}

// On the desktop the share hands the album's folder to xdg-open, as its one
// argument (no shell: a folder's odd name stays a name), and shows the path
// when xdg-open says it found no file manager. A stand-in xdg-open on PATH
// notes what it was given and answers as told.
TEST_F(AlbumTest, TheDesktopOpensTheFolderOrShowsThePath) {
    const fs::path bin = fs::path(dataDir) / "bin";
    fs::create_directories(bin);
    const std::string odd = dataDir + "/a $(touch made) folder; echo x";
    fs::create_directories(odd);
    engine::FileUtils::instance().setWritablePath(odd);
    album::keep(kSomePicture);
    const char* oldPath = std::getenv("PATH");
    const std::string path = bin.string() + ":" + (oldPath ? oldPath : "");
    setenv("PATH", path.c_str(), 1);
    engine::setFolderShowing(true);
    for (int answer : {0, 3}) {
        SCOPED_TRACE(answer);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << (bin / "given").string()
                                        << "\"\nexit " << answer << "\n";
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        runScene(ParentsCorner::createScene());
        AlbumStrip* strip = dynamic_cast<ParentsCorner*>(scene()->children().front().get())->album();
        tap("share0");
        EXPECT_EQ(strip->lastShare(), "opening");
        // The opener is a process of its own: on a busy machine it may take seconds to start and end.
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             strip->lastShare() == "opening" && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            stepFrames(1);
        }
        EXPECT_EQ(strip->lastShare(), answer == 0 ? "folder" : "path");
        std::ifstream given(bin / "given");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(given), {}), album::folder() + "|");
    }
    EXPECT_FALSE(fs::exists(fs::current_path() / "made"));
    setenv("PATH", oldPath ? oldPath : "", 1);
}

}  // namespace
