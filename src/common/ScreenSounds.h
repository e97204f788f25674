#pragma once
// A screen owns its sounds. Every effect and voice line a screen plays is
// played under its scene's number; from the moment the screen begins to be
// left (home, next, replay, any change of scene) it starts none, its looping
// effects and its voice line stop at once, and whatever else it started stops
// when it has left the stage (a click it just made is let finish through the
// fade). The music is the Music service's and keeps its own rules.

#include <cstdint>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace screenSounds {

// Hears the director's scene changes from now on (every Music made calls it; once is enough).
void watchScenes();
// The scene whose sound a node of a screen plays: the node's own scene, or the
// one on the stage without a node; null when there is none (nobody's sound).
engine::Scene* ownerOf(const engine::Node* screen);
// Plays an effect, or a voice line, for the screen `screen` is a node of; 0 and
// nothing traced once that screen is being left.
uint32_t play(const char* file, bool loop, const engine::Node* screen);

}  // namespace screenSounds
