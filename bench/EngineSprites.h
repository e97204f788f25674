#pragma once
// The benchmark scene through our engine: 200 sprites run by forever actions
// (back-and-forth moves, spins, pulses), made the way game code makes them.

#include <string>
#include <vector>

#include "bench/SpriteMotion.h"
#include "engine/scene/Scene.h"

namespace bench {

// A scene of one sprite per motion; `pictures[m.texture]` is each sprite's picture file.
engine::RefPtr<engine::Scene> makeEngineScene(const std::vector<SpriteMotion>& motions,
                                              const std::vector<std::string>& pictures);

}  // namespace bench
