#pragma once
// Engine log: printf-style lines to standard error. Every line is also handed
// to the event trace as a "log" event, so headless runs can check them.

namespace engine {

// Writes one formatted line (a newline is added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Silences standard error output (the trace still receives the lines); tests use it.
void setLogQuiet(bool quiet);

}  // namespace engine
