#include "engine/settings/SettingsStore.h"

#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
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
    bool writeFailureLogged = false;
    bool rebuilt = false;  // once an open: a file found damaged by a write was replaced

    // A file that read well but breaks on a write (damage the checks at open
    // missed): moved aside, and a fresh one gets every value in memory.
    void rebuild(const std::string& why) {
        rebuilt = true;
        db.reset();
        const std::string aside = settings::moveAside(path);
        settings::OpenFailure failure;
        std::string openWhy;
        SettingMap ignored;
        if (!aside.empty()) db = SettingsDb::open(path, ignored, failure, openWhy);
        if (!db) {
            log("settings: %s broke on a write (%s); values last until the game quits", path.c_str(), why.c_str());
            return;
        }
        std::string writeWhy;
        for (const auto& [k, v] : values) db->write(k, v, writeWhy);
        log("settings: %s broke on a write (%s); moved to %s, its values written to a fresh file", path.c_str(),
            why.c_str(), aside.c_str());
    }

    std::optional<SettingValue> find(const std::string& key, SettingType type) const {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end() || it->second.type != type) return std::nullopt;
        return it->second;
    }

    void store(const std::string& key, SettingValue value) {
        {
            std::lock_guard lock(mutex);
            values[key] = value;
            if (db) {
                std::string why;
                if (!db->write(key, value, why)) {
                    if (db->lastFailureIsDamage() && !rebuilt) {
                        rebuild(why);
                    } else if (!writeFailureLogged) {
                        writeFailureLogged = true;
                        log("settings: cannot write %s (%s); later values may not survive a restart", path.c_str(),
                            why.c_str());
                    }
                }
            }
        }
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
    impl_->path = path;
    impl_->writeFailureLogged = false;
    impl_->rebuilt = false;

    settings::OpenFailure failure;
    std::string why;
    SettingMap loaded;
    impl_->db = SettingsDb::open(path, loaded, failure, why);
    if (!impl_->db && failure == settings::OpenFailure::Corrupt) {
        std::string aside = settings::moveAside(path);
        if (aside.empty()) {
            log("settings: %s is unusable (%s) and cannot be moved aside; using defaults in memory", path.c_str(),
                why.c_str());
        } else {
            log("settings: %s is unusable (%s); moved to %s, starting from defaults", path.c_str(), why.c_str(),
                aside.c_str());
            impl_->db = SettingsDb::open(path, loaded, failure, why);
        }
    }
    if (!impl_->db && failure == settings::OpenFailure::Unavailable)
        log("settings: cannot open %s (%s); values last until the game quits", path.c_str(), why.c_str());
    impl_->values = std::move(loaded);
    return impl_->db != nullptr;
}

void SettingsStore::close() {
    std::lock_guard lock(impl_->mutex);
    impl_->db.reset();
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

void SettingsStore::setString(const std::string& key, const std::string& value) {
    impl_->store(key, SettingValue{SettingType::String, 0, value});
}

void SettingsStore::reset() {
    std::lock_guard lock(impl_->mutex);
    impl_->db.reset();
    impl_->values.clear();
    impl_->path.clear();
}

}  // namespace engine
