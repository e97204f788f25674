/*
 * Builds a chain step that keeps its own copy of the animation name and starts the animation when
 * run, without waiting for its end.
 */
#include "levels/kit/Anim.h"

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"

using namespace engine;

FinitePtr anim(Timeline* timeline, std::string name, bool loop) {
    return actions::call([timeline, name = std::move(name), loop] { timeline->play(name, loop); });
}
