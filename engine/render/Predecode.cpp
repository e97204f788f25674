/*
 * Walks the draw list of a tree and gathers the textures its nodes would show, then hands those
 * with neither decoded pixels nor a GPU handle to a single Texture::decodeAll call.
 */
#include "engine/render/Predecode.h"

#include <vector>

#include "engine/pictures/Texture.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

namespace engine {

void decodeShownPictures(Node* root, bool premultiplied) {
    if (!root) return;
    std::vector<DrawItem> items;
    collectDrawList(root, items);
    std::vector<Texture*> pictures;
    for (const DrawItem& item : items) {
        Texture* t = nullptr;
        switch (item.node->drawKind()) {
            case DrawKind::Sprite: t = static_cast<Sprite*>(item.node)->texture(); break;
            case DrawKind::ProgressBar: t = static_cast<ProgressBar*>(item.node)->texture(); break;
            case DrawKind::Particles:
                // A system with no live particles draws nothing, so its picture is left for later.
                if (!static_cast<ParticleSystem*>(item.node)->particles().empty())
                    t = static_cast<ParticleSystem*>(item.node)->texture();
                break;
            case DrawKind::None: break;
        }
        if (t && !t->isDecoded() && !t->gpuHandle()) pictures.push_back(t);
    }
    Texture::decodeAll(pictures, premultiplied);
}

}  // namespace engine
