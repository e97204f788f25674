#pragma once
// Engine-internal: the timeline of a layout file as parsed once, shared by
// every Timeline loaded from that file.

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Ease.h"

namespace engine {

enum class TrackProperty { Position, Scale, Rotation, Opacity, Color, Visible, Picture, Z };

struct TimelineKey {
    double frame = 0;
    float v[3] = {0, 0, 0};  // position/scale x y, rotation, opacity, colour r g b, visible 0/1, z
    std::string picture;
    Ease ease = Ease::Linear;
};

struct TimelineTrack {
    std::string nodePath;
    TrackProperty property = TrackProperty::Position;
    bool steps = false;  // visible, picture and z hold their value until the next key
    std::vector<TimelineKey> keys;  // by frame
};

struct TimelineAnimation {
    std::string name;
    double startFrame = 0, endFrame = 0;
    std::vector<int> tracks;  // tracks with a key inside [start, end]
};

struct TimelineData {
    double fps = 60;
    double durationFrames = 0;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineAnimation> animations;
    // Index of an animation, or -1.
    int findAnimation(const std::string& name) const;
};

// The timeline of a layout file, parsed once; null if the file is missing.
std::shared_ptr<const TimelineData> timelineData(const std::string& file);
// Forgets the parsed timelines.
void clearTimelineData();

}  // namespace engine
