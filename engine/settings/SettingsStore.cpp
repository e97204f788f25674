#include "engine/settings/SettingsStore.h"

#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/base/Browser.h"
#include "engine/settings/SaveStateLog.h"
#include "engine/settings/SettingsDb.h"

namespace engine {

using settings::SettingMap;
using settings::SettingsDb;
using settings::SettingType;
using settings::SettingValue;

struct SettingsStore::Impl {
    mutable std::mutex mutex;
    SettingMap values;
    std::unique_ptr<SettingsDb> db;
    std::string path;
    settings::SaveStateLog saveLog;  // what the log has said of the file taking writes
    bool rebuilt = false;  // once an open: a file found damaged by a write was replaced

    // A file that read well but breaks on a write (damage the checks at open
    // missed): moved aside, and a fresh one gets every value in memory.
    void rebuild(const std::string& why) {
        rebuilt = true;
        db.reset();
        const std::string aside = settings::moveAside(path);
        if (!aside.empty()) db = SettingsDb::open(path).db;
        if (!db) {
            log("settings: %s broke on a write (%s); values last until the game quits", path.c_str(), why.c_str());
            saveLog.said(false);
            return;
        }
        log("settings: %s broke on a write (%s); moved to %s, its values go to a fresh file", path.c_str(),
            why.c_str(), aside.c_str());
        saveLog.said(true);
        writeAll();
    }

    // Every value in memory to the open file. False (the file closed again,
    // the failure logged if it is one) when one could not be written.
    bool writeAll() {
        std::string why;
        for (const auto& [k, v] : values)
            if (!db->write(k, v, why)) {
                db.reset();
                writeFailed(why);
                return false;
            }
        return true;
    }

    void writeFailed(const std::string& why) { saveLog.failed(why); }

    // A file that could not be written (full disk, read-only, held by another
    // process) is tried again at each change; once it takes writes it gets
    // every value in memory, so nothing written meanwhile is lost. No waiting
    // for a lock here: the game must not stall on every change.
    void retry() {
        settings::OpenResult r = SettingsDb::open(path, 0);
        if (r.db) {
            db = std::move(r.db);
            if (writeAll()) saveLog.recovered();
        } else if (r.failure == settings::OpenFailure::Corrupt && !rebuilt) {
            rebuild(r.why);
        }
    }

    std::optional<SettingValue> find(const std::string& key, SettingType type) const {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end() || it->second.type != type) return std::nullopt;
        return it->second;
    }

    void store(const std::string& key, SettingValue value, bool traced = true) {
        {
            std::lock_guard lock(mutex);
            values[key] = value;
            if (db) {
                std::string why;
                const bool written = db->write(key, value, why);
                if (!written) {
                    if (db->lastFailureIsDamage() && !rebuilt) {
                        rebuild(why);
                    } else {
                        db.reset();
                        writeFailed(why);
                    }
                }
            } else if (!path.empty()) {
                retry();
            }
            // The browser's copy on IndexedDB, right away, and whole: file by file, a WAL copied
            // beside a main file of another moment would lose values.
            if (db && browser::kFilesFlushed) {
                db->checkpoint();
                browser::persistFiles();
            }
        }
        if (!traced) return;
        const char* type = settings::typeName(value.type);
        switch (value.type) {
            case SettingType::Bool: trace::emit("setting", {{"key", key}, {"type", type}, {"value", value.number != 0}}); break;
            case SettingType::Int: trace::emit("setting", {{"key", key}, {"type", type}, {"value", value.number}}); break;
            case SettingType::String: trace::emit("setting", {{"key", key}, {"type", type}, {"value", value.text}}); break;
        }
    }
};

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) {}
SettingsStore::~SettingsStore() = default;

bool SettingsStore::open(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->db.reset();
    impl_->saveLog.finish();
    impl_->path = path;
    impl_->rebuilt = false;

    settings::OpenResult r = SettingsDb::open(path);
    if (!r.db && r.failure == settings::OpenFailure::Corrupt) {
        std::string aside = settings::moveAside(path);
        if (aside.empty()) {
            log("settings: %s is unusable (%s) and cannot be moved aside; using defaults in memory", path.c_str(),
                r.why.c_str());
        } else {
            log("settings: %s is unusable (%s); moved to %s, starting from defaults", path.c_str(), r.why.c_str(),
                aside.c_str());
            r = SettingsDb::open(path);
        }
    }
    if (!r.db && r.failure == settings::OpenFailure::Unavailable) {
        // The file is kept as it is: its values are read if they can be, and
        // the game plays on them without saving.
        std::string readWhy;
        if (!r.read) r.read = SettingsDb::readOnly(path, r.values, readWhy);
        if (r.read)
            log("settings: cannot write %s (%s); its values read, playing on without saving, trying again at the next "
                "change", path.c_str(), r.why.c_str());
        else
            log("settings: cannot open %s (%s); playing on defaults without saving, trying again at the next change",
                path.c_str(), r.why.c_str());
    }
    impl_->values = std::move(r.values);
    impl_->db = std::move(r.db);
    impl_->saveLog.start(path, impl_->db != nullptr);
    return impl_->db != nullptr;
}

void SettingsStore::close() {
    std::lock_guard lock(impl_->mutex);
    impl_->db.reset();
    impl_->saveLog.finish();
    impl_->path.clear();  // nothing reopens it
}

bool SettingsStore::isOpen() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->db != nullptr;
}

bool SettingsStore::getBool(const std::string& key, bool def) const {
    auto v = impl_->find(key, SettingType::Bool);
    return v ? v->number != 0 : def;
}

int SettingsStore::getInt(const std::string& key, int def) const {
    auto v = impl_->find(key, SettingType::Int);
    return v ? static_cast<int>(v->number) : def;
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
    auto v = impl_->find(key, SettingType::String);
    return v ? v->text : def;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    impl_->store(key, SettingValue{SettingType::Bool, value ? 1 : 0, {}});
}

void SettingsStore::setInt(const std::string& key, int value) {
    impl_->store(key, SettingValue{SettingType::Int, value, {}});
}

void SettingsStore::setIntUntraced(const std::string& key, int value) {
    impl_->store(key, SettingValue{SettingType::Int, value, {}}, false);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    impl_->store(key, SettingValue{SettingType::String, 0, value});
}

void SettingsStore::reset() {
    std::lock_guard lock(impl_->mutex);
    impl_->db.reset();
    impl_->values.clear();
    impl_->path.clear();
    impl_->saveLog = {};
}

}  // namespace engine
