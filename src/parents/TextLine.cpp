/*
 * Cuts a string down to the whole number of cells that maxWidth holds, then lays it out as
 * fixed-width sprites from one texture.
 */
#include "parents/TextLine.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace parents {

namespace {
constexpr char kFirst = ' ', kLast = '~';

std::string fitted(const std::string& text, std::size_t most) {
    // Below five cells the dots can't have a character on both sides, so the text is simply cut.
    if (text.size() <= most || most < 5) return text.substr(0, most);
    // For most = 10: head 3, tail 4 and three dots; an odd character goes to the tail.
    const std::size_t head = (most - 3) / 2, tail = most - 3 - head;
    return text.substr(0, head) + "..." + text.substr(text.size() - tail);
}
}  // namespace

engine::RefPtr<engine::Node> textLine(const std::string& text, float maxWidth) {
    const std::string shown = fitted(text, static_cast<std::size_t>(maxWidth / kGlyphWidth));
    auto line = engine::Node::create();
    line->setContentSize(engine::Size(kGlyphWidth * static_cast<float>(shown.size()), kGlyphHeight));
    line->setAnchorPoint({0.5f, 0.5f});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        char c = shown[i];
        if (c < kFirst || c > kLast) c = '?';
        auto glyph = engine::Sprite::create("parents/glyphs.png");
        glyph->setTextureRect(engine::Rect(kGlyphWidth * static_cast<float>(c - kFirst), 0, kGlyphWidth, kGlyphHeight));
        glyph->setAnchorPoint({0, 0});
        glyph->setPosition(kGlyphWidth * static_cast<float>(i), 0);
        line->addChild(glyph);
    }
    return line;
}

}  // namespace parents
