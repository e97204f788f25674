#pragma once
// Whether a downloaded file is a picture worth keeping: it is what it claims
// to be (a PNG or a JPEG, as its Content-Type says when the server gives an
// image type), its header's size is within what the game decodes and its
// decoded pixels within kMaxDownloadedPictureBytes, and it decodes whole. An
// empty body (a 204), a web page (a captive portal, a server's error page), a
// picture bomb (a small file that claims a huge size) or a cut picture is not
// kept over a good old picture.

#include <cstddef>
#include <string>

namespace engine {

// The most a downloaded picture may take decoded: the check decodes it whole
// (on the network thread, beside the game), and the game's whole memory goal
// is 64 MiB. 16 MiB holds 2048 x 2048, or a 2560 x 1600 banner: far more
// than the 960 x 640 screen shows.
inline constexpr std::size_t kMaxDownloadedPictureBytes = 16u << 20;

// "" when the file at `path` may be kept, else why not. Safe on any thread.
std::string checkPicture(const std::string& path, const std::string& contentType);

}  // namespace engine
