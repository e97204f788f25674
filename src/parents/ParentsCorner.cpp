/*
 * Builds the corner as one screen and routes its touches through a single listener, which tests
 * home, levels, sounds and help in turn and hands what is left to the album strip. The sound and
 * help choices live in the settings, not in members: the pictures are set from them at init and
 * again after a change. Leaving goes through leaveFor(), which acts once, removes the listeners
 * and only then makes the next scene.
 */
#include "parents/ParentsCorner.h"

#include <algorithm>

#include "common/Screens.h"
#include "common/SettingsKeys.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "parents/AlbumStrip.h"
#include "parents/TextLine.h"

using namespace engine;

namespace {
SettingsStore& settings() { return SettingsStore::instance(); }
EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }

// The levels in one row across their band, as many as the list holds: 180
// apart while five fit, closer and smaller beyond.
constexpr float kLevelY = 440, kLevelStep = 180, kLevelRow = 900, kLevelGap = 12;
constexpr float kNumberInset = 24;  // a level's number, from its picture's top left corner
constexpr Vec2 kReachedBelow(0, -40);
constexpr float kRowY = 268;
constexpr Vec2 kHelpAt(572, 268);
// The arrays for the sound buttons run in parallel: index i is the same button's place, name,
// picture and choice. A change of order or number must be made in all of them and in the size of
// sounds_.
constexpr float kSoundX[] = {100, 245, 390};
constexpr const char* kSoundNames[] = {"soundAll", "soundMusicOff", "soundNone"};
constexpr const char* kSoundPictures[] = {"parents/soundAll.png", "parents/soundMusicOff.png", "parents/soundNone.png"};
constexpr parents::Sound kSounds[] = {parents::Sound::All, parents::Sound::MusicOff, parents::Sound::Nothing};

const char* helpPicture(bool on) { return on ? "parents/helpOn.png" : "parents/helpOff.png"; }

RefPtr<Sprite> sprite(const std::string& file, Vec2 at, const std::string& name = "") {
    auto s = Sprite::create(file);
    s->setPosition(at);
    if (!name.empty()) s->setName(name);
    return s;
}
}  // namespace

RefPtr<Scene> ParentsCorner::createScene() {
    auto scene = Scene::create();
    scene->setScreenName("ParentsCorner");
    // If the layer cannot be made, the scene is still returned, empty, rather than null.
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

RefPtr<ParentsCorner> ParentsCorner::create() { return createNode<ParentsCorner>(); }

bool ParentsCorner::init() {
    if (!Layer::init()) return false;
    // Done before the first sprite is made, so that the cache is emptied of earlier pictures and
    // not of this screen's own.
    Director::instance().textureCache().removeAllTextures();
    addChild(sprite("parents/cornerBg.png", {480, 320}));

    auto home = sprite("parents/home.png", {60, 584}, "parentsHome");
    home_ = home.get();
    addChild(home);

    addLevels();

    // The origin is only a starting place: showChoices() moves the mark onto a button, and so must
    // wait until sounds_ is filled.
    auto chosen = sprite("parents/chosen.png", {0, 0}, "chosen");
    chosen_ = chosen.get();
    addChild(chosen);
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        auto button = sprite(kSoundPictures[i], {kSoundX[i], kRowY}, kSoundNames[i]);
        sounds_[i] = button.get();
        addChild(button);
    }
    showChoices();

    auto help = sprite(helpPicture(settings().getBool(keys::parentsHelp, false)), kHelpAt, "help");
    help_ = help.get();
    addChild(help);

    auto strip = AlbumStrip::create(music_);
    album_ = strip.get();
    addChild(strip);

    auto touch = TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    dispatcher().addEventListenerWithSceneGraphPriority(touch, this);
    // Held in a member because onExit() has to remove this listener by its pointer.
    keys_ = KeyboardListener::create();
    keys_->onKeyReleased = [this](KeyCode key) {
        if (isBackKey(key)) leaveFor(&screens::mainMenu);
    };
    dispatcher().addEventListenerWithFixedPriority(keys_, 1);
    return true;
}

void ParentsCorner::addLevels() {
    const auto cards = screens::levels();
    const float count = static_cast<float>(cards.size());
    // Four levels keep the full step of 180, since 900 / 4 is more; six are set 900 / 6 = 150
    // apart. The inner max avoids dividing by zero when the list is empty.
    const float step = std::min(kLevelStep, kLevelRow / std::max(count, 1.0f));
    const int reached = settings().getInt(keys::parentsLevelReached, 0);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int number = cards[i].number;
        // Centres the row on x 480 for odd and even counts alike: four levels at step 180 stand at
        // 210, 390, 570 and 750.
        const Vec2 at(480 + step * (static_cast<float>(i) - (count - 1) / 2), kLevelY);
        auto picture = sprite(cards[i].picture, at, "level" + std::to_string(number));
        const float width = picture->contentSize().width;
        // With six levels each picture gets 150 - 12 = 138, so one 276 wide is halved. The cap at
        // 1 keeps small pictures from being enlarged.
        const float scale = width > 0 ? std::min(1.0f, (step - kLevelGap) / width) : 1.0f;
        picture->setScale(scale);
        // Placed in the picture's own unscaled coordinates; as its child, the badge shrinks with
        // it.
        auto badge = sprite("parents/levelBadge.png", {kNumberInset, picture->contentSize().height - kNumberInset});
        auto digits = parents::textLine(std::to_string(number), badge->contentSize().width);
        digits->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
        badge->addChild(digits);
        picture->addChild(badge);
        levels_.push_back({number, picture.get()});
        addChild(picture);
        // With nothing stored, reached is 0, and the mark appears only if a level has that number.
        // The mark is not the picture's child, so its offset and size are scaled by hand: at scale
        // 0.5 it sits 20 below the centre, not 40.
        if (number == reached) {
            auto mark = sprite("parents/reached.png", at + kReachedBelow * scale, "reached");
            mark->setScale(scale);
            addChild(mark);
        }
    }
}

void ParentsCorner::onExit() {
    // Not bound to a node: it goes with the corner.
    dispatcher().removeEventListener(keys_.get());
    Layer::onExit();
}

void ParentsCorner::showChoices() {
    const parents::Sound now = parents::storedSound();
    // The mark follows the stored choice; a value that matches no button would leave it where it
    // is.
    for (std::size_t i = 0; i < sounds_.size(); ++i)
        if (kSounds[i] == now) chosen_->setPosition(sounds_[i]->position());
}

void ParentsCorner::choose(parents::Sound sound) {
    // The choice is made first: showChoices() reads the stored value back, and the click then
    // comes after the change, not before it.
    parents::chooseSound(sound, music_);
    showChoices();
    music_.playEffect("sounds/selection.mp3");
}

// `next` is a function and not a finished scene, so that the scene can be made after the listeners
// are removed. The flag makes a second touch or a back key during the change do nothing.
void ParentsCorner::leaveFor(RefPtr<Scene> (*next)(), int level) {
    if (leaving_) return;
    leaving_ = true;
    music_.playEffect("sounds/selection.mp3");
    // Before the next screen is made: its own listeners are registered as it is.
    dispatcher().removeAllEventListeners();
    music_.runScene(next ? next() : screens::level(level));
}

bool ParentsCorner::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (touchHits(home_, point)) {
        leaveFor(&screens::mainMenu);
        return true;
    }
    for (const LevelButton& level : levels_)
        if (touchHits(level.picture, point)) {
            // Passes the level's own number, which need not match its position in the row.
            leaveFor(nullptr, level.number);
            return true;
        }
    for (std::size_t i = 0; i < sounds_.size(); ++i)
        if (touchHits(sounds_[i], point)) {
            choose(kSounds[i]);
            return true;
        }
    if (touchHits(help_, point)) {
        // The setting is read afresh and flipped, and the same value picks the picture, so the two
        // stay in step.
        const bool on = !settings().getBool(keys::parentsHelp, false);
        settings().setBool(keys::parentsHelp, on);
        help_->setTexture(helpPicture(on));
        music_.playEffect("sounds/selection.mp3");
        return true;
    }
    // The strip's answer is not needed: the touch counts as taken whether or not it hit something.
    album_->touch(point);
    return true;
}
