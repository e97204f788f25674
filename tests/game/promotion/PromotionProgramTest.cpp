// The `wedding` program against the sample feed of tools/promo-feed, served
// on loopback: a launch fetches both documents and writes the pictures, and
// quitting with a transfer in flight ends the run cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/support/TestHttpServer.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestHttpServer;
using Json = nlohmann::json;

// The feed folder sits beside the asset folder, so the path goes one level up and down again.
const fs::path kFeed = fs::path(WEDDING_SOURCE_ASSETS).parent_path() / "tools" / "promo-feed";

// A file that cannot be opened gives a marker instead of an empty string, so a failure tells a
// missing file from an empty one.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<absent>";
}

// A run of its own, and where its data folder is.
struct WeddingRun : program::ProgramRun {
    fs::path data;
};

// The name picks the scratch folder; the two tests use different ones so that neither finds the
// other's settings or pictures.
WeddingRun runWedding(const std::string& name, const std::string& args) {
    const fs::path dir = program::scratch(name);
    return {program::runWedding(args, dir), dir / "data"};
}

// Serves every file of the sample feed at its path under the folder.
void serveSampleFeed(TestHttpServer& server) {
    for (const auto& e : fs::recursive_directory_iterator(kFeed)) {
        if (!e.is_regular_file()) continue;
        std::string path = "/";
        // The path relative to the feed folder, always with forward slashes, becomes the request
        // path: PromoApps/MoreApps.xml is served at /PromoApps/MoreApps.xml.
        path += fs::relative(e.path(), kFeed).generic_string();
        server.route(path, {200, read(e.path())});
    }
}

TEST(PromotionProgram, ALaunchFetchesTheSampleFeedAndWritesItsPictures) {
    TestHttpServer server;
    // The routes must stand before the program starts, since it asks for the documents during
    // launch.
    serveSampleFeed(server);
    const std::string moreApps = server.url("/PromoApps/MoreApps.xml");
    WeddingRun run = runWedding("promotion-feed", "--seconds 5 --promo-server " + server.url("") + " --more-apps-url " + moreApps);
    ASSERT_EQ(run.status, 0);

    std::vector<std::string> urls;
    for (const auto& e : run.of("http")) urls.push_back(e["url"]);
    // The more-apps document is asked for twice, by the main menu and by the launch itself, and
    // the links document comes last. Picture downloads do not appear among the http events.
    EXPECT_EQ(urls, (std::vector<std::string>{moreApps, moreApps, server.url("/PromoApps/FullScreenAds.xml")}));
    EXPECT_EQ(run.lastSetting("rulesloadBiggerBannerResponce"), read(kFeed / "PromoApps" / "FullScreenAds.xml"));
    EXPECT_EQ(run.lastSetting("rulesloadMoreAppResponce"), read(kFeed / "PromoApps" / "MoreApps.xml"));
    EXPECT_EQ(run.lastSetting("moregameName1"), "Little Gardener");
    EXPECT_EQ(run.lastSetting("downloadBigBanner"), "true");
    EXPECT_EQ(run.lastSetting("downloadmoreapps"), "true");

    // Each pair names the file written and the picture served for it. The written name ends in
    // .jpg even for a PNG, and the bytes are kept unchanged.
    const std::pair<const char*, const char*> pictures[] = {
        {"gameName0.jpg", "banner-portrait.png"}, {"gameName1.jpg", "banner-landscape.png"},
        {"moregameName0.jpg", "game0.png"},       {"moregameName1.jpg", "game1.png"},
        {"moregameName2.jpg", "game2.png"},
    };
    for (const auto& [written, served] : pictures) {
        SCOPED_TRACE(written);
        EXPECT_EQ(read(run.data / written), read(kFeed / "pictures" / served));
    }
}

// Both documents stall, so their transfers are still open when the one second is over. The exit
// event must be the last one in the trace, and the unset response key together with a data folder
// holding only settings.db shows that nothing of the unfinished answers was kept.
TEST(PromotionProgram, QuittingWithARequestInFlightEndsTheRun) {
    TestHttpServer server;
    server.route("/PromoApps/FullScreenAds.xml", {200, "", TestHttpServer::Mode::Stall});
    server.route("/more.xml", {200, "", TestHttpServer::Mode::Stall});
    WeddingRun run = runWedding("promotion-stall", "--seconds 1 --promo-server " + server.url("") + " --more-apps-url " +
                                                server.url("/more.xml"));
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back()["ev"], "exit");
    EXPECT_EQ(run.lastSetting("rulesloadBiggerBannerResponce"), "<unset>");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(run.data)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"settings.db"});
}

}  // namespace
