#pragma once
// What a child cannot see cannot be touched. Every hit test of the game asks
// these: a node answers a touch only when it is shown (on the stage, visible
// together with all its ancestors, no scale of zero on the way, so also not
// inside a panel that is closed) and not covered, at the touch, by a popup
// that is showing. Popups register the panel that takes the touches on it for
// as long as they show.

#include "engine/base/Types.h"

namespace engine {

class Node;

// On the stage, visible with all its ancestors, and no x or y scale of zero among them.
bool isShown(const Node* node);

// While registered, a world point on `panel` (its box) reaches only nodes
// inside `owner`, the popup's own. A popup may register several panels;
// registering one again does nothing.
void addTouchCover(const Node* panel, const Node* owner);
// Every panel `owner` registered (a popup closing, or dying).
void removeTouchCovers(const Node* owner);
// Whether a shown, registered panel not of this node's own popup, drawn over it, lies under the world point.
bool isCovered(const Node* node, Vec2 worldPoint);

// The hit test: `point`, in the node's parent's coordinates (where its box
// lives), lies in the node's box, and the node is shown and not covered there.
bool touchHits(const Node* node, Vec2 point);
// The same without asking whether the node is shown: only for the few checks
// the game makes on a hidden node on purpose (each says why where it is used).
bool touchHitsShownOrNot(const Node* node, Vec2 point);

}  // namespace engine
