/*
 * Reads the signals a plan waits for and tests them. planWords splits a plan line into words, and
 * parseSignal makes of them either an event with fields or a node state. matches() compares an
 * event signal with one trace event, and holds() looks at the node in the running scene; each
 * answers false for the other's kind, so the caller has to pick by kind. text() and now() word the
 * signal and the node's present state for messages.
 */
#include "app/autoplay/AutoplaySignal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/input/NodeLocator.h"
#include "engine/scene/Node.h"

namespace wedding {

namespace {

bool number(const std::string& word, float& out) {
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word has to be a finite number of at most a million either way, so "12px", "nan"
    // and "inf" are refused. An empty word needs its own test, because strtod stops at its end as
    // well. On refusal `out` keeps its old value.
    if (word.empty() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

// Shown the way a child would see it: visible with every ancestor, and not scaled away.
bool seen(const engine::Node* node) {
    if (!node || !isShown(node)) return false;
    engine::Rect box = worldBox(node);
    return box.size.width > 0 && box.size.height > 0;
}

// Quotes a value with blanks in it, so that planWords would read the text back as one word.
std::string quoted(const std::string& value) {
    return value.find_first_of(" \t") == std::string::npos ? value : "\"" + value + "\"";
}

}  // namespace

// Quotes may open in the middle of a word and keep blanks and '#' as they are: anim name="Oven
// Run" # x gives the two words anim and name=Oven Run. A quote left open runs to the end of the
// line, and its word is still kept.
std::vector<std::string> planWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, inQuotes = false;
    for (char c : line) {
        if (inQuotes) {
            if (c == '"')
                inQuotes = false;
            else
                word += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            // Marking the word as begun lets an empty pair of quotes count as an empty word.
            inQuotes = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A carriage return also ends a word, so lines with Windows endings split the same
            // way.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// The first word decides the kind, so shown, hidden and at cannot serve as event names. `error` is
// written only when nothing is returned.
std::optional<AutoplaySignal> parseSignal(const std::vector<std::string>& words, std::string& error) {
    AutoplaySignal s;
    if (words.empty()) {
        error = "a signal is needed (an event such as 'anim name=X', or shown/hidden/at @node)";
        return std::nullopt;
    }
    const std::string& head = words[0];
    if (head == "shown" || head == "hidden" || head == "at") {
        s.kind = head == "shown"    ? AutoplaySignal::Kind::Shown
                 : head == "hidden" ? AutoplaySignal::Kind::Hidden
                                    : AutoplaySignal::Kind::At;
        if (words.size() < 2 || words[1].size() < 2 || words[1][0] != '@') {
            error = head + " needs a node (@name)";
            return std::nullopt;
        }
        s.path = words[1].substr(1);
        if (s.kind == AutoplaySignal::Kind::At) {
            // REACH may be left out, and then the signal's default stays. A negative one is
            // refused, since no distance could be within it.
            bool ok = words.size() >= 4 && words.size() <= 5 && number(words[2], s.x) &&
                      number(words[3], s.y) &&
                      (words.size() == 4 || (number(words[4], s.reach) && s.reach >= 0));
            if (!ok) {
                error = "at needs @node X Y [REACH]";
                return std::nullopt;
            }
        } else if (words.size() != 2) {
            error = "unexpected words after " + head + " @" + s.path;
            return std::nullopt;
        }
        return s;
    }
    s.ev = head;
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Only the first '=' splits, so a=b=c has the key a and the value b=c. An empty value is
        // allowed, an empty key is not.
        std::size_t eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "event fields are written key=value: " + words[i];
            return std::nullopt;
        }
        s.fields.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
    }
    return s;
}

// Each field named in the plan has to be there with the same value; further fields of the event
// are ignored. A signal without fields matches any event of its name.
bool AutoplaySignal::matches(const engine::trace::Event& e) const {
    if (kind != Kind::Event || e.ev != ev) return false;
    for (const auto& [key, value] : fields)
        if (!e.has(key) || e.get(key) != value) return false;
    return true;
}

bool AutoplaySignal::holds() const {
    switch (kind) {
        case Kind::Event:
            return false;
        case Kind::Shown:
            return seen(locateInRunningScene(path));
        case Kind::Hidden:
            // A node that is not in the scene counts as hidden, so this also holds once the node
            // has been removed.
            return !seen(locateInRunningScene(path));
        case Kind::At: {
            engine::Node* node = locateInRunningScene(path);
            if (!node) return false;
            engine::Rect box = worldBox(node);
            // Measures from the middle of the node's box, the edge of the reach included: a middle
            // at (443, 146) is 5 from (440, 142) and holds for a reach of 5. Whether the node is
            // visible plays no part.
            return std::hypot(box.midX() - x, box.midY() - y) <= reach;
        }
    }
    return false;
}

std::string AutoplaySignal::text() const {
    char point[64];
    switch (kind) {
        case Kind::Shown:
            return "shown @" + path;
        case Kind::Hidden:
            return "hidden @" + path;
        case Kind::At:
            // A reach of 2 is left out of the text; other values are written after the point.
            std::snprintf(point, sizeof point, reach == 2 ? " %g %g" : " %g %g %g", x, y, reach);
            return "at @" + path + point;
        case Kind::Event:
            break;
    }
    std::string out = ev;
    for (const auto& [key, value] : fields) out += " " + key + "=" + quoted(value);
    return out;
}

}  // namespace wedding

namespace wedding {

// Describes the node at the moment of the call, for a node state that did not come in time. An
// event has nothing to look at and gives an empty text. The position is rounded to whole units, so
// it can look equal to the wanted point and still be a fraction off.
std::string AutoplaySignal::now() const {
    if (kind == Kind::Event) return "";
    engine::Node* node = locateInRunningScene(path);
    if (!node) return "there is no such node";
    engine::Rect box = worldBox(node);
    char text[96];
    std::snprintf(text, sizeof text, "it is %s, at %.0f %.0f", seen(node) ? "shown" : "not shown", box.midX(),
                  box.midY());
    return text;
}

}  // namespace wedding
