/*
 * Loads the snapshot popup from its layout, keeps raw pointers to the nodes it works on, and plays
 * both of its moves on one timeline. build() has to come first: until then the pointers are null,
 * the hit tests answer false and the snaps do nothing. The pointers are good only while the
 * layer's tree holds the nodes.
 */
#include "frame/SnapshotPopup.h"

#include "common/SceneSetup.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr const char* kFile = "snapShot.csb";
constexpr int kPopupZ = 3;
// Over everything of the level, whatever z-order a level gives its own things
// on the layer (its bursts, its trail, its hints); under the quit dialog and
// the level-complete popup (10).
constexpr float kPopupGlobalZ = 5;
}  // namespace

void SnapshotPopup::build(Node* layer, bool pausedAtStart) {
    auto root = LayoutLoader::load(kFile);
    root_ = root.get();
    layer->addChild(root, kPopupZ);
    drawTreeAt(root_, kPopupGlobalZ);
    timeline_ = pausedAtStart ? restingTimeline(kFile, root_) : runTimeline(kFile, root_);
    frame_ = root_->find("frame");
    picture_ = root_->find<Sprite>("frame/pic");
    save_ = root_->find("frame/save");
    cross_ = root_->find("frame/cross");
    // Registered with root_, by which the destructor takes the cover off again.
    addTouchCover(frame_, root_);
}

SnapshotPopup::~SnapshotPopup() {
    if (root_) removeTouchCovers(root_);
}

bool SnapshotPopup::hit(const Node* button, Vec2 worldPoint) const {
    if (!button || !frame_) return false;
    // Both buttons are children of the frame, so their boxes live in its space, wherever the
    // timeline has moved it.
    return touchHits(button, frame_->convertToNodeSpace(worldPoint));
}

bool SnapshotPopup::saveHit(Vec2 worldPoint) const { return hit(save_, worldPoint); }
bool SnapshotPopup::crossHit(Vec2 worldPoint) const { return hit(cross_, worldPoint); }

void SnapshotPopup::snapIn() {
    if (timeline_) timeline_->play("snap", false);
}

void SnapshotPopup::snapOut() {
    if (timeline_) timeline_->play("snapOut", false);
}

void SnapshotPopup::showPicture(const std::string& fullPath) {
    if (!picture_) return;
    // If no texture comes back, the sprite keeps the picture it had.
    if (auto texture = Director::instance().textureCache().getForPath(fullPath)) picture_->setTexture(texture);
}
