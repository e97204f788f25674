#pragma once
// Whether a downloaded file is a picture worth keeping: it is what it claims
// to be (a PNG or a JPEG, as its Content-Type says when the server gives an
// image type) and it decodes whole. An empty body (a 204) or a web page (a
// captive portal, a server's error page) is not kept over a good old picture.

#include <string>

namespace engine {

// "" when the file at `path` may be kept, else why not. Safe on any thread.
std::string checkPicture(const std::string& path, const std::string& contentType);

}  // namespace engine
