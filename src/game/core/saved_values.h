#pragma once

#include <limits>

#include "game/model/character_instance.h"
#include "game/model/hat_instance.h"
#include "game/model/ref_name.h"
#include "platform/preferences.h"

namespace klomb {

/// A key of the preferences with its kind and what it reads as while absent. Each part of the
/// pattern in square brackets is a placeholder.
template <class T>
struct SaveKey {
    std::string_view pattern;
    T fallback{};
};
using IntKey = SaveKey<int>;
using FloatKey = SaveKey<float>;
using FlagKey = SaveKey<bool>;  ///< stored as 1 or 0
using TextKey = SaveKey<std::string_view>;

/// The preferences seen through typed keys. Trailing arguments fill the placeholders in order.
class SavedValues {
public:
    explicit SavedValues(Preferences& preferences) : _preferences(preferences) {}

    template <class T>
    auto Get(SaveKey<T> key, const auto&... names) const {
        return Read(Fill(key.pattern, names...), key.fallback);
    }

    template <class T>
    void Set(SaveKey<T> key, std::type_identity_t<T> value, const auto&... names) const {
        Write(Fill(key.pattern, names...), value);
    }

    /// An absent key counts as zero, whatever its fallback. A count stops at the ends of its
    /// range, however far out a damaged or meddled-with store put it.
    template <class T>
    void Add(SaveKey<T> key, std::type_identity_t<T> amount, const auto&... names) const {
        const std::string name = Fill(key.pattern, names...);
        Write(name, Sum(Read(name, T{}), amount));
    }

    /// The key itself, whatever its kind.
    void Erase(std::string_view pattern, const auto&... names) const {
        _preferences.Erase(Fill(pattern, names...));
    }

private:
    using Name = std::string_view;

    static std::string Fill(Name pattern, const auto&... names) {
        std::string key(pattern);
        (FillNext(key, Spell(names)), ...);
        return key;
    }
    static void FillNext(std::string& key, Name name) {
        const size_t open = key.find('[');
        key.replace(open, key.find(']', open) + 1 - open, name);
    }
    static int Sum(int total, int amount) {
        int sum = 0;
        if (!__builtin_add_overflow(total, amount, &sum)) return sum;
        return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    static float Sum(float total, float amount) { return total + amount; }
    static Name Spell(Name name) { return name; }
    static Name Spell(const CharacterInstance& character) { return character.refName; }
    static Name Spell(const HatInstance& hat) { return hat.refName; }
    static std::string Spell(int number) { return std::to_string(number); }

    int Read(Name key, int fallback) const { return _preferences.GetInt(key, fallback); }
    bool Read(Name key, bool fallback) const { return _preferences.GetInt(key, fallback) == 1; }
    float Read(Name key, float fallback) const { return _preferences.GetFloat(key, fallback); }
    std::string Read(Name key, Name absent) const { return _preferences.GetString(key, absent); }
    void Write(Name key, int value) const { _preferences.SetInt(key, value); }
    void Write(Name key, float value) const { _preferences.SetFloat(key, value); }
    void Write(Name key, Name value) const { _preferences.SetString(key, value); }

    Preferences& _preferences;
};

}  // namespace klomb
