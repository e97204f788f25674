#pragma once
// A layout file's node tree put into the state a timeline leaves it in, and
// the bounding boxes the game's tap checks would see. Values between keys are
// interpolated linearly; the checks look at key frames and held ends, where
// eases make no difference.

#include <string>
#include <vector>

#include "assets/AssetTree.h"

namespace assetcheck {

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool meetsScreen() const { return x1 > 0 && x0 < 960 && y1 > 0 && y0 < 640; }
    bool insideScreen() const { return x0 >= 0 && x1 <= 960 && y0 >= 0 && y1 <= 640 && x1 > x0 && y1 > y0; }
};

// The asset tree the project ships (assets/), read once.
const AssetTree& sourceAssets();

// Two track values alike: numbers (and lists of numbers) within `tolerance`.
bool sameValue(const json& a, const json& b, double tolerance = 1e-6);
// Boxes that touch or overlap; a point inside a box, edges included.
inline bool meets(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
inline bool holds(const Box& b, double x, double y) { return b.x0 <= x && x <= b.x1 && b.y0 <= y && y <= b.y1; }
// A box as text, for a failure message.
std::string str(const Box& b);

class LayoutPose {
public:
    // The file's own state; its root is taken as the world (as the game places these files).
    LayoutPose(const AssetTree& tree, const std::string& file);
    bool loaded() const { return loaded_; }

    // As gotoFrameAndPause: every track at the frame.
    void gotoFrame(double frame);
    // As play(anim) at one of its frames: only the tracks keyed inside the animation.
    void playAt(const std::string& anim, double frame);
    // As play(anim) run to its last frame.
    void playToEnd(const std::string& anim);
    // A node to read or set (as game code does); null when the path is missing.
    json* node(const std::string& path);
    // The node's content rectangle in world coordinates, or in its parent's.
    Box worldBox(const std::string& path) const;
    Box parentBox(const std::string& path) const;
    // (node path, property) of each track keyed inside an animation.
    std::vector<std::pair<std::string, std::string>> tracksOf(const std::string& anim) const;
    // A track's value at a frame.
    json trackValue(const std::string& path, const std::string& property, double frame) const;
    const json& timeline() const { return timeline_; }

private:
    json expand(const json& node) const;
    std::vector<const json*> chain(const std::string& path) const;
    Box box(const std::string& path, bool world) const;

    const AssetTree& tree_;
    json root_;
    json timeline_;
    bool loaded_ = false;
};

// The node's own visible flag (true when it has none).
bool shown(LayoutPose& pose, const std::string& path);

}  // namespace assetcheck
