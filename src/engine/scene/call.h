#pragma once

#include "engine/scene/component.h"

namespace klomb {

/// A call that content writes as "Path:Component.Method(argument)". Only the method is needed:
/// the path defaults to the own object, and without a component every one that has the method
/// answers. Any object answers `SetActive(bool)`, and a named component `SetEnabled(bool)`.
class Call {
public:
    Call() = default;
    explicit Call(const Json& json);

    /// The object that the path leads to. Throws `DataError` unless something there answers.
    Object& Resolve(Object& from) const;
    /// `value` is passed if the call has no argument of its own.
    void Run(Object& target, const Argument& value = {}) const;

private:
    bool Addresses(const Component& component) const;
    bool IsAnsweredBy(const Component& component) const;
    bool IsSwitch(std::string_view name) const;

    Json _written;
    std::string _path;
    std::string _component;
    std::string _method;
    Argument _argument;
};

void Read(const Json& json, Call& call, const Reader&);

/// What a widget does when it is used: calls from content (one, or a list), then from code.
class Calls {
public:
    using Listener = std::function<void(const Argument&)>;

    void Add(Object& from, Call call);
    /// The listener counts as a callback of `owner`, and ends with it.
    void Add(Component& owner, Listener listener);
    void Run(const Argument& value = {}) const;
    bool IsEmpty() const { return _entries.empty(); }

private:
    std::vector<Listener> _entries;
};

void Read(const Json& json, Calls& calls, const Reader& reader);

}  // namespace klomb
