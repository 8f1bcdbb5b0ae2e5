/*
 * Turns the near pairs of a step into notices for touches that begin. Report compares each pair
 * with the ids kept from its previous call, works out all the touches, and only then calls
 * listeners through Tell, once for each side. A pair missing from one call is forgotten and can
 * begin again.
 */
#include "engine/physics/contact_reporter.h"

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace klomb {
namespace {

struct Beginning {
    ProbePair pair;
    Touch touch;
};

void Tell(const Probe& own, const Probe& other, Vec3 point) {
    const Contact contact{other.collider->Owner(), point};
    const auto notice = own.IsSolid() && other.IsSolid() ? &ContactListener::OnCollisionEnter
                                                         : &ContactListener::OnTriggerEnter;
    const auto tell = [&](ContactListener& listener) { (listener.*notice)(contact); };
    Object& object = own.collider->Owner();
    object.Notify<ContactListener>(tell);
    // The body's object hears of it too, unless it is the collider's own object, which would be
    // told twice.
    if (own.body && &own.body->Owner() != &object) own.body->Owner().Notify<ContactListener>(tell);
}

}  // namespace

void ContactReporter::Report(std::span<const ProbePair> pairs) {
    std::vector<std::pair<int, int>> touching;
    std::vector<Beginning> beginnings;
    for (const auto& [a, b] : pairs) {
        if (!a->listens && !b->listens) continue;
        // Smaller id first, so that 7 with 3 and 3 with 7 are the same pair.
        const std::pair<int, int> ids = std::minmax(a->id, b->id);
        if (std::ranges::binary_search(_touching, ids)) {
            // Only the end of the sweeps counts here: a pair that has parted by then is dropped.
            if (TouchAt(a->sweep, b->sweep, 1)) touching.push_back(ids);
        } else if (const auto touch = FirstTouch(a->sweep, b->sweep)) {
            touching.push_back(ids);
            beginnings.push_back({{a, b}, *touch});
        }
    }
    // The next call searches this by halves, which needs it sorted.
    std::ranges::sort(touching);
    _touching = std::move(touching);

    std::ranges::stable_sort(beginnings, {}, [](const Beginning& each) { return each.touch.time; });
    for (const auto& [pair, touch] : beginnings) {
        // An earlier notice may have switched one of them off.
        if (!pair.a->collider->IsLive() || !pair.b->collider->IsLive()) continue;
        Tell(*pair.a, *pair.b, touch.point);
        Tell(*pair.b, *pair.a, touch.point);
    }
}

}  // namespace klomb
