/*
 * Reads and writes work on a map in memory, while `_changed` notes the keys touched since the last
 * successful commit. `Commit` hands both to the file, which writes the noted keys still in the map
 * and deletes those gone from it. The destructor commits too, so changes made after the owner's
 * last `Commit` are still tried once more.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include "base/log.h"
#include "platform/preference_file.h"

namespace klomb {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder)
    : _file(std::make_unique<PreferenceFile>(folder)) {
    try {
        _values = _file->Load();
    } catch (const PreferenceFile::Damaged& error) {
        const std::filesystem::path aside = _file->MoveAside();
        LogWarning(fmt::format("{}: unreadable saved data: {}", aside.string(), error.what()));
        _notice = fmt::format(
            "Your saved progress could not be read, so Klomb starts afresh. The old file is "
            "kept in the data folder as {}.",
            aside.filename().string());
        // Only after the move is the name free, so this `Load` finds no file and makes a new one.
        // If it throws as well, nothing catches it here and the constructor fails.
        _values = _file->Load();
    }
}

Preferences::~Preferences() {
    Commit();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // The kind must match exactly: a stored int 3 asked for as a float gives null here, so the
    // caller gets the fallback and not 3.0.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // `value` is copied, not moved, because the comparison and the assignment below still need it.
    // Writing an equal value leaves the key unmarked, but int 1 over float 1.0 differs in kind and
    // counts as a change.
    const auto [entry, added] = _values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    _changed.insert(entry->first);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Erase(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    // The name must be copied out before `erase` destroys the entry that `found` points to.
    _changed.insert(found->first);
    _values.erase(found);
}

void Preferences::EraseAll() {
    for (const auto& [key, value] : _values) _changed.insert(key);
    _values.clear();
}

bool Preferences::Commit() {
    try {
        // Without a file there is nothing to store, so the marks are dropped and the call
        // succeeds.
        if (_file && !_changed.empty()) _file->Store(_changed, _values);
        _changed.clear();
        _failing = false;
    } catch (const std::runtime_error& error) {
        if (!_failing) LogError(fmt::format("cannot save, will try again: {}", error.what()));
        _failing = true;
    }
    return !_failing;
}

}  // namespace klomb
