#pragma once
// The popup that shows the photo just taken ("snapShot.csb"): a frame with the
// picture, a save and a cross button. At rest it lies out of reach, so its
// buttons can be tested on every touch whether or not it is showing. Once in,
// its frame takes the touches on it. It is modal, so it is drawn over
// everything of the level, its save and cross among its own nodes.

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Sprite;
class Timeline;
}  // namespace engine

class SnapshotPopup {
public:
    // Loads the popup onto `layer` at z-order 3, all of it drawn at a global
    // z-order over the level's, and runs its timeline (paused at frame 0, or left unplayed).
    void build(engine::Node* layer, bool pausedAtStart);
    ~SnapshotPopup();
    bool isBuilt() const { return root_ != nullptr; }

    // Whether a world point lies on save / cross (tested in their parent's coordinates).
    bool saveHit(engine::Vec2 worldPoint) const;
    bool crossHit(engine::Vec2 worldPoint) const;
    // Brings the popup in / takes it out.
    void snapIn();
    void snapOut();
    // Shows a picture file of the writable directory on "pic" (read afresh).
    void showPicture(const std::string& fullPath);

    engine::Node* root() const { return root_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Node* save() const { return save_; }
    engine::Node* cross() const { return cross_; }
    engine::Timeline* timeline() const { return timeline_; }

private:
    bool hit(const engine::Node* button, engine::Vec2 worldPoint) const;

    engine::Node* root_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* save_ = nullptr;
    engine::Node* cross_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
};
