#pragma once
// Who the game is, where the engine has to say it: the folder its player's data
// lives in, how it introduces itself to web servers, the host class it calls.
// The program passes it in once, first thing at start-up, before anything reads
// it; the engine names no game. Until then a neutral "game" stands in.

#include <string>

namespace engine {

struct Identity {
    // The game's short name: the host thread attached to a Java VM is "<name>-host".
    std::string name = "game";
    // The writable folder's name: $XDG_DATA_HOME/<dataFolder>, else ~/.local/share/<dataFolder>.
    std::string dataFolder = "game";
    // The User-Agent of every HTTP request and download.
    std::string userAgent = "game";
    // The class path the host bridge calls until HostBridge::setHostClass names another.
    std::string hostClass;
};

void setIdentity(Identity identity);
const Identity& identity();

}  // namespace engine
