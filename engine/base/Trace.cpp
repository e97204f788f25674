/*
 * Stamps each event with the game clock and hands it to whichever sinks are on: a file of JSON
 * lines, an observer and a list in memory. All of them live in one shared state, and an event
 * emitted while none is on is dropped, so a sink has to be set up before the events it should
 * receive.
 */
#include "engine/base/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace engine::trace {

namespace {

struct State {
    std::function<double()> clock = [] { return 0.0; };
    std::ofstream file;
    int fileErrno = 0;  // why the file stopped taking lines (0 while it takes them)
    bool memoryOn = false;
    std::vector<Event> events;
    std::function<void(const Event&)> observer;
    std::recursive_mutex mutex;  // an observer may emit
};

State& state() {
    static State s;
    return s;
}

nlohmann::json toJson(const Value& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// Rounds to the three decimals the file shows, so the observer and the memory list see the same
// time as the line: 1.23456 becomes 1235 / 1000 = 1.235.
double roundMillis(double t) { return std::round(t * 1000.0) / 1000.0; }

}  // namespace

std::string Event::get(const std::string& key) const {
    for (const Field& f : fields) {
        if (f.key != key) continue;
        // Text goes back as it is, since dump() would wrap it in quotes. With a repeated key the
        // first field wins here, while the JSON line keeps the last.
        if (auto s = std::get_if<std::string>(&f.value)) return *s;
        return toJson(f.value).dump();
    }
    return "";
}

bool Event::has(const std::string& key) const {
    for (const Field& f : fields)
        if (f.key == key) return true;
    return false;
}

std::string toJsonLine(const Event& e) {
    nlohmann::ordered_json j;
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", e.t);
    // "t" keeps exactly three decimals, so it is written as a raw number.
    j["t"] = nlohmann::ordered_json::parse(t);
    j["ev"] = e.ev;
    for (const Field& f : e.fields) j[f.key] = toJson(f.value);
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw from inside emit.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void emit(const std::string& ev, const std::vector<Field>& fields) {
    State& s = state();
    // The game's thread emits; a log line of the main thread while a worker gets the game's first
    // screen ready (start-up) must not interleave with it.
    std::lock_guard lock(s.mutex);
    if (!s.file.is_open() && !s.memoryOn && !s.observer) return;
    Event e{roundMillis(s.clock()), ev, fields};
    if (s.file.is_open() && s.fileErrno == 0) {
        // Cleared first so an older error is not taken for this write's; EIO stands in when the
        // stream fails without setting errno. After one failure no further line is tried.
        errno = 0;
        s.file << toJsonLine(e) << '\n' << std::flush;
        if (!s.file.good()) s.fileErrno = errno ? errno : EIO;
    }
    if (s.observer) s.observer(e);
    // Comes last because it moves the event away. An event the observer emits is therefore stored
    // before this one, though it follows it in the file.
    if (s.memoryOn) s.events.push_back(std::move(e));
}

void emit(const std::string& ev, std::initializer_list<Field> fields) {
    State& s = state();
    if (!s.file.is_open() && !s.memoryOn && !s.observer) return;
    emit(ev, std::vector<Field>(fields));
}

void setClock(std::function<double()> clock) { state().clock = std::move(clock); }

bool openFile(const std::string& path) {
    State& s = state();
    s.file.close();
    s.fileErrno = 0;
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

int fileError() { return state().fileErrno; }

void closeFile() {
    State& s = state();
    if (!s.file.is_open()) return;
    errno = 0;
    s.file.close();
    if (s.file.fail() && s.fileErrno == 0) s.fileErrno = errno ? errno : EIO;
}

void setObserver(std::function<void(const Event&)> observer) { state().observer = std::move(observer); }

void enableMemory(bool on) { state().memoryOn = on; }
const std::vector<Event>& memory() { return state().events; }
void clearMemory() { state().events.clear(); }

}  // namespace engine::trace
