/*
 * Resolves inheritance between JSON objects. An object's `with` entries join a parameter list,
 * `$name` texts are filled from that list, and the body is expanded and then merged over its base
 * file. The base gets the same list by reference, so `used` marks set further down the chain are
 * seen by the object that gave the parameter. Parsed files are kept, and so are results that were
 * handed no parameters.
 */
#include "engine/content/expander.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/content/merge.h"

namespace klomb {
namespace {

/// Far deeper than any real chain of bases. A file may well contain another use of its own base,
/// so depth is what tells a cycle.
constexpr int kMaxDepth = 32;

/// Applies `change` to each value of a list or object; the same value comes back if none changed.
template <class Change>
Json MapValues(const Json& json, Change change) {
    bool changed = false;
    const auto apply = [&](Json& value) {
        Json result = change(value);
        changed |= result.Identity() != value.Identity();
        value = std::move(result);
    };
    if (json.IsArray()) {
        Json::Array items = json.AsArray();
        for (Json& item : items) apply(item);
        if (changed) return json.With(std::move(items));
    } else if (json.IsObject()) {
        Json::Members members = json.AsObject();
        for (Json::Member& member : members) apply(member.value);
        if (changed) return json.With(std::move(members));
    }
    return json;
}

Json Without(const Json& object, std::string_view key) {
    if (!object.Find(key)) return object;
    Json::Members members = object.AsObject();
    std::erase_if(members, [&](const Json::Member& member) { return member.key == key; });
    return object.With(std::move(members));
}

}  // namespace

Json Expander::Expand(const Json& json) {
    if (json.Find("base") || json.Find("with")) {
        // The list starts empty, so parameters of an enclosing object reach a nested one only
        // through `$name` texts that were filled in beforehand.
        Parameters parameters;
        return ExpandObject(json, parameters);
    }
    return MapValues(json, [this](const Json& value) { return Expand(value); });
}

Json Expander::ExpandFile(const Json& name) {
    Parameters none;
    return ExpandFile(name, none);
}

Json Expander::ExpandFile(const Json& name, Parameters& parameters) {
    const std::string& key = name.AsString();
    // Taken before `ExpandObject` runs, because that appends the file's own `with` to the list and
    // a file with defaults would then never be cached.
    const bool plain = parameters.empty();
    if (plain && _expanded.contains(key)) return _expanded.at(key);
    if (!_parsed.contains(key)) _parsed.emplace(key, _readFile(name));

    // With 32 files open, the next one fails. The guard below lowers the count on every way out,
    // exceptions included.
    if (_depth == kMaxDepth) name.Fail(fmt::format("\"{}\" is its own base", key));
    struct Deeper {
        int& depth;
        ~Deeper() { --depth; }
    } const deeper{++_depth};

    Json expanded = ExpandObject(_parsed.at(key), parameters);
    if (plain) _expanded.emplace(key, expanded);
    return expanded;
}

Json Expander::ExpandObject(const Json& object, Parameters& parameters) {
    // What is handed in from above wins over this object's own `with`.
    const size_t firstOwn = parameters.size();
    if (const Json* with = object.Find("with")) {
        for (const auto& [name, value] : with->AsObject()) {
            const auto given = std::ranges::find(parameters, name, &Parameter::name);
            if (given != parameters.end()) {
                given->used = true;
            } else {
                // The value is filled from the list so far, so an entry can refer to earlier ones:
                // after `a` = 2, a `b` of "$a" is the number 2 as well.
                parameters.push_back({name, Substitute(value, parameters)});
            }
        }
    }
    const size_t endOwn = parameters.size();

    const Json filled = Substitute(Without(object, "with"), parameters);
    // With both keys gone, `Expand` only walks the nested values; a key left in would lead
    // straight back here.
    Json body = Expand(Without(filled, "base"));
    const Json* base = filled.Find("base");
    if (!base) return body;
    if (base->IsNull()) return *base;

    Json merged = Merge(ExpandFile(*base, parameters), body);
    // This has to follow the base's expansion, which sets `used`. If `a` comes from above and
    // `with` holds `a` and `b`, the range is 1 to 2 and only `b` is checked. Entries from `endOwn`
    // on are defaults that the base added.
    for (size_t i = firstOwn; i < endOwn; ++i) {
        if (parameters[i].used) continue;
        base->Fail(
            fmt::format("\"{}\" has no parameter \"{}\"", base->AsString(), parameters[i].name));
    }
    return merged;
}

Json Expander::Substitute(const Json& json, Parameters& parameters) {
    if (parameters.empty()) return json;
    if (!json.IsString()) {
        return MapValues(json, [&](const Json& value) { return Substitute(value, parameters); });
    }
    if (json.AsString().find('$') == std::string::npos) return json;

    std::string text = json.AsString();
    for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
        // The name is the longest run of letters and digits, so "$size2" is never `size` followed
        // by a 2.
        size_t end = at + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto parameter =
            std::ranges::find(parameters, text.substr(at + 1, end - at - 1), &Parameter::name);
        if (parameter == parameters.end()) {
            at = end;
            continue;
        }
        parameter->used = true;
        const Json& value = parameter->value;
        // A text that is just one reference becomes the value itself, type included. With `size` =
        // 2.5, "$size" gives a number but "$size px" gives the text "2.5 px".
        if (end - at == json.AsString().size() && text == json.AsString()) return value;
        const std::string piece =
            value.IsNumber() ? fmt::format("{}", value.AsDouble()) : value.AsString();
        text.replace(at, end - at, piece);
        // Stepping over the inserted piece keeps a `$` inside it from being taken for another
        // parameter.
        at += piece.size();
    }
    return json.With(std::move(text));
}

}  // namespace klomb
