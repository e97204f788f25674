// What a killed run leaves in the data folder: a download or a photo cut off
// half-way stays as "<name>.part-XXXXXX" (five kills during downloads left 40
// files, 241 MiB). Setting the data folder at start sweeps them, and only them:
// not a file another running copy of the game is writing, nothing that only
// looks like one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/TempFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(BadFileLeftovers, TheStartSweepsOnlyOurUnfinishedFilesThatNobodyHolds) {
    const fs::path dir = fs::temp_directory_path() / ("wedding-leftovers-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string pictureBytes(100000, 'p');
    // Left by killed runs: nobody holds them.
    for (const char* name : {"gameName0.jpg.part-a1B2c3", "moregameName7.jpg.part-ZZZZZZ", "GalleryImageName.png.part-000000"})
        std::ofstream(dir / name, std::ios::binary) << pictureBytes;
    // Being written right now by another copy of the game.
    TempFile live = createTempBeside((dir / "gameName1.jpg").string());
    ASSERT_GE(live.fd, 0);
    // Not ours, or not files.
    std::ofstream(dir / "gameName0.jpg") << "a finished picture";
    std::ofstream(dir / "notes.part-1") << "someone's notes";
    fs::create_directories(dir / "album.part-abcdef");
    std::ofstream(dir / "elsewhere") << "outside";
    fs::create_symlink(dir / "elsewhere", dir / "link.jpg.part-qwerty");

    std::string why;
    ASSERT_TRUE(FileUtils::instance().setWritablePath(dir.string(), &why)) << why;

    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> want = {"album.part-abcdef", "elsewhere", "gameName0.jpg",
                                     fs::path(live.path).filename().string(), "link.jpg.part-qwerty", "notes.part-1"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(left, want);
    ::close(live.fd);
    fs::remove_all(dir);
}

// A data folder that cannot be used says why, and the caller runs without it.
TEST(BadFileLeftovers, AnUnusableDataFolderSaysWhy) {
    const fs::path dir = fs::temp_directory_path() / ("wedding-unusable-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    struct Case {
        std::string folder, reason;
    };
    const Case cases[] = {
        {(dir / "file" / "data").string(), "Not a directory"},
        {(dir / std::string(300, 'a')).string(), "File name too long"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(FileUtils::instance().setWritablePath(c.folder, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
