// The venue wears what the player chose in level 3: one choice per kind,
// kept in the settings store. A kind never chosen reads 0, its first design.
#include "common/SettingsKeys.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "levels/wedding/GamePlaySceneWedding.h"

using namespace engine;

namespace {
enum Kind { Vases = 0, SideFlower = 1, Carpet = 2, Curtain = 3 };
// The valance over the arch matches the curtain; level 3 keeps it in its own folder.
constexpr int kValance = 4;
}  // namespace

std::string GamePlaySceneWedding::venuePicture(int kind, int choice) {
    const std::string number = std::to_string(choice + 1) + ".png";
    if (kind == kValance) return "Decoration/curtain2/" + number;
    return "Decoration/item_" + std::to_string(kind) + "/" + number;
}

void GamePlaySceneWedding::dressVenue() {
    SettingsStore& settings = SettingsStore::instance();
    int choice[4];
    for (int k = 0; k < 4; ++k) choice[k] = settings.getInt(keys::makeUpThing(k), 0);
    for (Sprite* vase : vases_) vase->setTexture(venuePicture(Vases, choice[Vases]));
    sideFlower_->setTexture(venuePicture(SideFlower, choice[SideFlower]));
    carpet_->setTexture(venuePicture(Carpet, choice[Carpet]));
    curtain_->setTexture(venuePicture(Curtain, choice[Curtain]));
    valance_->setTexture(venuePicture(kValance, choice[Curtain]));
}
