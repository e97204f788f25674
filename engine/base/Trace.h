#pragma once
// The event trace: one JSON object per line, each with "t" (game seconds since
// start, 3 decimals) and "ev". Engine modules emit their events here; the
// `wedding` program points it at a file (--trace), tests at a memory sink.
// The event names and fields are a stable interface (see README).

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace engine::trace {

// One field value: text, integer, number or flag.
using Value = std::variant<std::string, long long, double, bool>;

struct Field {
    std::string key;
    Value value;
    Field(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    Field(std::string k, const char* v) : key(std::move(k)), value(std::string(v ? v : "")) {}
    Field(std::string k, int v) : key(std::move(k)), value(static_cast<long long>(v)) {}
    Field(std::string k, unsigned v) : key(std::move(k)), value(static_cast<long long>(v)) {}
    Field(std::string k, long long v) : key(std::move(k)), value(v) {}
    Field(std::string k, double v) : key(std::move(k)), value(v) {}
    Field(std::string k, float v) : key(std::move(k)), value(static_cast<double>(v)) {}
    Field(std::string k, bool v) : key(std::move(k)), value(v) {}
};

// A recorded event, as kept by the memory sink.
struct Event {
    double t = 0;
    std::string ev;
    std::vector<Field> fields;
    // Field value as text ("" when absent); numbers and flags are formatted as in the JSON line.
    std::string get(const std::string& key) const;
    bool has(const std::string& key) const;
};

// Emits one event to every active sink. Cheap when no sink is active.
void emit(const std::string& ev, std::initializer_list<Field> fields);
void emit(const std::string& ev, const std::vector<Field>& fields);

// Game clock used for "t" (seconds). Defaults to a clock that always says 0.
void setClock(std::function<double()> clock);

// Writes the JSON lines to `path` (truncating it). Returns false if it cannot be opened.
bool openFile(const std::string& path);
void closeFile();
// The errno of the first line the file did not take (a full disk, /dev/full), 0 while every line went in;
// the close counts too.
int fileError();

// Keeps events in memory (tests); clearMemory empties it.
void enableMemory(bool on);
const std::vector<Event>& memory();
void clearMemory();

// Hears every event as it is emitted (the autoplay waits on them); an empty function stops it.
void setObserver(std::function<void(const Event&)> observer);

// Formats one event as its JSON line (without the newline).
std::string toJsonLine(const Event& e);

}  // namespace engine::trace
