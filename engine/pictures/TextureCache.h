#pragma once
// Pictures by asset name, loaded once (through FileUtils' search paths) and
// shared. The director owns the cache. Sprites keep their textures alive, so
// emptying the cache frees only pictures nothing shows.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/pictures/Texture.h"

namespace engine {

class TextureCache {
public:
    // The texture of an asset name, cached; null and a "picture" miss if not found
    // (a name that failed is not tried again until the cache is emptied).
    RefPtr<Texture> get(const std::string& file);
    // The texture of a full path (the writable directory's files): cached until the file changes;
    // misses are neither cached nor reported.
    RefPtr<Texture> getForPath(const std::string& fullPath);
    // True if the name is cached.
    bool has(const std::string& file) const { return textures_.count(file) != 0; }
    // Drops every cached texture.
    void removeAllTextures();
    // Drops one cached texture.
    void removeTexture(const std::string& file);
    // Number of cached textures.
    std::size_t count() const { return textures_.size(); }
    // Calls `f(texture)` for each cached texture (the renderer clearing GPU handles).
    template <class F> void forEach(F&& f) const { for (auto& [k, t] : textures_) f(t.get()); }

private:
    struct PathEntry {
        RefPtr<Texture> texture;
        unsigned long long stamp = 0;  // modification time and size, to notice a rewritten file
    };
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_map<std::string, PathEntry> byPath_;
    std::unordered_set<std::string> failed_;  // names with no readable picture
};

}  // namespace engine
