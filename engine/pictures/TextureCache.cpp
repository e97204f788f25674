/*
 * Serves shared pictures from two maps, reading a file only when its map has no usable entry.
 * Asset names are resolved through FileUtils first, and those that fail are remembered in a set,
 * while full paths are checked against a stamp of the file on disk. Both removal calls clear all
 * three containers, so a failed name can be tried again afterwards.
 */
#include "engine/pictures/TextureCache.h"

#include <filesystem>

#include "engine/base/Missing.h"
#include "engine/files/FileUtils.h"

namespace engine {

RefPtr<Texture> TextureCache::get(const std::string& file) {
    if (file.empty()) return nullptr;
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    // A broken picture used in many places is read and logged once, not at every use.
    if (failed_.count(file)) return nullptr;
    const std::string full = FileUtils::instance().fullPathFor(file);
    RefPtr<Texture> t = full.empty() ? nullptr : Texture::fromFile(full);
    if (!t) {
        failed_.insert(file);
        reportMissing("picture", file);
        return nullptr;
    }
    t->name_ = file;
    textures_.emplace(file, t);
    return t;
}

RefPtr<Texture> TextureCache::getForPath(const std::string& fullPath) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(fullPath, ec);
    if (ec) return nullptr;
    const auto bytes = std::filesystem::file_size(fullPath, ec);
    // Tick 10 with 500 bytes gives 810, tick 11 with the same size 841: the entry no longer
    // matches and the file is read again.
    const unsigned long long stamp =
        static_cast<unsigned long long>(time.time_since_epoch().count()) * 31u + static_cast<unsigned long long>(bytes);
    if (auto it = byPath_.find(fullPath); it != byPath_.end() && it->second.stamp == stamp) return it->second.texture;
    RefPtr<Texture> t = Texture::fromFile(fullPath);
    if (t) byPath_[fullPath] = {t, stamp};
    else byPath_.erase(fullPath);
    return t;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    byPath_.clear();
    failed_.clear();
}

void TextureCache::removeTexture(const std::string& file) {
    textures_.erase(file);
    byPath_.erase(file);
    failed_.erase(file);
}

}  // namespace engine
