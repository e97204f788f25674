#include "app/run/DataFolders.h"

#include <filesystem>
#include <vector>

namespace wedding {

namespace fs = std::filesystem;

namespace {

bool looksLikeAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "sounds", ec) || fs::is_directory(dir / "scenes", ec);
}

fs::path programDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

// Where a folder of the game's data ("assets", "autoplay") may be: next to the program (the
// build tree), under the install prefix beside the program, and where it was built from or
// installed to.
std::vector<fs::path> dataFolderCandidates(const std::string& folder) {
    fs::path dir = programDir();
    return {dir / folder,
            dir / ".." / folder,
            dir / ".." / ".." / folder,
            (dir / WEDDING_ASSETS_FROM_BIN).parent_path() / folder,
            fs::path(WEDDING_SOURCE_ASSETS).parent_path() / folder,
            fs::path(WEDDING_INSTALL_ASSETS).parent_path() / folder};
}

}  // namespace

std::string findAssetRoot(const Options& o) {
    if (!o.assetsDir.empty()) return o.assetsDir;
    for (const fs::path& candidate : dataFolderCandidates("assets")) {
        std::error_code ec;
        if (looksLikeAssets(candidate)) return fs::weakly_canonical(candidate, ec).string();
    }
    return WEDDING_SOURCE_ASSETS;
}

std::string findPlansDir(const Options& o, const std::string& assetRoot) {
    if (!o.plansDir.empty()) return o.plansDir;
    std::vector<fs::path> candidates = dataFolderCandidates("autoplay");
    // The plans are installed beside the assets: an asset root given by hand has its own first.
    candidates.insert(candidates.begin(), fs::path(assetRoot).parent_path() / "autoplay");
    std::error_code ec;
    for (const fs::path& candidate : candidates)
        if (fs::is_regular_file(candidate / "story.txt", ec)) return fs::weakly_canonical(candidate, ec).string();
    return (fs::path(WEDDING_SOURCE_ASSETS).parent_path() / "autoplay").string();
}

}  // namespace wedding
