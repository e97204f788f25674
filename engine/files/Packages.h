#pragma once
// Asset files that come after the game has started. The browser build
// fetches the main menu's files first and the levels' and the music's behind
// them, in packages; a level's package is put in place when the level is asked
// for. The desktop has every file from the start: with no source set, every
// package is ready and nothing is coming.

#include <functional>
#include <string>

namespace engine::packages {

// Where packages come from (the page's loader in the browser build).
class Source {
public:
    virtual ~Source() = default;
    // True when the package's files are in place (putting them there if its
    // bytes have come); false while they are on the way, which asks for them first.
    virtual bool ready(const std::string& package) = 0;
    // True when `path` (a full path under an asset root) is in a package not in place yet.
    virtual bool coming(const std::string& path) = 0;
};

// The source asked from now on (null: the desktop's, everything is here). Not owned.
void setSource(Source* source);

bool ready(const std::string& package);
bool coming(const std::string& path);

// The source tells that files came: missed lookups are forgotten and every
// listener hears it (the audio starts music that was waiting for its file).
void arrived();
// Adds a listener for arrived(); returns its id for removeListener.
int addListener(std::function<void()> listener);
void removeListener(int id);

}  // namespace engine::packages
