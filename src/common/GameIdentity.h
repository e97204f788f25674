#pragma once
// The game's identity as the engine is told it at start-up (engine/base/Identity.h).

#include "engine/base/Identity.h"

namespace wedding {

inline engine::Identity gameIdentity() {
    return {.name = "wedding",
            .dataFolder = "wedding",
            .userAgent = "WeddingStory",
            .hostClass = "org/weddingstory/game/AppActivity"};
}

}  // namespace wedding
