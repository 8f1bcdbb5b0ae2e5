#pragma once

#include <functional>
#include <map>

#include "base/json.h"

namespace klomb {

/// Rewrites every object that has a `base` or a `with` into the plain object that it stands for.
/// Values that do not change keep their identity, so what is shared is also loaded only once.
class Expander {
public:
    using FileReader = std::function<Json(const Json& name)>;

    explicit Expander(FileReader readFile) : _readFile(std::move(readFile)) {}

    Json Expand(const Json& json);
    Json ExpandFile(const Json& name);

private:
    struct Parameter {
        std::string name;
        Json value;
        bool used = false;
    };
    using Parameters = std::vector<Parameter>;

    Json ExpandObject(const Json& object, Parameters& parameters);
    Json ExpandFile(const Json& name, Parameters& parameters);
    static Json Substitute(const Json& json, Parameters& parameters);

    FileReader _readFile;
    std::map<std::string, Json> _parsed;
    std::map<std::string, Json> _expanded;  ///< files as they read with their own defaults
    int _depth = 0;                         ///< files being expanded
};

}  // namespace klomb
