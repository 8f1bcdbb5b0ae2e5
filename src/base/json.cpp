/*
 * Parses JSON into shared, immutable nodes that carry their source and line, so that a reader's
 * complaint can point at the spot. The parser pulls characters through a line-counting iterator
 * and sends events to a builder, which keeps open containers on a stack and hands each finished
 * value to its parent. Typed reads check the kind held, and failures become a DataError that names
 * the place.
 */
#include "base/json.h"

#include <cmath>
#include <limits>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace klomb {
namespace {

constexpr size_t kMaxDepth = 64;

/// Walks a text for the parser and counts the lines it passes.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    // A pointer, so that copies of the iterator all report to the one `Builder::line`.
    int* tokenLine;  ///< line of the last character read that was no line end
    int line = 1;

    reference operator*() const { return *at; }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
    LineCountingIterator& operator++() {
        // The parser must read one character past a number to find its end. If that is a line end,
        // `tokenLine` stays put and the number keeps its own line.
        if (*at++ == '\n') {
            ++line;
        } else {
            *tokenLine = line;
        }
        return *this;
    }
};

}  // namespace

struct Json::Node {
    // `As` indexes its list of kind names by this order, so the two must change together.
    std::variant<std::monostate, bool, double, std::string, Array, Members> value;
    // Shared by the nodes of one parse; null for a value written nowhere.
    std::shared_ptr<const std::string> source;
    int line = 0;
};

/// Receives the parser's events, under the names that the parser gives them.
class Json::Builder {
public:
    explicit Builder(std::string source)
        : _source(std::make_shared<const std::string>(std::move(source))) {}

    int line = 1;
    Json result;

    bool null() { return Add(Here(std::monostate{})); }
    bool boolean(bool value) { return Add(Here(value)); }
    bool number_integer(int64_t value) { return Add(Here(static_cast<double>(value))); }
    bool number_unsigned(uint64_t value) { return Add(Here(static_cast<double>(value))); }
    bool number_float(double value, const std::string&) { return Add(Here(value)); }
    bool string(std::string& value) { return Add(Here(std::move(value))); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(size_t) { return Open(Here(Array{})); }
    bool start_object(size_t) { return Open(Here(Members{})); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(std::string& name) {
        // The member holds a null until `Add` fills in the value that follows the key.
        std::get<Members>(_open.back().value).push_back({std::move(name), {}});
        return true;
    }

    // Fail throws, so nothing is returned to the parser. The library's prefix is cut off, as Fail
    // adds the source and line itself.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        const size_t detail = message.find("syntax error");
        Json(Here(false)).Fail(detail == message.npos ? "not valid JSON" : message.substr(detail));
    }

private:
    Node Here(decltype(Node::value) value) const { return {std::move(value), _source, line}; }

    bool Open(Node node) {
        // With 64 containers open, the 65th fails. The limit also bounds the recursion when nested
        // nodes are destroyed.
        if (_open.size() == kMaxDepth) Json(std::move(node)).Fail("nested too deeply");
        _open.push_back(std::move(node));
        return true;
    }

    bool Close() {
        // The node leaves the stack before Add runs, because Add takes the top as the parent. It
        // keeps the line of its opening bracket.
        Node node = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(node));
    }

    // Puts a finished value where it belongs: the result if nothing is open, the end of an open
    // list, or the member that `key` pushed last. For {"a":[1]}, 1 joins the list, and closing the
    // list stores it under "a".
    bool Add(Node node) {
        Json value(std::move(node));
        if (_open.empty()) {
            result = std::move(value);
        } else if (auto* items = std::get_if<Array>(&_open.back().value)) {
            items->push_back(std::move(value));
        } else {
            std::get<Members>(_open.back().value).back().value = std::move(value);
        }
        return true;
    }

    std::shared_ptr<const std::string> _source;
    std::vector<Node> _open;
};

Json Json::Parse(std::string_view text, std::string source) {
    Builder builder(std::move(source));
    // Strict mode refuses further content after the value. The returned flag is not needed, since
    // syntax errors leave as exceptions.
    nlohmann::json::sax_parse(LineCountingIterator{text.data(), &builder.line},
                              LineCountingIterator{text.data() + text.size(), &builder.line},
                              &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return builder.result;
}

Json::Json() {
    // One node serves every default-made null, so later ones allocate nothing.
    static const auto null = std::make_shared<const Node>();
    _node = null;
}

Json::Json(Node node) : _node(std::make_shared<const Node>(std::move(node))) {}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_node->value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_node->value);
}

bool Json::IsNumber() const {
    return std::holds_alternative<double>(_node->value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_node->value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(_node->value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(_node->value);
}

// The shared path of the typed readers: AsInt on a string fails with "expected a whole number,
// found a text".
template <class Kind>
const Kind& Json::As(std::string_view expected) const {
    if (const Kind* value = std::get_if<Kind>(&_node->value)) return *value;
    constexpr std::string_view kKinds[] = {"null",   "a flag", "a number",
                                           "a text", "a list", "an object"};
    Fail(fmt::format("expected {}, found {}", expected, kKinds[_node->value.index()]));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int Json::AsInt() const {
    const double value = As<double>("a whole number");
    // Checked before the cast, which is undefined out of range. 3.0 passes and 2.5 fails; the
    // limit is symmetric, so -2147483648 is refused too.
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max()) {
        Fail(fmt::format("expected a whole number, found {}", value));
    }
    return static_cast<int>(value);
}

float Json::AsFloat() const {
    // The range is tested as a double, since casting too large a value is undefined: 1e39 fails
    // here but passes AsDouble.
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    return As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}

const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    // A linear search in written order; the builder keeps duplicate keys, and the first one wins.
    for (const Member& member : AsObject()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    Fail(fmt::format("\"{}\" is missing", key));
}

Json Json::With(Array items) const {
    return Json(Node{std::move(items), _node->source, _node->line});
}

Json Json::With(Members members) const {
    return Json(Node{std::move(members), _node->source, _node->line});
}

Json Json::With(std::string text) const {
    return Json(Node{std::move(text), _node->source, _node->line});
}

void Json::Fail(std::string_view problem) const {
    // A value written nowhere has no place to name, so the message stands alone.
    if (!_node->source) throw DataError(std::string(problem));
    throw DataError(fmt::format("{}:{}: {}", *_node->source, _node->line, problem));
}

std::string QuoteJson(std::string_view text) {
    // Non-ASCII text stays as UTF-8, and invalid bytes become the replacement character instead of
    // raising an exception.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace klomb
