/*
 * Lays out one page of the album as a row of framed photos between two arrows and answers touches
 * handed to it by its owner, registering no listener of its own. The paths are read once at init,
 * so paging and sharing index the same unchanging list. Turning a page drops one container node
 * and builds another, with shares_ refilled to match. A share either offers a download or asks for
 * the folder to be shown; that answer comes back through a callback and ends in a message that
 * removes itself.
 */
#include "parents/AlbumStrip.h"

#include <algorithm>

#include "engine/actions/Dsl.h"
#include "common/Music.h"
#include "engine/scene/Scene.h"
#include "engine/base/Browser.h"
#include "engine/base/Log.h"
#include "engine/files/ShowFolder.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "parents/Album.h"
#include "parents/TextLine.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr float kPhotoY = 92, kStep = 168;
constexpr float kPhotoWidth = 144;
constexpr Vec2 kShareOffset(62, -38);
constexpr Vec2 kMessageAt(480, 92);
constexpr double kMessageSec = 4;

#ifdef __EMSCRIPTEN__
constexpr bool kDownloads = true;
#else
constexpr bool kDownloads = false;
#endif

// Slot 2 is the middle one at x 480; slot 0 falls at 480 - 336 = 144 and slot 4 at 816. A step of
// 168 leaves 24 between photos 144 wide.
float photoX(int slot) { return 480 + kStep * static_cast<float>(slot - 2); }

RefPtr<Sprite> sprite(const std::string& file, Vec2 at) {
    auto s = Sprite::create(file);
    s->setPosition(at);
    return s;
}
}  // namespace

RefPtr<AlbumStrip> AlbumStrip::create(Music& music) {
    auto strip = makeRef<AlbumStrip>();
    return strip->initWith(music) ? strip : RefPtr<AlbumStrip>();
}

bool AlbumStrip::initWith(Music& music) {
    if (!Node::init()) return false;
    music_ = &music;
    setName("album");
    photos_ = album::photos();
    auto left = sprite("parents/pageLeft.png", {46, kPhotoY});
    left->setName("albumLeft");
    left_ = left.get();
    addChild(left);
    auto right = sprite("parents/pageRight.png", {914, kPhotoY});
    right->setName("albumRight");
    right_ = right.get();
    addChild(right);
    showPage(0);
    return true;
}

int AlbumStrip::pages() const {
    // Rounds up: 11 photos give (11 + 4) / 5 = 3 pages. An empty album gives 0, raised to 1 so
    // that the clamp in showPage() keeps a valid range.
    return std::max(1, static_cast<int>((photos_.size() + kPerPage - 1) / kPerPage));
}

void AlbumStrip::showPage(int page) {
    // Callers may pass a page one past either end, as touch() does; it is pulled back into range
    // here.
    page_ = std::clamp(page, 0, pages() - 1);
    if (shown_) shown_->removeFromParent();
    auto shown = Node::create();
    shown_ = shown.get();
    addChild(shown);
    // These raw pointers belong to the container just removed, so they go before a touch can be
    // tested against them. An empty album leaves the list empty, and no share can start.
    shares_.clear();
    left_->setVisible(page_ > 0);
    right_->setVisible(page_ + 1 < pages());
    if (photos_.empty()) {
        shown_->addChild(sprite("parents/albumEmpty.png", {480, kPhotoY}));
        return;
    }
    for (int slot = 0; slot < kPerPage; ++slot) {
        // Page 2, slot 3 is photo 2 * 5 + 3 = 13; a last page that is not full stops at the end of
        // the list.
        const std::size_t i = static_cast<std::size_t>(page_ * kPerPage + slot);
        if (i >= photos_.size()) break;
        const Vec2 at(photoX(slot), kPhotoY);
        shown_->addChild(sprite("parents/photoFrame.png", at));
        auto photo = sprite(photos_[i], at);
        photo->setName("photo" + std::to_string(slot));
        // Fitted by width alone, the height following: a picture 576 wide is scaled by 0.25. The
        // test avoids dividing by a width of zero.
        if (photo->contentSize().width > 0) photo->setScale(kPhotoWidth / photo->contentSize().width);
        shown_->addChild(photo);
        auto share = sprite(kDownloads ? "parents/shareDownload.png" : "parents/shareFolder.png", at + kShareOffset);
        share->setName("share" + std::to_string(slot));
        shares_.push_back(share.get());
        shown_->addChild(share);
    }
}

bool AlbumStrip::touch(Vec2 point) {
    if (touchHits(left_, point)) {
        showPage(page_ - 1);
        return true;
    }
    if (touchHits(right_, point)) {
        showPage(page_ + 1);
        return true;
    }
    for (std::size_t slot = 0; slot < shares_.size(); ++slot)
        if (touchHits(shares_[slot], point)) {
            // Buttons are pushed in slot order without gaps, so a button's index plus the page's
            // first photo is the photo's index: page 1, button 2 is photo 7.
            share(photos_[static_cast<std::size_t>(page_ * kPerPage) + slot]);
            return true;
        }
    return false;
}

void AlbumStrip::share(const std::string& photo) {
    music_->playEffect("sounds/selection.mp3");
    lastShared_ = photo;
    if (kDownloads) {
        lastShare_ = "download";
        browser::offerDownload(photo);
        return;
    }
    // Set before the request, so that an answer given during the call is not overwritten by it.
    lastShare_ = "opening";
    engine::WeakPtr<AlbumStrip> self(this);
    // The answer may come after the strip is gone, hence the weak pointer. The path is captured by
    // value because the reference points into photos_, which goes with the strip.
    showFolder(album::folder(), [self, photo](bool shown) {
        if (AlbumStrip* strip = self.get()) strip->shared(photo, shown);
    });
}

void AlbumStrip::shared(const std::string& photo, bool folderShown) {
    const std::string folder = album::folder();
    if (folderShown) {
        lastShare_ = "folder";
        lastShared_ = folder;
        log("album: opened %s", folder.c_str());
        say(sprite("parents/folderOpened.png", {0, 0}));
        return;
    }
    // Nothing could show the folder: the grown-up reads where the photo is.
    lastShare_ = "path";
    lastShared_ = photo;
    log("album: %s", photo.c_str());
    auto message = Node::create();
    message->addChild(sprite("parents/pathBoard.png", {0, 0}));
    message->addChild(parents::textLine(photo, 900));
    say(message);
}

void AlbumStrip::say(RefPtr<Node> message) {
    if (message_) message_->removeFromParent();
    message->setPosition(kMessageAt);
    message_ = message.get();
    addChild(message, 2);
    // message_ is cleared before the node removes itself; otherwise the next say() would use a
    // pointer to a node that may be gone.
    message->runAction(seq(wait(kMessageSec), call([this] {
                               message_ = nullptr;
                           }),
                           removeSelf()));
}
