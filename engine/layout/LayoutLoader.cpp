/*
 * Builds a tree of nodes from a parsed layout document. For each entry, Builder makes a node by
 * its type, applies its properties, then builds its children and attaches them. A nested layout
 * gets its own Builder, one depth further, and its children move to the node that names it.
 * Wrongly typed properties are logged and skipped, and a layout that can't be loaded gives an
 * empty node with the file's name.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/layout/LayoutDocuments.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using nlohmann::json;

// Nested layouts deeper than this are a cycle.
constexpr int kMaxDepth = 16;

// True if the first n elements are numbers, which lets callers index them unchecked. Extra
// elements pass: [1, 2, 3] is accepted for n = 2.
bool numbers(const json& j, std::size_t n) {
    if (!j.is_array() || j.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!j[i].is_number()) return false;
    return true;
}

// Works for a single file, whose name goes into the log lines. The name is held by reference, so
// the string must outlive the builder.
class Builder {
public:
    explicit Builder(const std::string& file) : file_(file) {}

    RefPtr<Node> buildRoot(const json& doc, int depth) {
        // A document without "root" still gives a plain node. The object is static so that `root`
        // can refer to it.
        static const json kEmpty = json::object();
        const json& root = doc.contains("root") ? doc["root"] : kEmpty;
        RefPtr<Node> n = make(root, depth);
        Size size;
        // The document's size is set first, so a "size" inside the root entry overrides it in
        // apply.
        if (readSize(doc, size)) n->setContentSize(size);
        apply(root, *n);
        if (n->name().empty()) n->setName(file_);
        addChildren(root, *n, depth);
        return n;
    }

private:
    void bad(const char* key, const Node& n) {
        log("layout file %s: node \"%s\": \"%s\" has the wrong type; ignored", file_.c_str(), n.name().c_str(), key);
    }

    bool readSize(const json& j, Size& out) {
        auto it = j.find("size");
        if (it == j.end() || !numbers(*it, 2)) return false;
        out = Size((*it)[0].get<float>(), (*it)[1].get<float>());
        return true;
    }

    // An absent key and a value that is not a string both give an empty string.
    std::string text(const json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    // Creates the node and reads what only its type needs; the common properties follow in apply.
    // A missing type means a plain node, and an unknown one is logged but also gives a plain node,
    // so its children are still built.
    RefPtr<Node> make(const json& j, int depth) {
        const std::string type = j.contains("type") && j["type"].is_string() ? j["type"].get<std::string>() : "node";
        if (type == "sprite") {
            const std::string pic = text(j, "picture");
            return pic.empty() ? RefPtr<Node>(Sprite::create()) : RefPtr<Node>(Sprite::create(pic));
        }
        if (type == "particle") {
            RefPtr<ParticleSystem> p = ParticleSystem::create(text(j, "file"));
            if (auto it = j.find("autoStart"); it != j.end() && it->is_boolean()) p->setAutoStart(it->get<bool>());
            return p;
        }
        if (type == "progress") {
            RefPtr<ProgressBar> bar = ProgressBar::create(text(j, "picture"));
            // Set before apply runs, so an "anchor" in the file still wins.
            bar->setAnchorPoint({0, 0});
            return bar;
        }
        RefPtr<Node> n = Node::create();
        if (type == "layout") instantiate(text(j, "file"), *n, depth);
        else if (type != "node") log("layout file %s: unknown node type \"%s\"", file_.c_str(), type.c_str());
        return n;
    }

    // A nested layout: its root's children become this node's children.
    void instantiate(const std::string& nested, Node& n, int depth) {
        // Only nested files add depth, not ordinary children. A file that includes itself is built
        // at depths 0 to 16, and then the next level is refused.
        if (depth >= kMaxDepth) {
            log("layout file %s: layouts nested too deep at %s", file_.c_str(), nested.c_str());
            return;
        }
        auto doc = layout::document(nested);
        if (!doc) return;
        RefPtr<Node> inner = Builder(nested).buildRoot(*doc, depth + 1);
        // The outer entry's properties are applied after this, so its own "size" replaces the
        // nested one. Other properties of the inner root, such as its position, are lost with it.
        n.setContentSize(inner->contentSize());
        // The copied references keep the children alive between leaving the old parent and joining
        // the new one.
        std::vector<RefPtr<Node>> kids = inner->children();
        inner->removeAllChildren();
        for (auto& k : kids) n.addChild(k, k->localZOrder());
    }

    // Keys not listed here are passed over silently, among them "type" and "children", which are
    // read elsewhere. The JSON library walks an object's keys in sorted order, so a bad "anchor"
    // is logged before "name" has been applied.
    void apply(const json& j, Node& n) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            if (key == "name") {
                if (v.is_string()) n.setName(v.get<std::string>()); else bad("name", n);
            } else if (key == "position") {
                if (numbers(v, 2)) n.setPosition(v[0].get<float>(), v[1].get<float>()); else bad("position", n);
            } else if (key == "anchor") {
                if (numbers(v, 2)) n.setAnchorPoint({v[0].get<float>(), v[1].get<float>()}); else bad("anchor", n);
            } else if (key == "size") {
                if (numbers(v, 2)) n.setContentSize({v[0].get<float>(), v[1].get<float>()}); else bad("size", n);
            } else if (key == "scale") {
                // A single number scales both axes; a pair sets x and y apart.
                if (v.is_number()) n.setScale(v.get<float>());
                else if (numbers(v, 2)) n.setScale(v[0].get<float>(), v[1].get<float>());
                else bad("scale", n);
            } else if (key == "rotation") {
                if (v.is_number()) n.setRotation(v.get<float>()); else bad("rotation", n);
            } else if (key == "opacity") {
                // Clamped before the cast, because converting an out-of-range double to uint8_t is
                // undefined: 300 becomes 255 and -5 becomes 0.
                if (v.is_number()) n.setOpacity(static_cast<uint8_t>(std::clamp(v.get<double>(), 0.0, 255.0)));
                else bad("opacity", n);
            } else if (key == "color") {
                if (numbers(v, 3)) {
                    auto c = [&](int i) { return static_cast<uint8_t>(std::clamp(v[i].get<double>(), 0.0, 255.0)); };
                    n.setColor({c(0), c(1), c(2)});
                } else bad("color", n);
            } else if (key == "visible") {
                if (v.is_boolean()) n.setVisible(v.get<bool>()); else bad("visible", n);
            } else if (key == "z") {
                // Only whole numbers are taken; 2.0 is parsed as a float and rejected.
                if (v.is_number_integer()) n.setLocalZOrder(v.get<int>()); else bad("z", n);
            } else if (key == "globalZ") {
                if (v.is_number()) n.setGlobalZOrder(v.get<float>()); else bad("globalZ", n);
            } else if (key == "tag") {
                if (v.is_number_integer()) n.setTag(v.get<int>()); else bad("tag", n);
            } else if (key == "flipX" || key == "flipY") {
                // On a node that is not a sprite, a valid flip is ignored without a message.
                auto* s = dynamic_cast<Sprite*>(&n);
                if (!v.is_boolean()) bad(key.c_str(), n);
                else if (s && key == "flipX") s->setFlippedX(v.get<bool>());
                else if (s) s->setFlippedY(v.get<bool>());
            }
        }
    }

    // Each child is complete, with its descendants, before it joins the parent. A bad entry is
    // skipped and the rest still load.
    void addChildren(const json& j, Node& parent, int depth) {
        auto it = j.find("children");
        if (it == j.end()) return;
        if (!it->is_array()) { bad("children", parent); return; }
        for (const json& c : *it) {
            if (!c.is_object()) { bad("children", parent); continue; }
            RefPtr<Node> child = make(c, depth);
            apply(c, *child);
            addChildren(c, *child, depth);
            // The z was set by apply, so it is handed on here to keep addChild from using another.
            parent.addChild(child, child->localZOrder());
        }
    }

    const std::string& file_;
};

}  // namespace

RefPtr<Node> LayoutLoader::load(const std::string& file) {
    auto doc = layout::document(file);
    if (!doc) {
        RefPtr<Node> empty = Node::create();
        empty->setName(file);
        return empty;
    }
    return Builder(file).buildRoot(*doc, 0);
}

void LayoutLoader::clearCache() { layout::clearDocuments(); }

}  // namespace engine
