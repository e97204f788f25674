#pragma once
// A layer: a full-screen group (960 x 640, anchor centre, at (480, 320)), so
// layer coordinates equal world coordinates at scale 1 and scaling a layer
// zooms around the screen's centre. Screens derive from it.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    bool init() override;
};

}  // namespace engine
