// The settings store opening a file of any bytes (a damaged settings.db):
// it opens it or moves it aside and starts empty, and either way keeps
// working: reads give their defaults, a write reads back.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/settings/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(fuzz::scratchDir()) / "store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const std::string path = (dir / "settings.db").string();
    fuzz::writeInput(data, size, "store/settings.db");

    auto& store = engine::SettingsStore::instance();
    store.reset();
    store.open(path);
    store.getBool("soundState", true);
    store.getInt("MakeUpThing0", 0);
    store.getString("moregameName0", "");
    store.setInt("fuzzKey", 42);
    if (store.getInt("fuzzKey", 0) != 42) __builtin_trap();
    store.close();
    // What it wrote opens again and holds the value.
    store.reset();
    store.open(path);
    if (store.isOpen() && store.getInt("fuzzKey", 0) != 42) __builtin_trap();
    store.reset();
    return 0;
}
