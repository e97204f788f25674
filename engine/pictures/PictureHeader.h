#pragma once
// What a picture file says of itself before it is decoded: PNG or JPEG, its
// pixel size, and whether its parts lie whole within the file. A picture is
// checked by these before it is decoded, since the decoders trust the file:
// a 995 KB PNG can claim 16000 x 16000 pixels (a gigabyte decoded), libpng
// spins for minutes on a chunk that claims more bytes than the file holds,
// and libjpeg fills in what a cut JPEG lacks with grey and only warns.

#include <cstddef>
#include <string>

struct SDL_RWops;

namespace engine {

// The most pixels on a side the game decodes: over four times its 960 x 640
// screen, which its largest picture matches and the promotion's banners fill;
// 4096 x 4096 decodes to 64 MiB, the game's whole memory goal.
inline constexpr int kMaxPictureSide = 4096;

enum class PictureKind { None, Png, Jpeg };

struct PictureHeader {
    PictureKind kind = PictureKind::None;
    int width = 0;  // 0 when the header gives no usable size
    int height = 0;
    // The bytes the decoded pixels take (RGBA, 4 a pixel).
    std::size_t decodedBytes() const { return std::size_t(width) * std::size_t(height) * 4; }
};

// The kind and size from the first bytes: a PNG's header chunk (its CRC
// checked: a damaged one must not hand out a made-up size), a JPEG's segments
// up to its frame header. Leaves the read position where it was.
PictureHeader readPictureHeader(SDL_RWops* file);

// "" when a picture with this header may be decoded, else why not (no PNG or
// JPEG, no size, more than kMaxPictureSide on a side).
std::string refusalOf(const PictureHeader& header);

// "" when the picture's parts lie whole within the file, else why not: every
// PNG chunk fits in the file; a JPEG's segments and scans run to its end
// marker with nothing stray between them. Reads a JPEG through; leaves the
// read position where it was.
std::string cutOf(SDL_RWops* file, PictureKind kind);

}  // namespace engine
