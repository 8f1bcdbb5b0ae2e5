/*
 * Splits a written call such as "Arm/Hand:Door.Open(1)" into path, component, method and argument,
 * and runs it later. Parsing needs no object; Resolve then follows the path and checks that
 * something there answers, so a bad call fails while it is being added. Calls keeps each entry as
 * a function bound to a Ref, and hands it the value given to Run.
 */
#include "engine/scene/call.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/content/merge.h"

namespace klomb {
namespace {

/// Cuts everything up to `mark` off the front of `text` and returns it; empty without the mark.
std::string TakeUntil(std::string& text, char mark) {
    const size_t at = text.rfind(mark);
    if (at == text.npos) return "";
    std::string front = text.substr(0, at);
    text.erase(0, at + 1);
    return front;
}

}  // namespace

// The argument is cut off first, so that a dot or colon inside it is not taken for a separator.
// The path goes next, as it may hold dots itself: "../Lamp:Light.Fade(0.5)" gives "../Lamp",
// "Light", "Fade" and "0.5".
Call::Call(const Json& json) : _written(json), _method(json.AsString()) {
    if (const size_t open = _method.find('('); open != _method.npos) {
        if (!_method.ends_with(')')) json.Fail("the call lacks its closing bracket");
        const std::string argument = _method.substr(open + 1, _method.size() - open - 2);
        // Empty brackets count as no argument, so Run passes on its own value instead.
        if (!argument.empty()) _argument = argument;
        _method.resize(open);
    }
    _path = TakeUntil(_method, ':');
    _component = TakeUntil(_method, '.');
}

Object& Call::Resolve(Object& from) const {
    const Ref<Object> target = from.Find(_path);
    if (!target) _written.Fail(fmt::format("there is no object at \"{}\"", _path));

    const bool answered = (_component.empty() && IsSwitch("SetActive")) ||
                          std::ranges::any_of(target->Components(), [this](const auto& component) {
                              return IsAnsweredBy(*component);
                          });
    if (!answered) {
        _written.Fail(
            fmt::format("nothing on \"{}\" answers \"{}\"", target->name, _written.AsString()));
    }
    return *target;
}

void Call::Run(Object& target, const Argument& value) const {
    const Argument& argument = _argument.index() != 0 ? _argument : value;
    const std::optional<bool> on = ArgumentAs<bool>(argument);
    // The object takes this itself, and its components do not hear of it.
    if (_component.empty() && _method == "SetActive" && on) return target.SetActive(*on);

    bool answered = false;
    for (size_t i = 0; i < target.Components().size(); ++i) {
        Component& component = *target.Components()[i];
        if (!Addresses(component)) continue;
        if (_method == "SetEnabled" && on) return component.SetEnabled(*on);
        answered |= component.Send(_method, argument);
    }
    // A call written without an argument is checked by name alone in IsAnsweredBy, so the value
    // that arrives here may still fit no method.
    if (!answered) LogError(fmt::format("\"{}\" lacks its argument", _written.AsString()));
}

bool Call::Addresses(const Component& component) const {
    return _component.empty() || component.Type().name == _component;
}

bool Call::IsAnsweredBy(const Component& component) const {
    if (!Addresses(component)) return false;
    if (!_component.empty() && IsSwitch("SetEnabled")) return true;
    return std::ranges::any_of(component.Type().methods, [this](const MethodInfo& method) {
        return method.name == _method &&
               (_argument.index() == 0 || (method.accepts && method.accepts(_argument)));
    });
}

bool Call::IsSwitch(std::string_view name) const {
    return _method == name && (_argument.index() == 0 || ArgumentAs<bool>(_argument));
}

void Read(const Json& json, Call& call, const Reader&) {
    call = Call(json);
}

void Calls::Add(Object& from, Call call) {
    const Ref<Object> target = call.Resolve(from);
    // The path is not followed again: renaming or moving the target later changes nothing, and
    // once it is destroyed the entry does nothing.
    _entries.push_back([target, call = std::move(call)](const Argument& value) {
        if (target) call.Run(*target, value);
    });
}

void Calls::Add(Component& owner, Listener listener) {
    _entries.push_back([owner = Ref(owner), listener = std::move(listener)](const Argument& value) {
        if (owner) owner->Guard([&] { listener(value); });
    });
}

void Calls::Run(const Argument& value) const {
    // A copy, since a call may add more.
    for (const Listener& entry : std::vector(_entries)) entry(value);
}

void Read(const Json& json, Calls& calls, const Reader& reader) {
    if (!reader.owner) json.Fail("only a component can make calls");
    // Wrapping the value in an array lets a single call and a list take the same way.
    for (const Json& call : Flatten(json.With(Json::Array{json}))) {
        calls.Add(*reader.owner, Call(call));
    }
}

}  // namespace klomb
