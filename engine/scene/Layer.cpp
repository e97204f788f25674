/*
 * Sizes a layer to the stage's design size and centres it there, anchored at its middle.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

RefPtr<Layer> Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
    const Size s = Stage::current().designSize();
    setContentSize(s);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(s.width / 2, s.height / 2);
    return true;
}

}  // namespace engine
