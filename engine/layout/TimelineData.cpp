/*
 * Turns the "timeline" object of a layout document into tracks of sorted keys and named frame
 * ranges, and keeps the result under the file's name. timelineData() answers from the cache or
 * passes the document to parse(), which reads the tracks before the animations because an
 * animation stores indexes into the finished track list. Malformed entries are dropped one at a
 * time, so the rest of the file still loads. Results are shared and const: clearing the cache
 * leaves the data already handed out alive.
 */
#include "engine/layout/TimelineData.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocuments.h"

namespace engine {
namespace {

using nlohmann::json;

std::unordered_map<std::string, std::shared_ptr<const TimelineData>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const TimelineData>> c;
    return c;
}

struct PropertyName {
    const char* name;
    TrackProperty property;
    int values;  // numbers in the key's value (0: not a number)
    bool steps;
};

// The names a track's "property" may have. A count of 1 means the key's value is a bare number, a
// larger one an array; the rows with 0 have their own cases in readKey().
constexpr PropertyName kProperties[] = {
    {"position", TrackProperty::Position, 2, false}, {"scale", TrackProperty::Scale, 2, false},
    {"rotation", TrackProperty::Rotation, 1, false}, {"opacity", TrackProperty::Opacity, 1, false},
    {"color", TrackProperty::Color, 3, false},       {"visible", TrackProperty::Visible, 0, true},
    {"picture", TrackProperty::Picture, 0, true},    {"z", TrackProperty::Z, 1, true},
};

// On false, `out` may be half filled and the caller discards it. An ease that is absent or unknown
// does not reject the key, which then stays linear.
bool readKey(const json& k, const PropertyName& p, TimelineKey& out) {
    if (!k.is_object() || !k.contains("frame") || !k["frame"].is_number() || !k.contains("value")) return false;
    out.frame = k["frame"].get<double>();
    const json& v = k["value"];
    switch (p.property) {
        case TrackProperty::Visible:
            if (!v.is_boolean()) return false;
            out.v[0] = v.get<bool>() ? 1.0f : 0.0f;
            break;
        case TrackProperty::Picture:
            if (!v.is_string()) return false;
            out.picture = v.get<std::string>();
            break;
        default:
            if (p.values == 1) {
                if (!v.is_number()) return false;
                out.v[0] = v.get<float>();
            } else {
                // Extra elements are ignored: a position of [10, 20, 5] gives v = {10, 20, 0}.
                if (!v.is_array() || static_cast<int>(v.size()) < p.values) return false;
                for (int i = 0; i < p.values; ++i) {
                    if (!v[i].is_number()) return false;
                    out.v[i] = v[i].get<float>();
                }
            }
    }
    if (auto e = k.find("ease"); e != k.end() && e->is_string()) {
        if (auto ease = easeFromName(e->get<std::string>())) out.ease = *ease;
    }
    return true;
}

// Never null: a document without a timeline gives empty data at 60 fps, which keeps it distinct
// from a missing file.
std::shared_ptr<const TimelineData> parse(const std::string& file, const json& doc) {
    auto data = std::make_shared<TimelineData>();
    auto t = doc.find("timeline");
    if (t == doc.end() || !t->is_object()) return data;  // no animations
    // Zero and negative rates keep the default, because durations are divided by fps.
    if (auto f = t->find("fps"); f != t->end() && f->is_number() && f->get<double>() > 0) data->fps = f->get<double>();
    if (auto d = t->find("duration"); d != t->end() && d->is_number()) data->durationFrames = d->get<double>();

    if (auto tracks = t->find("tracks"); tracks != t->end() && tracks->is_array()) {
        for (const json& tj : *tracks) {
            if (!tj.is_object()) continue;
            // value() would throw on a property that is not a string.
            auto pj = tj.find("property");
            const std::string prop = pj != tj.end() && pj->is_string() ? pj->get<std::string>() : std::string();
            const PropertyName* p = nullptr;
            for (const auto& cand : kProperties)
                if (prop == cand.name) p = &cand;
            if (!p) {
                log("timeline of %s: unknown property \"%s\"; track ignored", file.c_str(), prop.c_str());
                continue;
            }
            TimelineTrack track;
            track.nodePath = tj.contains("node") && tj["node"].is_string() ? tj["node"].get<std::string>() : "";
            track.property = p->property;
            track.steps = p->steps;
            if (auto keys = tj.find("keys"); keys != tj.end() && keys->is_array()) {
                for (const json& kj : *keys) {
                    TimelineKey key;
                    if (readKey(kj, *p, key)) track.keys.push_back(std::move(key));
                    else log("timeline of %s: bad key in track %s/%s; ignored", file.c_str(), track.nodePath.c_str(), prop.c_str());
                }
            }
            // Playback walks the keys in frame order. The sort is stable so that keys on the same
            // frame keep their file order, and the last of them wins: with A and then B at frame
            // 10, frame 10 shows B.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
            // A stored track has at least one key; Timeline::applyAt() indexes the keys without
            // checking for none.
            if (!track.keys.empty()) data->tracks.push_back(std::move(track));
        }
    }
    if (auto anims = t->find("animations"); anims != t->end() && anims->is_object()) {
        for (auto it = anims->begin(); it != anims->end(); ++it) {
            const json& r = it.value();
            if (!r.is_array() || r.size() < 2 || !r[0].is_number() || !r[1].is_number()) continue;
            TimelineAnimation a;
            a.name = it.key();
            a.startFrame = r[0].get<double>();
            // A reversed range collapses to its start: [30, 10] becomes 30 to 30, with length 0.
            a.endFrame = std::max(a.startFrame, r[1].get<double>());
            for (std::size_t i = 0; i < data->tracks.size(); ++i) {
                const auto& keys = data->tracks[i].keys;
                // Both ends count. A track with keys at 0 and 100 only is left out of an animation
                // from 20 to 40, so playing that animation does not touch its node.
                const bool inRange = std::any_of(keys.begin(), keys.end(), [&](const TimelineKey& k) {
                    return k.frame >= a.startFrame && k.frame <= a.endFrame;
                });
                if (inRange) a.tracks.push_back(static_cast<int>(i));
            }
            data->animations.push_back(std::move(a));
        }
    }
    return data;
}

}  // namespace

int TimelineData::findAnimation(const std::string& name) const {
    for (std::size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const TimelineData> timelineData(const std::string& file) {
    auto& c = cache();
    if (auto it = c.find(file); it != c.end()) return it->second;
    auto doc = layout::document(file);
    std::shared_ptr<const TimelineData> data = doc ? parse(file, *doc) : nullptr;
    // Null is stored too, so a missing file is not asked for again until clearTimelineData().
    c.emplace(file, data);
    return data;
}

void clearTimelineData() { cache().clear(); }

}  // namespace engine
