#pragma once

#include <algorithm>
#include <vector>

namespace klomb {

class Component;

/// Components in the order added. It may change while it is walked: one that is removed is not
/// visited any more, and one that is added waits for the next walk.
class ComponentList {
public:
    void Add(Component& component) { _slots.push_back(&component); }

    void Remove(Component& component) {
        *std::find(_slots.rbegin(), _slots.rend(), &component) = nullptr;
        _hasGaps = true;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (size_t i = 0, count = _slots.size(); i < count; ++i) {
            if (_slots[i]) visit(*_slots[i]);
        }
    }

    /// Never during a walk.
    void CloseGaps() {
        if (_hasGaps) std::erase(_slots, nullptr);
        _hasGaps = false;
    }

private:
    std::vector<Component*> _slots;
    bool _hasGaps = false;
};

}  // namespace klomb
