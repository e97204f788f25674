// The committed assets against the asset contract (the project's copy,
// tools/assets/asset-contract.json, so a clone without shared/ beside it is
// checked as fully): every file the game can load is shipped (or listed as
// pending), in the tree and in the list of shipped files the asset tools
// write, and every layout has the nodes, animations and frames the code asks
// for. The copy must be the agreed contract whenever that is beside the clone.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "assets/AssetTree.h"
#include "assets/PendingList.h"
#include "assets/ShippedList.h"

namespace assetcheck {
namespace {

// Every entry gets its own line break and indent in front, so the text can follow a message's
// colon directly; an empty list gives "".
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

bool isPng(const std::string& path) { return pngSize(path).has_value(); }

// Accepts either an ID3 tag or a bare MPEG frame, which opens with eleven set bits: all of the
// first byte and the top three of the second. For 0xFF 0xFB, 0xFB & 0xE0 is 0xE0, so it passes. A
// file under three bytes, or an unreadable one (read as ""), is refused before any byte is
// indexed.
bool isMp3(const std::string& path) {
    std::string head = readFile(path).substr(0, 3);
    if (head.size() < 3) return false;
    // Plain char may be signed, and then the byte 0xFF would read as -1 and not equal 0xFF; the
    // cast keeps the comparisons in 0 to 255.
    auto b = [&](int i) { return static_cast<unsigned char>(head[i]); };
    return head == "ID3" || (b(0) == 0xFF && (b(1) & 0xE0) == 0xE0);
}

// A file that is absent or not well-formed XML makes load_file's result false. A missing child
// comes back as an empty node, so the chained lookup simply ends false as well.
bool isPlist(const std::string& path) {
    pugi::xml_document doc;
    return doc.load_file(path.c_str()) && doc.child("plist").child("dict");
}

// The length test must come first: the sizes are unsigned, and a tail longer than the string would
// wrap the start position. For "a.png" and ".png" the comparison starts at 5 - 4 = 1.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The contract, the asset tree and the two lists are loaded once for the suite and shared by its
// tests as static members. SetUp guards every test, so a body may use files() and layouts()
// without checking contract_ itself.
class Contract : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string text = readFile(WEDDING_CONTRACT);
        // An unreadable contract leaves contract_ null, which SetUp then reports for each test.
        // Text that is there but is no JSON makes parse throw instead.
        if (!text.empty()) contract_ = std::make_unique<json>(json::parse(text));
        tree_ = std::make_unique<AssetTree>(WEDDING_SOURCE_ASSETS);
        pending_ = PendingList::read(std::string(WEDDING_SOURCE_ASSETS) + "/../tools/assets/pending.txt");
        shipped_ = std::make_unique<ShippedList>(ShippedList::read(WEDDING_SHIPPED_LIST));
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, and the body would
        // dereference contract_.
        ASSERT_TRUE(contract_) << "no asset contract at " << WEDDING_CONTRACT
                               << " (tools/assets/sync-contract copies it from ../shared/)";
    }

    static const json& files() { return (*contract_)["files"]; }
    static const json& layouts() { return (*contract_)["layouts"]; }

    // Calls fn(name, doc, needs) for every contract layout that is shipped.
    template <typename Fn>
    static void forShippedLayouts(Fn fn) {
        for (const auto& [name, needs] : layouts().items()) {
            // A layout that is missing or unreadable is passed over, so the tests built on this
            // judge only the layouts that are there.
            if (const json* doc = tree_->layout(name)) fn(name, *doc, needs);
        }
    }

    // Every shipped layout, the contract's and the ones they nest, by name.
    static std::map<std::string, const json*> reachableLayouts() {
        std::map<std::string, const json*> seen;
        std::vector<std::string> todo;
        for (const auto& [name, needs] : layouts().items()) todo.push_back(name);
        // Works through a stack of names: each layout taken off it adds the files its own nodes
        // nest, until no name is left.
        while (!todo.empty()) {
            std::string name = todo.back();
            todo.pop_back();
            const json* doc = tree_->layout(name);
            // A name may be pushed many times, but only its first visit is walked. This also ends
            // cycles: if A nests B and B nests A, the second A is dropped here.
            if (!doc || seen.count(name)) continue;
            seen[name] = doc;
            walk((*doc)["root"], [&](const json& n) {
                if (n.value("type", "") == "layout") todo.push_back(n.value("file", ""));
            });
        }
        return seen;
    }

    // Visits a file's own nodes (not the nested files').
    template <typename Fn>
    static void walk(const json& node, Fn&& fn) {
        // The parent is visited before its children, in file order. The same callable is handed
        // down the recursion, so whatever it captures collects results from the whole tree.
        fn(node);
        // A node with no "children", or with one that is no array, counts as a leaf.
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (const auto& c : *it) walk(c, fn);
    }

    static inline std::unique_ptr<json> contract_;
    static inline std::unique_ptr<AssetTree> tree_;
    static inline PendingList pending_;
    static inline std::unique_ptr<ShippedList> shipped_;
};

TEST_F(Contract, EveryFileIsShippedOrPending) {
    // Fatal, because with an empty list every name that isn't pending would be reported as
    // unlisted and hide the real cause.
    ASSERT_FALSE(shipped_->paths.empty()) << "no list of shipped files at " << WEDDING_SHIPPED_LIST
                                          << " (tools/assets/list-shipped writes it)";
    std::vector<std::string> missing, unlisted;
    for (const auto& f : files()) {
        std::string name = f.get<std::string>();
        // A pending name is excused from both checks below. The others are looked up in the tree
        // and in the list separately, so one name can appear in both failure messages.
        if (pending_.covers(name)) continue;
        if (tree_->resolve(name).empty()) missing.push_back(name);
        if (!shipped_->resolves(name)) unlisted.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "missing and not in tools/assets/pending.txt:" << joined(missing);
    EXPECT_TRUE(unlisted.empty()) << "not in tools/assets/shipped.txt:" << joined(unlisted);
}

TEST_F(Contract, ShippedFilesAreWhatTheirNamesSay) {
    std::vector<std::string> bad;
    for (const auto& f : files()) {
        std::string name = f.get<std::string>(), path = tree_->resolve(name);
        // Absence is EveryFileIsShippedOrPending's concern; only files that resolve are opened
        // here.
        if (path.empty()) continue;
        // Starts true so that a name with none of the endings below passes unexamined.
        bool ok = true;
        if (endsWith(name, ".png")) ok = isPng(path);
        else if (endsWith(name, ".mp3")) ok = isMp3(path);
        else if (endsWith(name, ".plist")) ok = isPlist(path);
        else if (endsWith(name, ".csb")) ok = tree_->layout(name) && (*tree_->layout(name)).value("format", "") == "wedding-layout";
        if (!ok) bad.push_back(name + " (" + path + ")");
    }
    EXPECT_TRUE(bad.empty()) << "not a readable file of its kind:" << joined(bad);
}

TEST_F(Contract, NoNameCanMeanTwoFiles) {
    // A name found in two search folders loads whichever comes first: one of them is the wrong file.
    std::vector<std::string> bad;
    for (const auto& f : files()) {
        // No match at all is accepted here. With three or more matches the message still names
        // just the first two.
        auto found = tree_->candidates(f.get<std::string>());
        if (found.size() > 1) bad.push_back(f.get<std::string>() + ": " + found[0] + " and " + found[1]);
    }
    // Files the game writes at run time must not be shipped under the same names.
    for (const auto& f : (*contract_).value("written", json::array())) {
        // The sense is reversed for these names: resolving to anything is the failure. A contract
        // without "written" gives an empty array and nothing to check.
        if (!tree_->resolve(f.get<std::string>()).empty()) bad.push_back(f.get<std::string>() + " is shipped");
    }
    EXPECT_TRUE(bad.empty()) << joined(bad);
}

// The counterpart of the pending exemption: a pattern may stay only while it matches at least one
// contract file that doesn't resolve. If it matches ten files and nine have arrived it is still
// needed; once the tenth is there it is stale.
TEST_F(Contract, PendingPatternsStillCoverMissingFiles) {
    std::vector<std::string> stale;
    for (const auto& p : pending_.patterns) {
        bool coversMissing = false;
        for (const auto& f : files()) {
            std::string name = f.get<std::string>();
            if (globMatch(p, name) && tree_->resolve(name).empty()) coversMissing = true;
        }
        if (!coversMissing) stale.push_back(p);
    }
    EXPECT_TRUE(stale.empty()) << "pending patterns with nothing left to deliver (remove them):" << joined(stale);
}

TEST_F(Contract, LayoutNodesExist) {
    std::vector<std::string> bad;
    forShippedLayouts([&](const std::string& name, const json& doc, const json& needs) {
        // A contract entry without "nodes" asks for nothing. The paths go through AssetTree::find,
        // so they may lead into nested layouts.
        for (const auto& path : needs.value("nodes", json::array())) {
            if (!tree_->find(doc["root"], path.get<std::string>())) bad.push_back(name + ": " + path.get<std::string>());
        }
    });
    EXPECT_TRUE(bad.empty()) << "nodes the code looks up but the layout lacks:" << joined(bad);
}

TEST_F(Contract, LayoutAnimationsExistAndMove) {
    std::vector<std::string> bad;
    forShippedLayouts([&](const std::string& name, const json& doc, const json& needs) {
        // The empty defaults let a layout without a timeline reach the check below, where each
        // animation asked for is reported as absent.
        const json tl = doc.value("timeline", json::object());
        const json anims = tl.value("animations", json::object());
        for (const auto& a : needs.value("animations", json::array())) {
            std::string anim = a.get<std::string>();
            if (!anims.contains(anim)) {
                bad.push_back(name + ": no animation " + anim);
                // The range lookup below indexes a const json, which requires the key to exist, so
                // an absent animation must not get that far.
                continue;
            }
            int start = anims[anim][0], end = anims[anim][1];
            // Moving means a track with two different values keyed inside the range.
            bool moves = false;
            for (const auto& track : tl.value("tracks", json::array())) {
                // Collected anew for each track: two tracks that each hold a constant but
                // different value are not movement.
                std::vector<json> values;
                for (const auto& k : track["keys"]) {
                    int f = k["frame"];
                    // Both ends of the range count. With keys 1, 1, 2 at frames 0, 10, 30 and the
                    // range [0, 10], the 2 is left out and the track doesn't move.
                    if (f >= start && f <= end) values.push_back(k["value"]);
                }
                // Comparing with the first value is enough, since values that all equal it are all
                // alike; 1, 2, 1 moves through its middle key. With no keys in the range the loop
                // never runs, so front() isn't called on an empty vector.
                for (const auto& v : values) moves = moves || v != values.front();
            }
            if (!moves) bad.push_back(name + ": " + anim + " [" + std::to_string(start) + ", " +
                                      std::to_string(end) + "] changes nothing");
        }
    });
    EXPECT_TRUE(bad.empty()) << joined(bad);
}

TEST_F(Contract, LayoutFramesLieInTheTimeline) {
    std::vector<std::string> bad;
    forShippedLayouts([&](const std::string& name, const json& doc, const json& needs) {
        // The default of -1 makes every frame fail when there is no duration: even frame 0 is
        // greater than -1. With a duration of 60, frames 0 to 60 pass, the last included.
        int duration = doc.value("timeline", json::object()).value("duration", -1);
        for (const auto& f : needs.value("frames", json::array())) {
            if (f.get<int>() < 0 || f.get<int>() > duration)
                bad.push_back(name + ": frame " + std::to_string(f.get<int>()) + " outside [0, " +
                              std::to_string(duration) + "]");
        }
    });
    EXPECT_TRUE(bad.empty()) << joined(bad);
}

// Covers nested layouts too, also those the contract doesn't list. Each file is walked for its own
// nodes only, so a message names the file that holds the bad reference.
TEST_F(Contract, ShippedLayoutsReferenceOnlyWhatResolves) {
    std::vector<std::string> bad;
    // Records a failure and carries on, so one run lists all the broken references together.
    auto need = [&](const std::string& file, const std::string& what, const std::string& name, bool ok) {
        if (!ok) bad.push_back(file + ": " + what + " \"" + name + "\"");
    };
    for (const auto& [file, doc] : reachableLayouts()) {
        walk((*doc)["root"], [&](const json& n) {
            // A node without a type is a plain "node", which refers to no file and needs no check.
            std::string type = n.value("type", "node");
            if (type == "sprite" || type == "progress") {
                std::string pic = n.value("picture", "");
                // The picture must be a PNG and be found in exactly one place, since a shadowed
                // name could load another image.
                need(file, "picture", pic, isPng(tree_->resolve(pic)) && tree_->candidates(pic).size() == 1);
            } else if (type == "layout") {
                need(file, "nested layout", n.value("file", ""), tree_->layout(n.value("file", "")) != nullptr);
            } else if (type == "particle") {
                std::string plist = tree_->resolve(n.value("file", ""));
                need(file, "particle file", n.value("file", ""), isPlist(plist));
                // isPlist keeps nothing of what it parsed, so the file is loaded again to look
                // inside; one that failed has already been reported.
                if (isPlist(plist)) {
                    pugi::xml_document px;
                    px.load_file(plist.c_str());
                    // In a plist dict, keys and values are siblings in turn. Stepping by "key"
                    // passes over the values, and the plain next_sibling() below takes the value
                    // that belongs to the key.
                    for (auto key = px.child("plist").child("dict").child("key"); key; key = key.next_sibling("key")) {
                        if (std::string(key.text().get()) == "picture") {
                            std::string pic = key.next_sibling().text().get();
                            // An empty picture entry is allowed; any other name must resolve to a
                            // PNG.
                            need(file, "particle picture", pic, pic.empty() || isPng(tree_->resolve(pic)));
                        }
                    }
                }
            }
        });
        const json tl = doc->value("timeline", json::object());
        int duration = tl.value("duration", 0);
        const json anims = tl.value("animations", json::object());
        for (const auto& [anim, range] : anims.items()) {
            // Requires 0 <= start <= end <= duration. With a duration of 60, [10, 60] passes while
            // [30, 20] and [40, 61] fail; with no duration given, only [0, 0] can pass.
            need(file, "animation range", anim, range[0] >= 0 && range[0] <= range[1] && range[1] <= duration);
        }
        for (const auto& track : tl.value("tracks", json::array())) {
            std::string path = track.value("node", "");
            // A track that names no node gets "", which find takes as the root itself.
            need(file, "track node", path, tree_->find((*doc)["root"], path) != nullptr);
            // The values of a picture track are file names, so every key can bring in an image
            // that no node's own "picture" mentions.
            if (track.value("property", "") == "picture") {
                for (const auto& k : track["keys"]) {
                    std::string pic = k["value"].get<std::string>();
                    need(file, "track picture", pic, isPng(tree_->resolve(pic)));
                }
            }
        }
    }
    EXPECT_TRUE(bad.empty()) << "unresolved references:" << joined(bad);
}

// The list is what the asset build makes, so a file in the tree that no source makes
// (an output renamed, a picture put there by hand) fails here, as does one not committed.
TEST(ShippedList, IsTheAssetTree) {
    const ShippedList listed = ShippedList::read(WEDDING_SHIPPED_LIST);
    ASSERT_FALSE(listed.paths.empty()) << "no list of shipped files at " << WEDDING_SHIPPED_LIST;
    const ShippedList tree = ShippedList::ofTree(WEDDING_SOURCE_ASSETS);
    std::vector<std::string> unmade, absent;
    // set_difference needs both ranges sorted, as ShippedList keeps its paths. With a, b in the
    // tree and b, c in the list, a ends up in unmade and c in absent.
    std::set_difference(tree.paths.begin(), tree.paths.end(), listed.paths.begin(), listed.paths.end(),
                        std::back_inserter(unmade));
    std::set_difference(listed.paths.begin(), listed.paths.end(), tree.paths.begin(), tree.paths.end(),
                        std::back_inserter(absent));
    EXPECT_TRUE(unmade.empty()) << "in assets/, made by no source in tools/assets (tools/assets/build removes them):"
                                << joined(unmade);
    EXPECT_TRUE(absent.empty()) << "made by tools/assets/build but not in assets/:" << joined(absent);
}

// Stands outside the Contract fixture and reads both files itself. With no shared contract to
// compare against, it prints a note and passes.
TEST(ContractCopy, IsTheSharedContractWhenThatIsBesideTheClone) {
    const std::string shared = readFile(WEDDING_SHARED_CONTRACT);
    if (shared.empty()) {
        std::printf("no %s beside the clone: the committed copy alone is checked\n", WEDDING_SHARED_CONTRACT);
        return;
    }
    // With exceptions off, text that doesn't parse becomes a discarded value, which fails the
    // comparison below instead of throwing. Parsed values are compared, so spacing and the order
    // of object keys make no difference.
    const json copy = json::parse(readFile(WEDDING_CONTRACT), nullptr, false);
    EXPECT_EQ(copy, json::parse(shared, nullptr, false))
        << WEDDING_CONTRACT << " is not " << WEDDING_SHARED_CONTRACT << ": run tools/assets/sync-contract";
}

// The table pins the matcher that PendingPatternsStillCoverMissingFiles calls. '*' may also stand
// for nothing, as in "makeUp.csb", and the whole name must be used up: the x left over in
// "Level3Birds.csbx" is enough to refuse it.
TEST(PendingGlob, MatchesLikeTheListSays) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"CakeDeco/*", "CakeDeco/Applieditem1/Small/1.png", true},  // '*' crosses folders
        {"shopping*.csb", "shopping_machine.csb", true},
        {"shopping*.csb", "sounds/shopping/atm.mp3", false},  // anchored at the start
        {"sounds/Pencil Sounds.mp3", "sounds/Pencil Sounds.mp3", true},
        {"makeUp*.csb", "makeUp.csb", true},
        {"makeUp*.csb", "makeUp/item_0/1.png", false},
        {"Level3*.csb", "Level3Birds.csbx", false},  // anchored at the end
        {"sounds/?eco/*", "sounds/Deco/1.mp3", true},
    };
    for (const auto& c : cases) EXPECT_EQ(globMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

}  // namespace
}  // namespace assetcheck
