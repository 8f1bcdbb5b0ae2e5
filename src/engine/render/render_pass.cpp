/*
 * Collects draw callbacks with their depth along the view direction, then runs them in sorted
 * order.
 */
#include "engine/render/render_pass.h"

#include <tuple>

namespace klomb {

void BlendQueue::Add(int sortingKey, Vec3 position, std::function<void()> draw) {
    const float depth = glm::dot(position - _view.position, _view.forward);
    _entries.push_back({sortingKey, depth, std::move(draw)});
}

void BlendQueue::Draw() {
    // Negated depth puts 8 before 2; ties keep their insertion order.
    std::ranges::stable_sort(_entries, {}, [](const Entry& entry) {
        return std::tuple(entry.sortingKey, -entry.depth);
    });
    for (const Entry& entry : _entries) entry.draw();
}

}  // namespace klomb
