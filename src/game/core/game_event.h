#pragma once

#include <bit>
#include <tuple>

#include "engine/scene/component.h"

namespace klomb {

class CharacterBundleInstance;
class CharacterInstance;
class HatInstance;
struct Sound;

/// How an `EventObserver` sees each kind of payload.
std::string PayloadText(bool value);
std::string PayloadText(int value);
std::string PayloadText(float value);
std::string PayloadText(std::string_view text);
std::string PayloadText(Vec2 vector);
std::string PayloadText(const Object& object);
std::string PayloadText(const CharacterInstance& character);
std::string PayloadText(const CharacterBundleInstance& bundle);
std::string PayloadText(const HatInstance& hat);
std::string PayloadText(Asset<Sound> sound);
template <class Enum>
requires std::is_enum_v<Enum> std::string PayloadText(Enum value) {
    return std::string(EnumName(value));
}

/// While it lives, sees every event before the handlers do. Payloads are joined by blanks.
class EventObserver {
public:
    using Sink = std::function<void(std::string_view name, const std::string& payload)>;

    explicit EventObserver(Sink sink);
    ~EventObserver();
    EventObserver(const EventObserver&) = delete;
    EventObserver& operator=(const EventObserver&) = delete;

    /// The name of every event there is.
    static const std::vector<std::string_view>& EventNames();

private:
    Sink _sink;
};

/// What a `GameEvent` is whatever its payload: an ordered list of components' methods.
class HandlerList {
protected:
    using MethodId = std::array<std::byte, sizeof(void (Component::*)())>;
    using Call = std::function<void(void* payload)>;

    explicit HandlerList(std::string_view name);

    void Add(Component& owner, MethodId method, Call call);
    void Remove(const Component& owner, MethodId method);
    bool CallAll(void* payload) const;

    static bool IsObserved();
    void Report(std::initializer_list<std::string> payload) const;

private:
    struct Handler {
        Ref<Component> owner;
        MethodId method;
        Call call;
    };

    std::string_view _name;
    std::vector<Handler> _handlers;
};

/// Calls its handlers at once, in the order added. Adding or removing one during a fire shows at
/// the next fire. A handler whose component has been destroyed is skipped.
template <class... Payload>
class GameEvent : HandlerList {
public:
    explicit GameEvent(std::string_view name) : HandlerList(name) {}

    /// The method takes the whole payload, or nothing.
    template <class T, class Method>
    void AddHandler(T* owner, Method method) {
        Add(*owner, std::bit_cast<MethodId>(method), [owner, method](void* payload) {
            if constexpr (std::is_invocable_v<Method, T*>) {
                (owner->*method)();
            } else {
                std::apply([&](auto&... values) { (owner->*method)(values...); },
                           *static_cast<std::tuple<Payload...>*>(payload));
            }
        });
    }

    /// Removes the last such handler, if there is one.
    template <class Method>
    void RemoveHandler(const Component* owner, Method method) {
        Remove(*owner, std::bit_cast<MethodId>(method));
    }

    /// False if there was no handler.
    bool FireEvent(Payload... payload) const {
        if (IsObserved()) Report({PayloadText(payload)...});
        std::tuple<Payload...> values(payload...);
        return CallAll(&values);
    }
};

/// Subscribes the method until its component is next disabled or destroyed.
template <class... Payload, class T, class Method>
void Listen(GameEvent<Payload...>& event, T* owner, Method method) {
    event.AddHandler(owner, method);
    owner->UntilDisabled([&event, owner, method] { event.RemoveHandler(owner, method); });
}

}  // namespace klomb
