#pragma once

#include <map>
#include <memory>

namespace klomb {

/// Keeps an OpenGL counterpart for each shared `Source`, until the source is gone.
template <class Source, class Counterpart>
class GpuCache {
public:
    /// `make` returns a `unique_ptr` to the counterpart; it is called only if there is none yet.
    template <class Make>
    Counterpart& Of(const std::shared_ptr<const Source>& source, Make make) {
        auto found = _entries.find(source);
        if (found == _entries.end()) found = _entries.emplace(source, make()).first;
        return *found->second;
    }

    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Source>, std::unique_ptr<Counterpart>, std::owner_less<>> _entries;
};

}  // namespace klomb
