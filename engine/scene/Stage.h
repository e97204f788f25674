#pragma once
// The stage: what the node tree and the modules above it (input, render) need
// of the director, which sits on top of them and installs itself as the stage
// when it is made. A node hands its actions, its per-frame update and its
// listeners on through here and gets its pictures from here; the dispatcher
// and the renderer read the running scene and the fade from here. None of
// them includes the director.
//
// Until a director exists (a tool that only loads layouts or pictures) an idle
// stage answers: design size 960 x 640, no scene, and actions, updates and
// listeners go nowhere, as nothing would step them.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class EventListener;
class Node;
class Scene;
class TextureCache;

// What the renderer needs of a fade: the old scene darkening to black in the
// first half, the new one brightening in the second.
struct TransitionState {
    bool active = false;
    Scene* from = nullptr;
    Scene* to = nullptr;
    double progress = 0;  // 0..1
};

class Stage {
public:
    // The installed stage (the director), or the idle one.
    static Stage& current();

    // ---- what the director shows ----
    // The scene on the stage (during a fade: the one coming in), or null.
    virtual Scene* runningScene() const = 0;
    // The fade in progress, if any.
    virtual const TransitionState& transition() const = 0;
    virtual Size designSize() const = 0;
    // Input is dispatched only while the game steps and no fade runs.
    virtual bool acceptsInput() const = 0;

    // ---- what a node hands on ----
    // Starts `action` on `target` (now if it runs, else when it enters).
    virtual void runAction(const RefPtr<Action>& action, Node* target) = 0;
    // Stops one action of `target` (an action of another node is left alone).
    virtual void stopAction(Action* action, Node* target) = 0;
    // Stops every action of `target`, also those waiting for it to enter.
    virtual void stopActions(Node* target) = 0;
    // `target` entered the stage: its waiting actions start.
    virtual void resumeActions(Node* target) = 0;
    virtual void scheduleUpdate(Node* target) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;
    // Binds a listener to `target` (scene-graph priority: the node drawn on top is asked first).
    virtual void addListener(const RefPtr<EventListener>& listener, Node* target) = 0;
    // `target` is going away: its listeners go with it.
    virtual void removeListeners(Node* target) = 0;
    // Where sprites and particles get their pictures.
    virtual TextureCache& textureCache() = 0;

protected:
    virtual ~Stage() = default;
    // Makes `stage` the current one (the director does, once).
    static void install(Stage* stage);
};

}  // namespace engine
