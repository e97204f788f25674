// A damaged settings file never costs the game its later values: whatever
// the damage, the store opens (the file as it is, or a fresh one with the old
// moved aside), and a value written then is there at the next launch.
// Damage made here from a file the store wrote: header bytes flipped, cut short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class BadFileSettings : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wedding-bad-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "made");
        store().reset();
        ASSERT_TRUE(store().open((dir / "made" / "settings.db").string()));
        for (int i = 0; i < 50; ++i)
            store().setString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
        store().close();
        store().reset();
        good = readAll(dir / "made" / "settings.db");
        ASSERT_GE(good.size(), 4096u);
    }
    void TearDown() override {
        store().reset();
        fs::remove_all(dir);
    }
    static SettingsStore& store() { return SettingsStore::instance(); }
    fs::path dir;
    std::string good;
};

TEST_F(BadFileSettings, AnyDamageStillKeepsTheNextWrite) {
    struct Damage {
        const char* what;
        long at;    // byte flipped (xor 0xFF), or -1
        long keep;  // bytes kept, or -1 for all
    };
    const Damage damages[] = {
        {"magic string", 3, -1},
        {"page size", 16, -1},
        // Above 2 SQLite opens the file read-only: every write failed, nothing was kept.
        {"write version", 18, -1},
        {"read version", 19, -1},
        {"reserved bytes", 20, -1},
        {"page count", 31, -1},
        {"schema cookie", 43, -1},
        {"application id", 68, -1},
        {"first table page", 120, -1},
        {"second page", 4096 + 10, -1},
        {"empty", -1, 0},
        {"header only", -1, 100},
        {"first page only", -1, 4096},
        {"last byte gone", -1, static_cast<long>(good.size()) - 1},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        const fs::path case_ = dir / ("case-" + std::to_string(&d - damages));
        fs::create_directories(case_);
        std::string bytes = good;
        if (d.at >= 0) bytes[static_cast<size_t>(d.at)] ^= '\xFF';
        if (d.keep >= 0) bytes.resize(static_cast<size_t>(d.keep));
        std::ofstream(case_ / "settings.db", std::ios::binary) << bytes;

        const std::string path = (case_ / "settings.db").string();
        ASSERT_TRUE(store().open(path));
        store().setInt("progress", 7);
        store().close();
        store().reset();
        ASSERT_TRUE(store().open(path));
        EXPECT_EQ(store().getInt("progress", 0), 7);
        store().reset();
    }
}

}  // namespace
}  // namespace engine
