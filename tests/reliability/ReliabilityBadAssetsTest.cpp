// The game on bad files, as a player would meet them: an asset folder with
// its sounds gone and some pictures, layouts and particle files damaged, and a
// writable folder that cannot be written. The program plays on: every miss is
// told once and its feature stays inert, the photo fails cleanly and the frame
// comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using program::ProgramRun;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& p, const std::string& bytes) {
    fs::remove(p);
    std::ofstream(p, std::ios::binary) << bytes;
}

// A copy of the game's assets made of links, with the damage written over some of them.
fs::path damagedAssets(const fs::path& dir, std::map<std::string, int>& damaged) {
    const fs::path source = WEDDING_SOURCE_ASSETS, copy = dir / "assets";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(source))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), source));
    std::sort(files.begin(), files.end());
    int pictures = 0, layouts = 0;
    for (const fs::path& rel : files) {
        const std::string ext = rel.extension().string();
        if (rel.begin()->string() == "sounds" || ext == ".mp3") {
            ++damaged["sound gone"];
            continue;
        }
        fs::create_directories((copy / rel).parent_path());
        fs::create_symlink(source / rel, copy / rel);
        if (ext == ".png" && ++pictures % 7 == 0) {
            std::string bytes = readAll(source / rel);
            switch (pictures / 7 % 3) {
                case 0:
                    bytes.resize(20);
                    break;  // the header cut: no size, a miss
                case 1:
                    bytes.resize(bytes.size() / 2);
                    break;  // the pixels cut in half
                default:
                    bytes[bytes.size() / 2] ^= '\xFF';  // a flipped byte in the pixels
            }
            writeAll(copy / rel, bytes);
            ++damaged["picture"];
        } else if (ext == ".csb" && ++layouts % 4 == 0) {
            std::string bytes = readAll(source / rel);
            writeAll(copy / rel, bytes.substr(0, bytes.size() / 2));
            ++damaged["layout"];
        } else if (ext == ".plist") {
            // Every number a string: the wrong type everywhere.
            std::string text = readAll(source / rel);
            for (const char* tag : {"real", "integer"}) {
                for (size_t at; (at = text.find("<" + std::string(tag) + ">")) != std::string::npos;)
                    text.replace(at, std::string(tag).size() + 2, "<string>");
                for (size_t at; (at = text.find("</" + std::string(tag) + ">")) != std::string::npos;)
                    text.replace(at, std::string(tag).size() + 3, "</string>");
            }
            writeAll(copy / rel, text);
            ++damaged["particle"];
        }
    }
    return copy;
}

// (kind, name) of every "missing" event, with how often it came.
std::map<std::pair<std::string, std::string>, int> misses(const ProgramRun& run) {
    std::map<std::pair<std::string, std::string>, int> out;
    const std::string kindMark = R"("kind":")", nameMark = R"("name":")";
    for (const std::string& line : run.lines) {
        if (line.find(R"("ev":"missing")") == std::string::npos) continue;
        auto field = [&](const std::string& mark) {
            size_t at = line.find(mark) + mark.size();
            return line.substr(at, line.find('"', at) - at);
        };
        ++out[{field(kindMark), field(nameMark)}];
    }
    return out;
}

TEST(BadAssets, TheMonkeyPlaysOnDamagedAssetsAndEachMissIsToldOnce) {
    fs::path dir = program::scratch("bad-assets");
    std::map<std::string, int> damaged;
    fs::path assets = damagedAssets(dir, damaged);
    ASSERT_GT(damaged["picture"], 20);
    ASSERT_GT(damaged["layout"], 5);
    ASSERT_GT(damaged["sound gone"], 20);
    // Shots now and then, so damaged pictures are drawn too.
    ProgramRun run = program::runWedding(
        "--assets " + assets.string() + " --data-dir " + (dir / "data").string() +
            " --monkey 1500 --seed 3 --shots " + (dir / "shots").string() + " --shot-every 30",
        dir);
    EXPECT_EQ(program::sanitizerReport(run.err), "");
    ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    std::set<std::string> kinds;
    for (const auto& [miss, times] : misses(run)) {
        kinds.insert(miss.first);
        EXPECT_EQ(times, 1) << miss.first << " " << miss.second;
    }
    for (const char* kind : {"sound", "layout", "picture"})
        EXPECT_TRUE(kinds.count(kind)) << "no " << kind << " miss";
    // Pictures whose pixels are damaged were drawn, and told.
    EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(), [](const std::string& l) {
        return l.find("cannot be decoded") != std::string::npos;
    }));
    fs::remove_all(dir);
}

TEST(BadAssets, AWritableFolderThatCannotBeWrittenFailsThePhotoAndTheStoryGoesOn) {
    struct Case {
        const char* what;
        std::string (*prepare)(const fs::path& dir);  // returns the --data-dir
    };
    const Case cases[] = {
        // A path under a plain file cannot be made, even by root.
        {"under a plain file",
         [](const fs::path& dir) {
             std::ofstream(dir / "file") << "x";
             return (dir / "file" / "data").string();
         }},
        {"the photo's name taken by a folder",
         [](const fs::path& dir) {
             fs::create_directories(dir / "data" / "GalleryImageName.png");
             return (dir / "data").string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = program::scratch("unwritable");
        const std::string data = c.prepare(dir);
        // The make-up level takes a photo, then goes on to the wedding.
        ProgramRun run = program::runWedding("--autoplay --level 4 --data-dir " + data, dir);
        EXPECT_EQ(program::sanitizerReport(run.err), "");
        EXPECT_EQ(run.status, 0) << run.err;
        int failedPhotos = 0, okPhotos = 0;
        bool wedding = false;
        for (const std::string& line : run.lines) {
            if (line.find(R"("ev":"capture")") != std::string::npos)
                ++(line.find(R"("ok":false)") != std::string::npos ? failedPhotos : okPhotos);
            if (line.find(R"("name":"GamePlaySceneWedding")") != std::string::npos) wedding = true;
        }
        EXPECT_GE(failedPhotos, 1);
        EXPECT_EQ(okPhotos, 0);
        EXPECT_TRUE(wedding) << "the frame came back and the story went on to the wedding";
        fs::remove_all(dir);
    }
}

}  // namespace
