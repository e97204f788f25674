/*
 * Checks how the shared FileUtils finds files by short name and whom it tells about reads. Each
 * test builds a small folder tree, makes it the asset root and adds search paths. As that state
 * belongs to a singleton, the search paths are reset before and after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"

namespace fs = std::filesystem;

TEST(FileUtils, SearchPathsResolveInOrderAndMissesAreEmpty) {
    fs::path root = fs::temp_directory_path() / "wedding-fileutils-test";
    fs::remove_all(root);
    fs::create_directories(root / "sounds");
    fs::create_directories(root / "misc");
    std::ofstream(root / "sounds" / "bg.mp3") << "a";
    std::ofstream(root / "misc" / "bg.mp3") << "b";
    std::ofstream(root / "top.png") << "c";

    auto& fu = engine::FileUtils::instance();
    fu.setAssetRoots({root.string()});
    fu.resetSearchPaths();
    fu.addSearchPath("sounds");
    fu.addSearchPath("misc");
    // Both folders hold this name; sounds was added first and wins.
    EXPECT_EQ(fu.fullPathFor("bg.mp3"), (root / "sounds" / "bg.mp3").string());
    EXPECT_EQ(fu.fullPathFor("top.png"), (root / "top.png").string());
    // A path relative to the root reaches the copy that the search order hides.
    EXPECT_EQ(fu.fullPathFor("misc/bg.mp3"), (root / "misc" / "bg.mp3").string());
    EXPECT_EQ(fu.fullPathFor("nothing.png"), "");
    EXPECT_EQ(*fu.readText("bg.mp3"), "a");
    fu.resetSearchPaths();
    fs::remove_all(root);
}

TEST(FileUtils, TheReadObserverHearsEachFileReadByItsFullPathAndNotMisses) {
    fs::path root = fs::temp_directory_path() / "wedding-fileutils-observer-test";
    fs::remove_all(root);
    fs::create_directories(root / "misc");
    std::ofstream(root / "misc" / "a.json") << "{}";
    auto& fu = engine::FileUtils::instance();
    fu.setAssetRoots({root.string()});
    fu.resetSearchPaths();
    fu.addSearchPath("misc");
    std::vector<std::string> heard;
    fu.setReadObserver([&heard](const std::string& path) { heard.push_back(path); });
    fu.readText("a.json");
    fu.readBytes("a.json");
    fu.readText("none.json");
    // The observer refers to the local vector, so it must be removed before the test returns.
    fu.setReadObserver({});
    fu.readText("a.json");
    const std::string full = (root / "misc" / "a.json").string();
    // One entry each for readText and readBytes; the miss and the read after removal add none.
    EXPECT_EQ(heard, (std::vector<std::string>{full, full}));
    fu.resetSearchPaths();
    fs::remove_all(root);
}
