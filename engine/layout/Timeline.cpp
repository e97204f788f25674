#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Missing.h"
#include "engine/base/Trace.h"
#include "engine/layout/TimelineData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// The nodes the tracks animate, resolved once when the timeline is run on a node.
struct Timeline::Binding {
    std::vector<WeakPtr<Node>> nodes;  // per track; null if missing or gone
    std::vector<int> cursor;           // per track: key at or before the last frame applied
    std::vector<int> shown;            // per track: key a stepping track last applied (-2: none)
};

RefPtr<Timeline> Timeline::load(const std::string& file) {
    return makeRef<Timeline>(file, timelineData(file));
}

Timeline::Timeline(std::string file, std::shared_ptr<const TimelineData> data)
    : Action(kForever), file_(std::move(file)), data_(std::move(data)) {}

Timeline::~Timeline() = default;

double Timeline::fps() const { return data_ ? data_->fps : 60; }

bool Timeline::hasAnimation(const std::string& name) const { return data_ && data_->findAnimation(name) >= 0; }

double Timeline::durationSec(const std::string& name) const {
    if (!data_) return 0;
    const int i = data_->findAnimation(name);
    if (i < 0) return 0;
    const auto& a = data_->animations[i];
    return (a.endFrame - a.startFrame) / data_->fps;
}

void Timeline::onStart() {
    bind_.reset();
    if (!data_ || !target_) return;
    auto b = std::make_unique<Binding>();
    const std::size_t n = data_->tracks.size();
    b->nodes.reserve(n);
    for (const auto& track : data_->tracks) {
        Node* node = target_->findOrNull(track.nodePath);
        if (!node) reportMissing("node", file_ + ":" + track.nodePath);
        if (node && track.property == TrackProperty::Picture && !dynamic_cast<Sprite*>(node)) node = nullptr;
        b->nodes.emplace_back(node);
    }
    b->cursor.assign(n, 0);
    b->shown.assign(n, -2);
    bind_ = std::move(b);
}

void Timeline::onStop() {
    // Its node left the stage (or died): from now on the timeline is inert.
    bind_.reset();
    playing_ = false;
    target_ = nullptr;
}

void Timeline::play(const std::string& name, bool loop) {
    if (!data_ || !bind_) return;
    const int i = data_->findAnimation(name);
    if (i < 0) {
        reportMissing("animation", file_ + ":" + name);
        return;
    }
    anim_ = i;
    current_ = name;
    loop_ = loop;
    playing_ = true;
    frame_ = data_->animations[i].startFrame;
    trace::emit("anim", {{"file", file_}, {"node", target_->name()}, {"name", name},
                         {"loop", loop}});
    applyAt(frame_, false, true);
}

void Timeline::gotoFrameAndPause(double frame) {
    if (!data_ || !bind_) return;
    playing_ = false;
    frame_ = frame;
    // Whole frames (as the game names them) are traced as integers.
    // (Only where an integer holds them: a file may give frames beyond any.)
    const bool whole = frame == std::floor(frame) && std::fabs(frame) < 9.0e15;
    const trace::Field at =
        whole ? trace::Field("frame", static_cast<long long>(frame)) : trace::Field("frame", frame);
    trace::emit("frame", {{"file", file_}, {"node", target_->name()}, at});
    applyAt(frame_, true, true);
}

void Timeline::pause() { playing_ = false; }

double Timeline::step(double dtSec) {
    if (!playing_ || !bind_ || stopped_) return 0;
    const TimelineAnimation& a = data_->animations[anim_];
    frame_ += dtSec * data_->fps;
    const double length = a.endFrame - a.startFrame;
    if (loop_) {
        if (frame_ > a.endFrame + kTimeEpsilon) {
            // Wrap, keeping the frames past the end.
            frame_ = length > 0 ? a.startFrame + std::fmod(frame_ - a.startFrame, length) : a.startFrame;
            applyAt(frame_, false, false);
            if (lastFrame_) {
                auto fn = lastFrame_;
                fn();
            }
            return 0;
        }
    } else if (frame_ >= a.endFrame - kTimeEpsilon) {
        frame_ = a.endFrame;
        playing_ = false;
        applyAt(frame_, false, false);
        if (lastFrame_) {
            auto fn = lastFrame_;  // it may start another animation or drop the timeline
            fn();
        }
        return 0;
    }
    applyAt(frame_, false, false);
    return 0;
}

void Timeline::applyAt(double frame, bool allTracks, bool force) {
    if (!bind_ || !data_) return;
    Binding& b = *bind_;
    const std::vector<int>* subset = allTracks || anim_ < 0 ? nullptr : &data_->animations[anim_].tracks;
    const std::size_t count = subset ? subset->size() : data_->tracks.size();
    for (std::size_t s = 0; s < count; ++s) {
        const int ti = subset ? (*subset)[s] : static_cast<int>(s);
        Node* node = b.nodes[ti].get();
        if (!node) continue;
        const TimelineTrack& track = data_->tracks[ti];
        const auto& keys = track.keys;
        const int last = static_cast<int>(keys.size()) - 1;
        // Key at or before `frame`, walking from where the last frame left it.
        int k = std::clamp(b.cursor[ti], 0, last);
        while (k < last && keys[k + 1].frame <= frame) ++k;
        while (k > 0 && keys[k].frame > frame) --k;
        b.cursor[ti] = k;
        const TimelineKey& k0 = keys[k];
        if (track.steps) {
            // Before the first key the track holds the first value.
            if (!force && b.shown[ti] == k) continue;
            b.shown[ti] = k;
            switch (track.property) {
                case TrackProperty::Visible: node->setVisible(k0.v[0] != 0); break;
                case TrackProperty::Picture: static_cast<Sprite*>(node)->setTexture(k0.picture); break;
                case TrackProperty::Z: {
                    // Held to a range an int takes (a file may give any number).
                    const int z = static_cast<int>(std::clamp(k0.v[0], -1.0e9f, 1.0e9f));
                    if (node->localZOrder() != z) node->setLocalZOrder(z);
                    break;
                }
                default: break;
            }
            continue;
        }
        float v[3] = {k0.v[0], k0.v[1], k0.v[2]};
        if (k < last && frame > k0.frame) {
            const TimelineKey& k1 = keys[k + 1];
            const double span = k1.frame - k0.frame;
            const double f = span > 0 ? applyEase(k0.ease, std::min(1.0, (frame - k0.frame) / span)) : 1.0;
            for (int i = 0; i < 3; ++i) v[i] = static_cast<float>(k0.v[i] + (k1.v[i] - k0.v[i]) * f);
        }
        switch (track.property) {
            case TrackProperty::Position: node->setPosition(v[0], v[1]); break;
            case TrackProperty::Scale: node->setScale(v[0], v[1]); break;
            case TrackProperty::Rotation: node->setRotation(v[0]); break;
            case TrackProperty::Opacity:
                node->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v[0]), 0L, 255L)));
                break;
            case TrackProperty::Color: {
                auto c = [](float x) { return static_cast<uint8_t>(std::clamp(std::lround(x), 0L, 255L)); };
                node->setColor({c(v[0]), c(v[1]), c(v[2])});
                break;
            }
            default: break;
        }
    }
}

}  // namespace engine
