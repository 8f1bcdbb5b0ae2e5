#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace klomb {

/// The values an event may carry, in the order they were added.
using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Where the game's few events go.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Send(const std::string& name, const AnalyticsFields& fields) = 0;
};

}  // namespace klomb
