#pragma once
// Decoding a screen's pictures before there is a renderer: the start-up builds
// the main menu and decodes what its first frame shows on a worker while the
// main thread opens the window, so that frame only uploads them.

namespace engine {

class Node;

// Decodes (on several threads) the pictures the tree under `root` shows now: sprites, progress
// bars and live particles that would be drawn; `premultiplied` as an accelerated renderer takes
// them. Any thread, as long as nothing else uses the tree.
void decodeShownPictures(Node* root, bool premultiplied = true);

}  // namespace engine
