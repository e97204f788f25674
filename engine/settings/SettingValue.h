#pragma once
// One stored setting: its type and its value (internal to the settings store).

#include <string>

namespace engine::settings {

// Stored as the "type" column; the numbers are part of the file format.
enum class SettingType : int { Bool = 0, Int = 1, String = 2 };

struct SettingValue {
    SettingType type = SettingType::Bool;
    long long number = 0;  // bool (0/1) and int values
    std::string text;      // string values
};

// "bool", "int" or "string", as traced.
inline const char* typeName(SettingType type) {
    switch (type) {
        case SettingType::Bool: return "bool";
        case SettingType::Int: return "int";
        case SettingType::String: return "string";
    }
    return "?";
}

}  // namespace engine::settings
