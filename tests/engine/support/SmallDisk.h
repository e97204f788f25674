#pragma once
// A small tmpfs mounted for as long as it lives: a disk that really fills,
// with ENOSPC from the kernel (not a file-size limit). Mounting needs root or
// a user namespace; where it cannot be done, mounted() is false and why()
// says so, for the test's skip message.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::test {

class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& at, const char* size = "size=200k") : at_(at) {
        std::filesystem::create_directories(at_);
        const std::string options = std::string(size) + ",mode=0777";
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            why_ = std::string("no tmpfs can be mounted here (") + std::strerror(errno) + ")";
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return at_; }

    // Takes every byte that is left (a file "fill" that grows until the disk says no).
    void fill() const {
        std::ofstream out(at_ / "fill", std::ios::binary | std::ios::app);
        const std::string block(4096, 'f');
        while (out.write(block.data(), block.size())) {}
        // The last partial block: byte by byte, so not even a page is left.
        out.clear();
        while (out.put('f') && out.flush()) {}
    }
    // Gives it back.
    void free() const {
        std::error_code ec;
        std::filesystem::remove(at_ / "fill", ec);
    }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace engine::test
