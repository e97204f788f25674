// Reading the feed documents and choosing the feed's addresses: pure rules, no network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings/SettingsStore.h"
#include "promotion/FeedAddresses.h"
#include "promotion/FeedText.h"
#include "promotion/Promotion.h"

namespace {

using Values = std::vector<std::string>;

// The table fixes the scanning rules. A tag is matched by how its name begins, so link also finds
// links, and the value runs from the end of the opening tag to the next closing tag that begins
// the same way, or to the end of the document if there is none. With links around a link, the
// outer tag opens the value and the inner closing tag ends it, so the inner opening tag becomes
// part of the text.
TEST(PromotionFeed, GetDataScansTaggedValuesInDocumentOrder) {
    struct Case {
        const char* name;
        std::string document;
        const char* tag;
        Values want;
    };
    const Case cases[] = {
        {"no such tag", "<name>a</name>", "link", {}},
        {"empty document", "", "link", {}},
        {"two elements", "<link>a</link><link>b</link>", "link", {"a", "b"}},
        {"attributes and text around", "x <link rel=\"s\">a</link> y\n<link>b</link> z", "link", {"a", "b"}},
        {"links is found by link", "<links>a</links>", "link", {"a"}},
        {"links around a link", "<links><link>a</link></links>", "link", {"<link>a"}},
        {"no closing tag runs to the end", "<link>a</link><link>tail <b>", "link", {"a", "tail <b>"}},
        {"taken as is", "<name> A &amp; B\n</name>", "name", {" A &amp; B\n"}},
        {"empty value", "<image></image><image>x</image>", "image", {"", "x"}},
        {"opening tag never ends", "<link>a</link><link", "link", {"a"}},
        {"other tags ignored", "<portrait>p</portrait><landscape>l</landscape>", "portrait", {"p"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Promotion::getData(c.document, c.tag), c.want);
    }
}

// Each address passes two steps. resolveAddress() puts a path with one leading slash on the
// document's server and returns anything else unchanged; isWebAddress() then accepts only http and
// https, in small or capital letters. A double slash would name another host, so it is neither
// resolved nor accepted, and a leading space is not trimmed but makes the address unusable.
TEST(PromotionFeed, OnlyWebAddressesAreFetchedAndRootPathsStayOnTheServer) {
    const std::string doc = "http://127.0.0.1:8000/PromoApps/MoreApps.xml";
    struct Case {
        const char* address;
        std::string resolved;
        bool web;
    };
    const Case cases[] = {
        {"http://a.example/p.jpg", "http://a.example/p.jpg", true},
        {"HTTPS://a.example/p.jpg", "HTTPS://a.example/p.jpg", true},
        {"/pictures/p.png", "http://127.0.0.1:8000/pictures/p.png", true},
        {"file:///etc/passwd", "file:///etc/passwd", false},
        {"ftp://a.example/p.jpg", "ftp://a.example/p.jpg", false},
        {"//elsewhere.example/p.jpg", "//elsewhere.example/p.jpg", false},
        {"pictures/p.png", "pictures/p.png", false},
        {" http://a.example/p.jpg", " http://a.example/p.jpg", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::string resolved = feed::resolveAddress(c.address, doc);
        EXPECT_EQ(resolved, c.resolved);
        EXPECT_EQ(feed::isWebAddress(resolved), c.web);
    }
    // A document address without a path of its own is taken whole as the server.
    EXPECT_EQ(feed::resolveAddress("/p.png", "http://host:1"), "http://host:1/p.png");
}

// The two addresses are chosen independently, each from the command line first, then the store,
// and otherwise left empty. The server gets the path of the links document appended, without
// doubling a slash it already ends in, while the more-apps address is used as given.
TEST(PromotionFeed, CommandLineAddressesWinOverTheStore) {
    auto& store = engine::SettingsStore::instance();
    struct Case {
        const char* name;
        std::string server, moreApps;            // command line
        std::string storedServer, storedMoreApps;  // settings store
        std::string links, more;
    };
    const Case cases[] = {
        {"nothing anywhere", "", "", "", "", "", ""},
        {"store only", "", "", "http://s/", "http://s/m.xml", "http://s/PromoApps/FullScreenAds.xml", "http://s/m.xml"},
        {"command line wins", "http://c", "http://c/m.xml", "http://s", "http://s/m.xml",
         "http://c/PromoApps/FullScreenAds.xml", "http://c/m.xml"},
        {"one of each", "http://c", "", "", "http://s/m.xml", "http://c/PromoApps/FullScreenAds.xml", "http://s/m.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a case with empty stored fields would still see the addresses of the
        // case before it.
        store.reset();
        if (!c.storedServer.empty()) store.setString(feed::kServerKey, c.storedServer);
        if (!c.storedMoreApps.empty()) store.setString(feed::kMoreAppsUrlKey, c.storedMoreApps);
        feed::setAddresses(c.server, c.moreApps);
        EXPECT_EQ(feed::linksDocumentUrl(), c.links);
        EXPECT_EQ(feed::moreAppsDocumentUrl(), c.more);
    }
    // The addresses and the store are shared by the whole process, so both are emptied for the
    // tests that follow.
    feed::setAddresses("", "");
    store.reset();
}

}  // namespace
