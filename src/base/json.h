#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace klomb {

/// Data that is not what its reader expects. The message is one line: "file:line: what".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An immutable JSON value that remembers where it was written. Copies share their contents.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;  ///< in the order written

    /// Comments are allowed. Throws `DataError` on bad syntax or nesting beyond 64 levels.
    static Json Parse(std::string_view text, std::string source);

    /// Null, written nowhere.
    Json();

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each of these throws `DataError` if the value is of another kind or out of range.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// An object's member, or nullptr if there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// An object's member; throws `DataError` if there is none.
    const Json& At(std::string_view key) const;

    /// New contents that count as written at this value's place.
    Json With(Array items) const;
    Json With(Members members) const;
    Json With(std::string text) const;

    /// Throws a `DataError` that names this value's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The same for every copy of one value, and different for every other living value.
    const void* Identity() const { return _node.get(); }

private:
    struct Node;
    class Builder;

    explicit Json(Node node);
    template <class Kind>
    const Kind& As(std::string_view expected) const;

    std::shared_ptr<const Node> _node;
};

struct Json::Member {
    std::string key;
    Json value;
};

/// The text as a JSON string literal, quotes included.
std::string QuoteJson(std::string_view text);

}  // namespace klomb
