// The promotion feed client against a real HTTP server on 127.0.0.1: what
// each document leaves in the settings store and the writable directory,
// and that every network fault is survived with nothing partial left behind.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/net/InFlight.h"
#include "engine/pictures/PictureHeader.h"
#include "engine/settings/SettingsStore.h"
#include "engine/support/TestHttpServer.h"
#include "promotion/FeedAddresses.h"
#include "promotion/Promotion.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestHttpServer;
using Mode = TestHttpServer::Mode;
using Reply = TestHttpServer::Reply;

// The client adds this path to the base address given first to feed::setAddresses; the more-apps
// address is handed over whole.
const char* kLinksPath = "/PromoApps/FullScreenAds.xml";

// The bytes of a real picture (downloads are kept only when they decode): a
// PNG `width` pixels wide, so each is told apart by its size (a JPEG with `jpeg`).
std::string picture(int width, int height = 1, bool jpeg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)  // some detail, so a JPEG's scan is more than a few bytes
        for (int x = 0; x < width; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = Uint32(x * 2654435761u ^ y * 40503u);
    // The process id keeps test programs running side by side off each other's file. The name ends
    // in .png for a JPEG too: the save function called below decides the format, not the name.
    const fs::path at = fs::temp_directory_path() / ("wedding-picture-" + std::to_string(::getpid()) + ".png");
    if (jpeg)
        IMG_SaveJPG(s, at.c_str(), 90);
    else
        IMG_SavePNG(s, at.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(at, std::ios::binary);
    // The same arguments give the same bytes, so a test calls picture() again to say what a
    // download must have left on disk.
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    fs::remove(at);
    return bytes;
}
// Cuts the data, not the transfer: sent as an ordinary reply, the half arrives as a complete
// answer, and only a look at the picture itself can tell that its end is missing.
std::string half(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }
const char* kMorePath = "/feed/more.xml";

// The server is a member, so each test gets a new one with no routes and an empty request list.
// The feed addresses and the transfer limits outlive a test, so SetUp points them at this server
// and TearDown puts them back.
class PromotionTest : public harness::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Short limits, so a stalled server fails the request within a second or two.
        engine::TransferLimits quick;
        quick.totalTimeoutSec = 2;
        quick.stallSec = 1;
        engine::HttpClient::instance().setLimits(quick);
        feed::setAddresses(server.url(""), server.url(kMorePath));
    }
    // Waits first, while the server still stands: an answer arriving later would write into the
    // next test's store and directory. The base fixture is taken down last.
    void TearDown() override {
        settle();
        feed::setAddresses("", "");
        engine::HttpClient::instance().setLimits(engine::TransferLimits{});
        GameTest::TearDown();
    }

    // Steps frames, a little real time apart, until every request and download was answered.
    void settle() {
        // Ten seconds is well over the two a single transfer may take, so a request that times out
        // still ends the loop normally. The limit turns a lost answer into a failure instead of a
        // hang.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::net::transfersInFlight() > 0 && std::chrono::steady_clock::now() < end) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more frame after the count reaches zero, for work the last answer left to the main
        // thread. It also runs when nothing was in flight at all.
        stepFrames(1);
        // A failed ASSERT leaves only settle(), not the test that called it, so the checks after
        // the call still run and may fail as well.
        ASSERT_EQ(engine::net::transfersInFlight(), 0) << "the network never answered";
    }

    Promotion& promotion() { return *Promotion::getInstance(); }
    // The default tells a key that was never written from one holding an empty text or the word
    // NULL, which the client writes itself when a picture fails.
    std::string text(const std::string& key) const {
        return engine::SettingsStore::instance().getString(key, "<unset>");
    }
    std::string file(const std::string& name) const {
        std::ifstream in(fs::path(dataDir) / name, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<absent>";
    }
    // Lists whatever lies in the writable directory, so a forgotten temporary file breaks the
    // comparison. Sorted, because a directory is read in no fixed order; the order is by letter,
    // so moregameName10.jpg comes before moregameName3.jpg.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dataDir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string path(const std::string& name) const { return (fs::path(dataDir) / name).string(); }
    bool logged(const std::string& line) const { return !events("log", "text", line).empty(); }
    // Keeps the order and the repeats of the wanted lines and passes over the others, so a
    // comparison checks sequence and count without depending on unrelated log lines.
    std::vector<std::string> logs(const std::vector<std::string>& wanted) const {
        std::vector<std::string> out;
        for (const auto& e : events("log"))
            if (std::find(wanted.begin(), wanted.end(), e.get("text")) != wanted.end()) out.push_back(e.get("text"));
        return out;
    }

    TestHttpServer server;
};

// PORTRAIT0 is a mark that the first test replaces with an absolute address, since the server's
// address is known only at run time. The other pictures keep paths relative to the base address.
const std::string kLinksDocument =
    "<ads><ad><portrait>PORTRAIT0</portrait><landscape>/l0.jpg</landscape><link>store://a</link></ad>\n"
    "<ad><portrait>/p1.jpg</portrait><landscape>/l1.jpg</landscape><link>store://b</link></ad></ads>";

TEST_F(PromotionTest, LinksDocumentStoresItsValuesAndDownloadsTheFirstBannerPictures) {
    std::string document = kLinksDocument;
    // The 9 is the length of PORTRAIT0. With this, one picture has an absolute address and the
    // other a relative one, and both must be fetched.
    document.replace(document.find("PORTRAIT0"), 9, server.url("/p0.jpg"));  // an absolute address
    server.route(kLinksPath, {200, document});
    server.route("/p0.jpg", {200, picture(1)});
    // Chunked, so the length is not announced beforehand. The second ad's pictures get no route:
    // only the first ad's are fetched, as the count of three requests below confirms.
    server.route("/l0.jpg", {200, picture(2), Mode::Chunked});

    promotion().callForLinks();
    settle();

    EXPECT_EQ(text("rulesloadBiggerBannerResponce"), document);
    // The lists keep the addresses as the document wrote them; a relative one is completed only
    // for the download.
    EXPECT_EQ(promotion().portraits(), (std::vector<std::string>{server.url("/p0.jpg"), "/p1.jpg"}));
    EXPECT_EQ(promotion().landscapes(), (std::vector<std::string>{"/l0.jpg", "/l1.jpg"}));
    EXPECT_EQ(promotion().links(), (std::vector<std::string>{"store://a", "store://b"}));
    EXPECT_EQ(text("BiggBannerlinkget0"), "store://a");
    // The first portrait goes to gameName0.jpg and the first landscape to gameName1.jpg. The one
    // and two pixel widths would show a swap. The bytes are stored as they came, PNG data under a
    // .jpg name, while the path keys below end in .png.
    EXPECT_EQ(file("gameName0.jpg"), picture(1));
    EXPECT_EQ(file("gameName1.jpg"), picture(2));
    EXPECT_EQ(files(), (std::vector<std::string>{"gameName0.jpg", "gameName1.jpg"}));  // no temporary files
    EXPECT_EQ(text("ImagePathgameName0.png"), path("gameName0.jpg"));
    EXPECT_EQ(text("ImagePathgameName1.png"), path("gameName1.jpg"));
    // The banner's success flags are those of pictures 1 and 2; picture 0's stays as the start wrote it.
    EXPECT_FALSE(setting("downloadComplete1gameName0", true));
    // The default given is the opposite of the value expected, here and in the other flag checks,
    // so a key that was never written fails too.
    EXPECT_TRUE(setting("downloadComplete1gameName1", false));
    EXPECT_TRUE(setting("downloadComplete1gameName2", false));
    EXPECT_TRUE(setting("downloadBigBanner", false));
    EXPECT_TRUE(setting("internetoff", false));
    EXPECT_TRUE(setting("laodingImages", false));
    EXPECT_EQ(logs({"d 8"}).size(), 2u);

    // Plain GETs of fixed paths: nothing about the device or the player.
    std::vector<std::string> lines;
    for (const auto& head : server.requests()) lines.push_back(head.substr(0, head.find("\r\n")));
    EXPECT_EQ(lines.size(), 3u);
    // The document has to come first, because the picture addresses are known only from it.
    EXPECT_EQ(lines[0], "GET /PromoApps/FullScreenAds.xml HTTP/1.1");

    // The pictures are on disk now: the next ask sends nothing.
    clearEvents();
    promotion().callForLinks();
    settle();
    EXPECT_TRUE(events("http").empty());
}

// Portrait and landscape are both there, so the missing link alone holds the downloads back.
TEST_F(PromotionTest, LinksDocumentWithoutALinkIsStoredAndParsedButDownloadsNothing) {
    const std::string document = "<portrait>/p0.jpg</portrait><landscape>/l0.jpg</landscape>";
    server.route(kLinksPath, {200, document});
    promotion().callForLinks();
    settle();
    EXPECT_EQ(text("rulesloadBiggerBannerResponce"), document);
    EXPECT_EQ(promotion().portraits(), std::vector<std::string>{"/p0.jpg"});
    EXPECT_TRUE(promotion().links().empty());
    EXPECT_EQ(text("BiggBannerlinkget0"), "<unset>");
    EXPECT_TRUE(events("download").empty());
    EXPECT_TRUE(files().empty());
}

TEST_F(PromotionTest, FailedDocumentRequestsLeaveTheStoreUnchanged) {
    // Each reply would be a good document if it were taken.
    const std::string good = "<portrait>/p.jpg</portrait><landscape>/l.jpg</landscape><link>s</link>"
                             "<name>n</name><image>/p.jpg</image>";
    // The tags come before the 262144 spaces, so a client that cut the body at its cap and parsed
    // the rest would still find every value and fail the checks.
    const std::string overCap = good + std::string(256 * 1024, ' ');
    struct Case {
        const char* name;
        Reply reply;
        bool refused = false;
    };
    // The announced length can be refused before the body is read; the chunked one shows its size
    // only as it arrives. The redirect case points back at the links path, which answers with the
    // same redirect, so it goes round until the client gives up.
    const Case cases[] = {
        {"empty body", {200, ""}},
        {"not found", {404, good}},
        {"server error", {500, good}},
        {"stalls", {200, good, Mode::Stall}},
        {"over the cap, announced", {200, overCap}},
        {"over the cap, chunked", {200, overCap, Mode::Chunked}},
        {"redirect to file:", {302, "", Mode::Normal, {"Location: file:///etc/passwd"}}},
        {"six redirects", {302, "", Mode::Normal, {"Location: " + std::string(kLinksPath)}}},
        {"refused connection", {200, good}, true},
    };
    // Served so that a document wrongly taken would lead to a download, which the checks on events
    // and files would show.
    server.route("/p.jpg", {200, "picture"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(kLinksPath, c.reply);
        server.route(kMorePath, c.reply);
        if (c.refused) {
            // Nothing puts the server's addresses back within the loop, so this case has to stay
            // the last one.
            std::string closed = "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort());
            feed::setAddresses(closed, closed + kMorePath);
        }
        clearEvents();
        promotion().callForLinks();
        promotion().callforMoreApps();
        settle();
        // Shows that both requests really went out; a skipped one would leave the store unchanged
        // as well and pass the checks below.
        EXPECT_EQ(events("http").size(), 2u);
        EXPECT_TRUE(events("setting").empty());
        EXPECT_TRUE(events("download").empty());
        EXPECT_TRUE(files().empty());
    }
}

TEST_F(PromotionTest, BrokenPicturesLeaveNoPartialFileAndWriteTheErrorKeys) {
    server.route(kLinksPath, {200, "<portrait>/p.jpg</portrait><landscape>/l.jpg</landscape><link>s</link>"});
    const std::string png = picture(40);
    // The document is good in each round and both its pictures get the same fault. Several replies
    // succeed as HTTP: a 204 without a body, real PNG bytes declared as HTML or as JPEG, half a
    // file. Status, declared type, content and size must all agree before a picture is kept.
    const Reply faults[] = {
        {200, "half a picture", Mode::CutOff},
        {404, "no picture"},
        {302, "", Mode::Normal, {"Location: file:///etc/passwd"}},
        // Answers that come whole but are no picture must not replace the good one.
        {204, ""},
        {200, "<html><body>Sign in to the hotel's network</body></html>", Mode::Normal, {"Content-Type: text/html"}},
        {200, png, Mode::Normal, {"Content-Type: text/html"}},
        {200, png, Mode::Normal, {"Content-Type: image/jpeg"}},
        {200, half(png)},
        // A picture wider than the game decodes, and one whose pixels would
        // take 17.6 MiB: a small file can claim a gigabyte (the check decoded
        // a 16000 x 16000 bomb whole and kept it).
        {200, picture(engine::kMaxPictureSide + 4)},
        {200, picture(4096, 1124)},
        // Half a JPEG decodes, grey below the cut, with only a warning from libjpeg.
        {200, half(picture(64, 64, true))},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(std::to_string(fault.status) + " " + fault.body.substr(0, 20) +
                     (fault.headers.empty() ? "" : " " + fault.headers[0]));
        server.route("/p.jpg", fault);
        server.route("/l.jpg", fault);
        // Without the reset, the error keys of the round before would satisfy the checks even if
        // this round wrote nothing.
        engine::SettingsStore::instance().reset();
        // The stream closes at the end of the statement, so the file is complete before the
        // request. Only the portrait has an older file: one download must not replace a picture,
        // the other must not create one.
        std::ofstream(path("gameName0.jpg")) << "picture of the last run";
        clearEvents();

        promotion().callForLinks();
        settle();

        // An older complete picture stays; nothing new, no temporary file.
        EXPECT_EQ(files(), std::vector<std::string>{"gameName0.jpg"});
        EXPECT_EQ(file("gameName0.jpg"), "picture of the last run");
        // The document itself arrived whole; the failed pictures alone turn its stored text into
        // the word NULL. The more-apps keys are written too, though that feed was not asked for
        // here.
        EXPECT_EQ(text("rulesloadBiggerBannerResponce"), "NULL");
        EXPECT_EQ(text("rulesloadMoreAppResponce"), "NULL");
        EXPECT_FALSE(setting("downloadBigBanner", true));
        EXPECT_FALSE(setting("downloadmoreapps", true));
        EXPECT_FALSE(setting("downloadComplete1gameName0", true));
        // Two pictures fail, so the pair of lines appears twice, one pair finished before the next
        // begins.
        EXPECT_EQ(logs({"Error !!", "Set True False 0"}),
                  (std::vector<std::string>{"Error !!", "Set True False 0", "Error !!", "Set True False 0"}));
    }
}

TEST_F(PromotionTest, MoreAppsDocumentKeepsElevenGamesAndFetchesOnlyWebPictures) {
    std::string document = "<games>";
    // Thirteen games, numbered 0 to 12, against room for eleven: 11 and 12 are the two skipped in
    // the log. Each picture is one pixel wider than the one before, so a picture saved under
    // another game's name is noticed.
    for (int i = 0; i < 13; ++i) {
        std::string image = i == 2 ? "file:///etc/passwd" : "/g" + std::to_string(i) + ".jpg";
        document += "<game><name>Game " + std::to_string(i) + "</name><image>" + image + "</image><link>store://" +
                    std::to_string(i) + "</link></game>";
        server.route("/g" + std::to_string(i) + ".jpg", {200, picture(1 + i)});
    }
    document += "</games>";
    server.route(kMorePath, {200, document});

    promotion().callforMoreApps();
    settle();

    EXPECT_EQ(text("rulesloadMoreAppResponce"), document);
    std::vector<std::string> want;
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        EXPECT_EQ(text("moregameName" + n), "Game " + n);
        EXPECT_EQ(text("moregamelinkget" + n), "store://" + n);
        EXPECT_TRUE(setting("downloadCompletemoregameName" + n, false));
        // Name, link and flag are checked for game 2 as well; its file: address costs it only the
        // picture and the stored path.
        if (i == 2) continue;
        EXPECT_EQ(file("moregameName" + n + ".jpg"), picture(1 + i));
        // Here the key ends in .jpg like the file, unlike the banner's keys, which end in .png.
        EXPECT_EQ(text("ImagePathmoregameName" + n + ".jpg"), path("moregameName" + n + ".jpg"));
        want.push_back("moregameName" + n + ".jpg");
    }
    std::sort(want.begin(), want.end());
    EXPECT_EQ(files(), want);
    EXPECT_EQ(text("moregameName11"), "<unset>");
    EXPECT_EQ(text("ImagePathmoregameName2.jpg"), "<unset>");
    std::vector<std::string> asked;
    // Cuts the path out of the request line: in "GET /g0.jpg HTTP/1.1" the path starts at 4 and
    // the next space is at 11, which gives the seven characters /g0.jpg.
    for (const auto& head : server.requests()) asked.push_back(head.substr(4, head.find(' ', 4) - 4));
    // The downloads may reach the server in any order, so only the set of paths is compared.
    // /g2.jpg has a route but must not be asked for.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"/feed/more.xml", "/g0.jpg", "/g1.jpg", "/g10.jpg", "/g3.jpg", "/g4.jpg",
                                               "/g5.jpg", "/g6.jpg", "/g7.jpg", "/g8.jpg", "/g9.jpg"}));
    EXPECT_TRUE(setting("downloadmoreapps", false));
    EXPECT_TRUE(setting("internetoff", false));
    EXPECT_TRUE(logged("promotion: 2 more-apps names past the 11th skipped"));
    EXPECT_TRUE(logged("promotion: 2 more-apps pictures past the 11th skipped"));
    EXPECT_TRUE(logged("promotion: picture 2 skipped, not an http or https address: file:///etc/passwd"));
    EXPECT_EQ(logs({"11.1", "11.2", "11.4", "11.3", "p 1", "p 2", "p 21", "Set True False 1"}),
              (std::vector<std::string>{"11.1", "11.2", "11.4", "11.3", "p 1", "p 2", "p 21", "Set True False 1"}));
}

TEST_F(PromotionTest, RequestsAreSkippedWhileTheirPicturesAreOnDisk) {
    auto& store = engine::SettingsStore::instance();
    // The flags alone decide: no picture file is made here, and still neither call sends anything.
    store.setBool("downloadBigBanner", true);
    store.setBool("downloadmoreapps", true);
    clearEvents();
    promotion().callForLinks();
    promotion().callforMoreApps();
    settle();
    EXPECT_TRUE(events("http").empty());
    // A more-apps call that sends logs 11.2 and 11.4 between these two; their absence shows that
    // it stopped at the flag.
    EXPECT_EQ(logs({"11.1", "11.2", "11.4", "11.3"}), (std::vector<std::string>{"11.1", "11.3"}));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PromotionTest, WithoutAddressesLaunchSendsNothingAndFailsAtOnce) {
    // Has to come before launch(), which sends requests itself and would otherwise reach the
    // server that SetUp pointed the feed at.
    feed::setAddresses("", "");
    launch();
    settle();
    // The main menu asks for more apps, then launch for more apps and links.
    auto sent = events("http");
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& e : sent) EXPECT_EQ(e.get("url"), "");
    EXPECT_EQ(events("log", "text", "http: empty URL (tag Get Response); the request fails").size(), 3u);
    EXPECT_TRUE(server.requests().empty());
    // A document that never came leaves the key unwritten, whereas a failed picture writes NULL.
    EXPECT_EQ(text("rulesloadMoreAppResponce"), "<unset>");
}

}  // namespace
