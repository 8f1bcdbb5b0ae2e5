#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace klomb {

class PreferenceFile;

/// Integers, floats and strings kept across launches. A write is readable at once and reaches
/// the disk with the next `Commit`. A key that holds another kind reads as the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Empty, and kept in memory only.
    Preferences();
    /// Kept in `folder`/prefs.db. Throws `std::runtime_error` if the folder cannot be used or
    /// another copy of the game is using it.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool Has(std::string_view key) const { return _values.contains(key); }
    const Values& All() const { return _values; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Erase(std::string_view key);
    void EraseAll();

    /// Stores every change since the last success, all or none. After a failure, which is
    /// logged once, the changes wait for the next call.
    bool Commit();

    /// What the player must be told about saved data that could not be read; usually empty.
    const std::string& Notice() const { return _notice; }

private:
    void Set(std::string_view key, Value value);
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::unique_ptr<PreferenceFile> _file;
    Values _values;
    std::set<std::string> _changed;
    std::string _notice;
    bool _failing = false;
};

}  // namespace klomb
