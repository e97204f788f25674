#pragma once
// Level 4, the bride's make-up. The bride is seen close up; five category
// buttons open a picker column of make-up items (four a page, three pages).
// Earrings and lenses fly from the picker onto her face with a sparkle; eye
// shadow, lipstick and blush hand the player a tool that is rubbed over its
// face area until the colour is in. She beams after every finished make-up.
// There is no end test: the next button starts the ceremony at any time.
//
// The code is split by task: set-up, entrance and the order of touch checks (this class's
// .cpp), the picker's categories, pages and picks (MakeUpPicker.cpp), the
// items flying to the face (MakeUpFlight.cpp), the rubbing tools
// (MakeUpTools.cpp).

#include <string>

#include "engine/actions/Action.h"
#include "frame/ItemPicker.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/LevelScene.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace engine

class GamePlaySceneMakeUp : public LevelScene {
public:
    // Categories: the button number, the item folder number and the picker's category.
    enum Category { EyeShadow = 0, Earrings = 1, Lipstick = 2, Blush = 3, Lenses = 4 };
    static constexpr int kCategoryCount = 5;
    // Where a chosen tool waits, in scene coordinates.
    static constexpr engine::Vec2 kToolRest{197, 334};
    // Rubbing moves over the area that bring a make-up from nothing to done (the next one finishes it).
    static constexpr int kRubsToFinish = 220;

    static engine::RefPtr<engine::Scene> createScene();
    GamePlaySceneMakeUp();

    // ---- read by tests ----
    const ItemPicker& picker() const { return picker_; }
    engine::Node* root() const { return root_; }
    engine::Timeline* rootTimeline() const { return rootTimeline_; }
    engine::Timeline* girlTimeline() const { return girlTimeline_; }
    // The face sprite a category's item goes to ("shadow", "earings", "lipss", "blushOn", "lens").
    engine::Sprite* faceSprite(int category) const { return faces_[category]; }
    engine::Sprite* secondEarring() const { return secondEarring_; }
    engine::Sprite* lipsOpen() const { return lips0_; }
    engine::Sprite* lipsClosed() const { return lips_; }
    engine::ParticleSystem* shineStar() const { return shineStar_; }
    // The tool of category 0, 2 or 3 ("eyeMakeUp", "lipStick", the tool "blushOn"), else null.
    engine::Sprite* toolOf(int category) const;
    engine::Node* hintHandOf(int category) const;
    engine::Node* areaOf(int category) const;
    int lastLipIndex() const { return lastLipIndex_; }
    bool eyeArmed() const { return tools_[0].task.armed(); }
    bool lipArmed() const { return tools_[1].task.armed(); }
    bool blushArmed() const { return tools_[2].task.armed(); }
    bool eyeDragging() const { return tools_[0].task.held(); }
    bool lipDragging() const { return tools_[1].task.held(); }
    bool blushDragging() const { return tools_[2].task.held(); }
    bool rubbingSoundOn() const { return rubbingSoundOn_; }

private:
    // One rubbing tool over its face area, its hint hand and the face sprite it rubs in.
    struct Tool {
        int category;
        DragTask task;
        engine::Sprite* tool = nullptr;
        engine::Node* hand = nullptr;
        engine::Sprite* face = nullptr;
        const char* pictureFolder;  // the tool's picture for item n is this + (n + 1) + ".png"
        engine::RefPtr<engine::Action> pulse;  // the tool's endless "take me" pulse
        // An item of its category is chosen and not yet rubbed in: the tool has something to put on.
        bool waiting = false;
    };

    // ---- set-up and the order of touch checks (GamePlaySceneMakeUp.cpp) ----
    void build() override;
    void findNodes();
    void setUpPicker();
    void listTasks();
    void onStage() override;
    void playEntrance() override;
    void sparkle();
    void girlBreathing();

    // ---- picker (MakeUpPicker.cpp) ----
    // Each returns true when it handled the touch (the handler then ends, not claimed).
    bool touchCategoryButtons(engine::Vec2 worldPoint);
    bool touchArrows(engine::Vec2 worldPoint);
    void touchItems(engine::Vec2 worldPoint);
    void selectCategory(int category);
    void applyItem(int category, int number);

    // ---- flying items (MakeUpFlight.cpp) ----
    // Flies (earrings, lenses) or hands over (the rest) the item's full picture from the picker to the face.
    void updateTexture(int category, const std::string& path, engine::Sprite* item, engine::Sprite* face);
    // The item's picture on its face sprite; the touch gate opens again soon after.
    void putOnFace(int category, engine::Sprite* face, const std::string& path);

    // ---- rubbing tools (MakeUpTools.cpp) ----
    void setUpTools();
    Tool* toolFor(int category);
    const Tool* toolFor(int category) const;
    // Picture, the other tools away, to the rest point, the face sprite cleared, pulsing.
    void prepareTool(Tool& tool, int number);
    // What answers is what the child sees: a tool is armed exactly while it shows at the rest point.
    void showTool(Tool& tool, bool shown);
    // The tool pulses (replacing an earlier pulse, so two never fight over its scale).
    void pulse(Tool& tool);
    // The tool moves over its area: the colour comes in a little, and the last move finishes it.
    void rub(Tool& tool);
    void finishTool(Tool& tool);
    // A tool let go goes back to the rest point and asks to be taken again.
    void returnTool(Tool& tool);

    ItemPicker picker_;

    // ---- nodes (owned by the tree) ----
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlTimeline_ = nullptr;
    engine::Node* grid_ = nullptr;
    engine::ParticleSystem* shineStar_ = nullptr;
    engine::Node* hands_[3] = {};
    engine::Sprite* eyeMakeUp_ = nullptr;
    engine::Sprite* lipStick_ = nullptr;
    engine::Sprite* blushTool_ = nullptr;
    engine::Sprite* faces_[kCategoryCount] = {};
    engine::Sprite* secondEarring_ = nullptr;
    engine::Sprite* lips0_ = nullptr;
    engine::Sprite* lips_ = nullptr;

    Tool tools_[3] = {};  // eye shadow, lipstick, blush: the order of every tool check

    // ---- state ----
    int lastLipIndex_ = 0;
    bool rubbingSoundOn_ = false;
};
