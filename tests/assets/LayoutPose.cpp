/*
 * Copies a layout with everything nested in it into one json tree, writes timeline values into
 * that copy and measures nodes from it. The constructor builds the copy through expand; gotoFrame
 * and playAt then overwrite node properties that node and box read, so a pose is the sum of the
 * calls made on it so far. Tracks come from the outer file's timeline only. The asset tree is held
 * by reference and must outlive the pose, because box still resolves pictures through it.
 */
#include "assets/LayoutPose.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace assetcheck {

const AssetTree& sourceAssets() {
    static AssetTree tree(WEDDING_SOURCE_ASSETS);
    return tree;
}

// Lists are compared element by element, and lists of different length differ. The bound is
// strict, so a tolerance of 0 would make even equal numbers differ. Other kinds must match
// exactly.
bool sameValue(const json& a, const json& b, double tolerance) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < tolerance;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i], tolerance)) return false;
        return true;
    }
    return a == b;
}

std::string str(const Box& b) {
    return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + " .. " + std::to_string(b.x1) + ", " +
           std::to_string(b.y1) + "]";
}

// The path must exist, as the node pointer is used without a check.
bool shown(LayoutPose& pose, const std::string& path) { return pose.node(path)->value("visible", true); }

namespace {

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // The inner transform is applied first. With an outer scale of 2 and offset 10, an inner
    // offset of 5 ends up at 2 * 5 + 10 = 20.
    Affine then(const Affine& inner) const {  // this * inner
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

// One number serves both axes, so a scale of 0.5 gives {0.5, 0.5}; an absent value arrives as null
// and gives the fallback twice.
std::pair<double, double> pair(const json& v, double fallback) {
    if (v.is_number()) return {v.get<double>(), v.get<double>()};
    if (v.is_array() && v.size() == 2) return {v[0].get<double>(), v[1].get<double>()};
    return {fallback, fallback};
}

json interpolate(const json& a, const json& b, double t) {
    if (a.is_number() && b.is_number()) return a.get<double>() + (b.get<double>() - a.get<double>()) * t;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        json out = json::array();
        for (size_t i = 0; i < a.size(); ++i) out.push_back(interpolate(a[i], b[i], t));
        return out;
    }
    return a;  // visible, picture, z: held
}

// Needs at least one key, in ascending frame order; frames outside the keys take the nearest end's
// value. With keys 10:0 and 20:100, frame 15 gives 50, or 0 if the first key's ease is "step". The
// half-open test gives a key's own frame its own value and rules out a zero divisor.
json valueAt(const json& keys, double frame) {
    if (frame <= keys.front()["frame"].get<double>()) return keys.front()["value"];
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        double f0 = keys[i]["frame"], f1 = keys[i + 1]["frame"];
        if (frame >= f0 && frame < f1) {
            if (keys[i].value("ease", "linear") == "step") return keys[i]["value"];
            return interpolate(keys[i]["value"], keys[i + 1]["value"], (frame - f0) / (f1 - f0));
        }
    }
    return keys.back()["value"];
}

bool keyedIn(const json& track, double start, double end) {
    for (const auto& k : track["keys"]) {
        double f = k["frame"];
        if (f >= start && f <= end) return true;
    }
    return false;
}

}  // namespace

LayoutPose::LayoutPose(const AssetTree& tree, const std::string& file) : tree_(tree) {
    const json* doc = tree.layout(file);
    if (!doc) return;
    root_ = expand((*doc)["root"]);
    // The root's own size wins, then the file's, then 960 by 640.
    if (!root_.contains("size")) root_["size"] = doc->value("size", json::array({960, 640}));
    timeline_ = doc->value("timeline", json::object());
    loaded_ = true;
}

json LayoutPose::expand(const json& node) const {
    json out = node;
    json kids = json::array();
    for (const json* c : tree_.children(node)) kids.push_back(expand(*c));
    // The merged list replaces the node's own children, so later path walks cross nested files
    // without asking the asset tree.
    out["children"] = kids;
    if (node.value("type", "") == "layout" && !node.contains("size")) {
        if (const json* nested = tree_.layout(node.value("file", ""))) out["size"] = nested->value("size", json());
    }
    return out;
}

json* LayoutPose::node(const std::string& path) {
    json* at = &root_;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        json* next = nullptr;
        for (auto& c : (*at)["children"])
            if (c.value("name", "") == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Returns the nodes from the root down to the target, or an empty list if any step is missing.
std::vector<const json*> LayoutPose::chain(const std::string& path) const {
    std::vector<const json*> out{&root_};
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        const json* next = nullptr;
        for (const auto& c : out.back()->at("children"))
            if (c.value("name", "") == part) {
                next = &c;
                break;
            }
        if (!next) return {};
        out.push_back(next);
    }
    return out;
}

void LayoutPose::gotoFrame(double frame) {
    for (const auto& track : timeline_.value("tracks", json::array())) {
        if (json* n = node(track["node"])) (*n)[track["property"].get<std::string>()] = valueAt(track["keys"], frame);
    }
}

void LayoutPose::playAt(const std::string& anim, double frame) {
    const json range = timeline_["animations"][anim];
    for (const auto& track : timeline_.value("tracks", json::array())) {
        // Tracks without a key in the range keep whatever earlier calls left on the node. Those
        // that have one are still sampled over all their keys, including keys outside the range.
        if (!keyedIn(track, range[0], range[1])) continue;
        if (json* n = node(track["node"])) (*n)[track["property"].get<std::string>()] = valueAt(track["keys"], frame);
    }
}

void LayoutPose::playToEnd(const std::string& anim) { playAt(anim, timeline_["animations"][anim][1].get<double>()); }

std::vector<std::pair<std::string, std::string>> LayoutPose::tracksOf(const std::string& anim) const {
    std::vector<std::pair<std::string, std::string>> out;
    const json range = timeline_["animations"][anim];
    for (const auto& track : timeline_.value("tracks", json::array()))
        if (keyedIn(track, range[0], range[1])) out.emplace_back(track["node"], track["property"]);
    return out;
}

// A null json means that no track drives this property.
json LayoutPose::trackValue(const std::string& path, const std::string& property, double frame) const {
    for (const auto& track : timeline_.value("tracks", json::array()))
        if (track["node"] == path && track["property"] == property) return valueAt(track["keys"], frame);
    return json();
}

Box LayoutPose::box(const std::string& path, bool world) const {
    auto nodes = chain(path);
    if (nodes.empty()) return {};
    Affine m;
    double w = 0, h = 0;
    // World boxes start below the root, whose own transform is left out; parent boxes use the last
    // node alone.
    for (size_t i = world ? 1 : nodes.size() - 1; i < nodes.size(); ++i) {
        const json& n = *nodes[i];
        std::string type = n.value("type", "node");
        // Resetting here keeps a parent's size from carrying over to a node that has none.
        w = h = 0;
        if (n.contains("size")) {
            std::tie(w, h) = pair(n["size"], 0);
        } else if (type == "sprite" || type == "progress") {
            if (auto px = pngSize(tree_.resolve(n.value("picture", "")))) std::tie(w, h) = *px;
        }
        bool centred = type == "sprite" || type == "particle";
        auto [ax, ay] = pair(n.value("anchor", json()), centred ? 0.5 : 0.0);
        auto [sx, sy] = pair(n.value("scale", json(1.0)), 1.0);
        auto [px, py] = pair(n.value("position", json()), 0.0);
        double rad = -n.value("rotation", 0.0) * M_PI / 180.0;  // clockwise on screen
        double cs = std::cos(rad), sn = std::sin(rad);
        Affine local{cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
        // Shifts the content so that its anchor lands on the position. A sprite 100 wide at x 300
        // with scale 2 and anchor 0.5 gets 300 + 2 * -50 = 200, so it spans 200 to 400.
        local.tx = px + local.a * (-ax * w) + local.c * (-ay * h);
        local.ty = py + local.b * (-ax * w) + local.d * (-ay * h);
        m = m.then(local);
    }
    Box b{1e18, 1e18, -1e18, -1e18};
    // All four corners are needed because rotation or a negative scale can make any of them the
    // extreme one.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
        double ox, oy;
        m.apply(x, y, ox, oy);
        b.x0 = std::min(b.x0, ox), b.y0 = std::min(b.y0, oy), b.x1 = std::max(b.x1, ox), b.y1 = std::max(b.y1, oy);
    }
    return b;
}

Box LayoutPose::worldBox(const std::string& path) const { return box(path, true); }
Box LayoutPose::parentBox(const std::string& path) const { return box(path, false); }

}  // namespace assetcheck
