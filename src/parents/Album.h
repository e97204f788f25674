#pragma once
// The photo album: every photo the game takes is also kept as a dated file
// in the "album" folder of the writable directory ("photo-2025-06-01-143005.png",
// "-2" and on for more in one second), beside "GalleryImageName.png", which
// stays the last photo as always. The album keeps the newest kCap photos;
// keeping one more drops the oldest.

#include <string>
#include <vector>

namespace album {

inline constexpr int kCap = 24;

// The album's folder (ends with '/'); "" when there is no writable directory.
std::string folder();

// Keeps a dated copy of the photo just written at `photo`: written beside
// its name and renamed into place when whole, then the oldest past the cap
// dropped. False (one log line) when it could not be kept.
bool keep(const std::string& photo);

// The album's photos, full paths, newest first.
std::vector<std::string> photos();

}  // namespace album
