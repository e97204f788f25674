#include "engine/pictures/PictureHeader.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Bytes of a file from any offset, read through a buffer (a JPEG is scanned a
// byte at a time); puts the file's position back when done.
class Reader {
public:
    explicit Reader(SDL_RWops* file) : file_(file), start_(SDL_RWtell(file)), size_(SDL_RWsize(file)) {}
    ~Reader() { SDL_RWseek(file_, start_, RW_SEEK_SET); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    Sint64 size() const { return size_; }
    void seek(Sint64 at) { at_ = at; }
    // The next byte, or -1 at the end of the file.
    int next() {
        if (at_ < bufferAt_ || at_ >= bufferAt_ + bufferLength_) {
            bufferAt_ = at_;
            bufferLength_ = 0;
            if (SDL_RWseek(file_, at_, RW_SEEK_SET) < 0) return -1;
            bufferLength_ = static_cast<Sint64>(SDL_RWread(file_, buffer_, 1, sizeof buffer_));
            if (bufferLength_ <= 0) return -1;
        }
        return buffer_[at_++ - bufferAt_];
    }
    bool read(unsigned char* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const int b = next();
            if (b < 0) return false;
            out[i] = static_cast<unsigned char>(b);
        }
        return true;
    }
    // Moves past `n` bytes; false when they are not all in the file.
    bool skip(Sint64 n) {
        at_ += n;
        return at_ <= size_;
    }

private:
    SDL_RWops* file_;
    Sint64 start_, size_;
    Sint64 at_ = 0, bufferAt_ = 0, bufferLength_ = 0;
    unsigned char buffer_[4096];
};

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The CRC-32 of PNG chunks (ISO 3309), bit by bit: it only ever covers a 17-byte header.
std::uint32_t pngCrc(const unsigned char* bytes, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= bytes[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

// The signature, then the IHDR chunk: length, type, 13 bytes of data (width
// and height first, big-endian), CRC.
void pngSize(Reader& r, PictureHeader& header) {
    unsigned char h[33];
    r.seek(0);
    if (!r.read(h, sizeof h) || std::memcmp(h + 12, "IHDR", 4) != 0 || pngCrc(h + 12, 17) != be32(h + 29))
        return;
    const std::uint32_t width = be32(h + 16), height = be32(h + 20);
    // PNG sizes run to 2^31 - 1; anything else is no size at all.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
}

// A frame header (SOF0 to SOF15) among JPEG markers: not DHT, JPG or DAC.
bool isFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
// Markers with no length after them: TEM and the restarts.
bool standsAlone(int marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The segments from the start of image to the first frame header, whose
// precision byte is followed by the height and the width.
void jpegSize(Reader& r, PictureHeader& header) {
    r.seek(2);
    for (;;) {
        int marker;
        if (r.next() != 0xFF) return;
        do marker = r.next();
        while (marker == 0xFF);
        if (marker < 0 || marker == 0xD9 || marker == 0xDA) return;  // ended, or a scan before any frame
        if (standsAlone(marker)) continue;
        unsigned char length[2];
        if (!r.read(length, 2) || (length[0] << 8 | length[1]) < 2) return;
        if (isFrame(marker)) {
            unsigned char f[5];
            if (!r.read(f, 5)) return;
            header.height = f[1] << 8 | f[2];  // 0: given later (DNL), which the game does not take
            header.width = f[3] << 8 | f[4];
            if (header.width == 0 || header.height == 0) header.width = header.height = 0;
            return;
        }
        if (!r.skip((length[0] << 8 | length[1]) - 2)) return;
    }
}

std::string pngCut(Reader& r) {
    Sint64 at = 8;  // past the signature
    if (r.size() <= 0) return "the PNG is empty";
    while (at < r.size()) {
        unsigned char head[8];
        r.seek(at);
        if (!r.read(head, 8)) return "a PNG chunk runs past the end";
        at += 12 + Sint64(be32(head));  // length, type, data, CRC
        if (at > r.size()) return "a PNG chunk runs past the end";
        if (std::memcmp(head + 4, "IEND", 4) == 0) break;
    }
    return "";
}

std::string jpegCut(Reader& r) {
    const char* const kCut = "the JPEG ends before its end marker";
    const char* const kStray = "stray bytes between the JPEG's segments";
    r.seek(2);
    bool frame = false;
    int pending = -1;  // the marker that ended a scan
    for (;;) {
        int marker = pending;
        pending = -1;
        if (marker < 0) {
            const int b = r.next();
            if (b < 0) return kCut;
            if (b != 0xFF) return kStray;
            do marker = r.next();
            while (marker == 0xFF);
            if (marker < 0) return kCut;
        }
        if (marker == 0xD9) return frame ? "" : "a JPEG without a frame header";
        if (standsAlone(marker)) continue;
        if (marker == 0x00) return kStray;
        unsigned char length[2];
        if (!r.read(length, 2)) return kCut;
        const int bytes = length[0] << 8 | length[1];
        if (bytes < 2) return "a JPEG segment's length is wrong";
        if (!r.skip(bytes - 2)) return kCut;
        frame = frame || isFrame(marker);
        if (marker != 0xDA) continue;
        // A scan's coded bytes run to the next marker: an FF that is not a
        // stuffed zero or a restart.
        for (;;) {
            int b = r.next();
            if (b < 0) return kCut;
            if (b != 0xFF) continue;
            do b = r.next();
            while (b == 0xFF);
            if (b < 0) return kCut;
            if (b == 0x00 || (b >= 0xD0 && b <= 0xD7)) continue;
            pending = b;
            break;
        }
    }
}

}  // namespace

PictureHeader readPictureHeader(SDL_RWops* file) {
    PictureHeader header;
    if (!file) return header;
    Reader r(file);
    unsigned char head[8];
    if (!r.read(head, sizeof head)) return header;
    if (std::memcmp(head, kPngSignature, 8) == 0) {
        header.kind = PictureKind::Png;
        pngSize(r, header);
    } else if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        header.kind = PictureKind::Jpeg;
        jpegSize(r, header);
    }
    return header;
}

std::string refusalOf(const PictureHeader& header) {
    if (header.kind == PictureKind::None) return "neither PNG nor JPEG";
    if (header.width <= 0 || header.height <= 0) return "its header gives no size";
    if (header.width > kMaxPictureSide || header.height > kMaxPictureSide)
        return std::to_string(header.width) + " x " + std::to_string(header.height) + " pixels, more than " +
               std::to_string(kMaxPictureSide) + " on a side";
    return "";
}

std::string cutOf(SDL_RWops* file, PictureKind kind) {
    if (!file) return "cannot be read";
    Reader r(file);
    if (kind == PictureKind::Png) return pngCut(r);
    if (kind == PictureKind::Jpeg) return jpegCut(r);
    return "neither PNG nor JPEG";
}

}  // namespace engine
