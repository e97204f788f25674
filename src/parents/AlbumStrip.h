#pragma once
// The corner's strip of the album's photos, newest first, five to a page
// (arrows page on), each with a share button: in the browser a download of
// that photo; on the desktop the album's folder opened in the file manager,
// or, where none can be started (no xdg-open, a run with no one at the
// screen), the photo's path shown under the strip.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

class Music;

class AlbumStrip : public engine::Node {
public:
    // Its clicks through the corner's `music`, which outlives it.
    static engine::RefPtr<AlbumStrip> create(Music& music);
    static constexpr int kPerPage = 5;

    bool initWith(Music& music);
    // A touch in the corner's coordinates; true when it was the strip's.
    bool touch(engine::Vec2 point);

    int page() const { return page_; }
    int pages() const;
    // What the last share did, for tests: "download", "opening" (the file manager asked), "folder" or
    // "path", and the file or folder.
    const std::string& lastShare() const { return lastShare_; }
    const std::string& lastShared() const { return lastShared_; }

private:
    void showPage(int page);
    void share(const std::string& photo);
    // What the desktop's share came to: the folder opened, or the photo's path shown.
    void shared(const std::string& photo, bool folderShown);
    void say(engine::RefPtr<engine::Node> message);

    Music* music_ = nullptr;
    std::vector<std::string> photos_;
    int page_ = 0;
    engine::Node* shown_ = nullptr;   // this page's photos and buttons
    engine::Node* message_ = nullptr;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
    std::vector<engine::Node*> shares_;
    std::string lastShare_, lastShared_;
};
