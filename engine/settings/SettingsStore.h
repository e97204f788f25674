#pragma once
// The persistent key-value store of typed settings (bool, int, string).
// Reads come from memory; every write is also committed at once to SQLite
// (one small transaction, WAL journal). Each value keeps the type it was
// written with: reading it as another type gives the caller's default.
// Use it from the main thread (writes are traced, and the trace is not
// thread-safe).

#include <memory>
#include <string>

namespace engine {

class SettingsStore {
public:
    static SettingsStore& instance();
    ~SettingsStore();

    // Loads the file at `path` (created if absent) and keeps it up to date from
    // now on; the values in memory are replaced by the file's. A file SQLite
    // finds damaged is moved aside (".corrupt") and the store starts empty.
    // A file that cannot be written (full disk, read-only, locked) is left as
    // it is and read if it can be; the store then keeps changes in memory and
    // tries the file again at each change. False = memory only for now.
    bool open(const std::string& path);
    // Flushes and closes the file; the values stay readable in memory.
    void close();
    // True while writes go to a file.
    bool isOpen() const;

    // Value of `key`, or `def` when it was never written or was written as another type.
    bool getBool(const std::string& key, bool def) const;
    int getInt(const std::string& key, int def) const;
    std::string getString(const std::string& key, const std::string& def) const;

    // Writes `key` (replacing any value of any type), persists it and traces "setting".
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    // Writes and persists `key` like setInt, with no trace line: for bookkeeping
    // kept beside the play that the play's trace must not show.
    void setIntUntraced(const std::string& key, int value);

    // Closes the file and forgets every value (tests start clean).
    void reset();

private:
    SettingsStore();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
