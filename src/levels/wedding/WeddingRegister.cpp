// Signing the register: the pen is rubbed over the book; while it touches the
// book a pencil sound loops and the three lines of writing come in a little
// with every move. Let go, the pen goes home and the writing waits as it is.
#include <algorithm>

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "levels/wedding/WeddingTimings.h"

using namespace engine;
using namespace engine::actions;

void GamePlaySceneWedding::setUpPen(Node* pen) {
    pen_ = DragTask({.node = pen,
                     .target = book_,
                     .points = TaskPoints::World,
                     .home = kPenHome,
                     .picked =
                         [this] {
                             music_.playEffect("sounds/selection.mp3");
                             rootTimeline_->stop();
                             rootTimeline_->play("PenEmpty", false);
                         },
                     // A rub: the writing comes in while it moves over the book.
                     .rubbed = [this] { writeWithPen(); },
                     // Off the book the pencil falls silent, once (not every other sound on every move).
                     .movedOff =
                         [this] {
                             if (pencilSoundOn_) music_.stopAllEffect();
                             pencilSoundOn_ = false;
                         },
                     // The writing keeps what it reached; the pen waits to be picked up again.
                     .sentBack = [this] { sendBack(pen_.node(), kPenHome, rootTimeline_, "PenAni"); }});
}

void GamePlaySceneWedding::writeWithPen() {
    if (text_[0]->opacity() > kWrittenOpacity) {
        finishWriting();
        return;
    }
    if (!pencilSoundOn_) {
        pencilSoundOn_ = true;
        music_.playEffect("sounds/Pencil Sounds.mp3", true);
    }
    for (Node* line : text_) line->setOpacity(static_cast<uint8_t>(std::min(255, line->opacity() + 1)));
}

void GamePlaySceneWedding::finishWriting() {
    music_.stopAllEffect();
    pencilSoundOn_ = false;
    for (Node* line : text_) line->setOpacity(255);
    setSceneLocked(true);
    pen_.finish();
    pen_.node()->runAction(moveTo(kLockedHomeSec, kPenHome));
    using wedding::timing::kSigned;
    runAction(seq(wait(kSigned.cheer), chime(), voice(), burst(),  //
                  wait(kSigned.pen), anim(venueBoyAction_, "MainAni0"), anim(venueGirlAction_, "MainAni"),
                  anim(rootTimeline_, "PenRemvoe"),  //
                  wait(kSigned.unlock), sound("sounds/cake-cutstr.mp3"), unlock(), anim(rootTimeline_, "TableCome"),  //
                  wait(kSigned.knife), anim(rootTimeline_, "kniefAni", true),
                  call([this] { knifeTap_.arm(); })));
}
