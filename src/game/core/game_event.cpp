/*
 * Delivers game events to component methods and shows them to observers. A handler list registers
 * its name when built, and firing first reports the payload as text if a sink exists, then calls
 * the handlers in order. The sinks and the names are shared by all events, while each list keeps
 * its own handlers.
 */
#include "game/core/game_event.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "game/core/events.h"
#include "game/model/character_bundle_instance.h"
#include "game/model/hat_instance.h"

namespace klomb {
namespace {

// Points into the living observers, which is why an observer cannot be copied and takes its entry
// out when it is destroyed.
std::vector<const EventObserver::Sink*> sinks;

// Filled while the events themselves are initialised, so it has to exist on demand.
std::vector<std::string_view>& Names() {
    static std::vector<std::string_view> names;
    return names;
}

}  // namespace

std::string PayloadText(bool value) {
    return value ? "true" : "false";
}

std::string PayloadText(int value) {
    return std::to_string(value);
}

std::string PayloadText(float value) {
    return FormatFixed(value, 2);
}

std::string PayloadText(std::string_view text) {
    return std::string(text);
}

std::string PayloadText(Vec2 vector) {
    return fmt::format("{},{}", vector.x, vector.y);
}

std::string PayloadText(const Object& object) {
    return object.name;
}

std::string PayloadText(const CharacterInstance& character) {
    return character.refName;
}

std::string PayloadText(const CharacterBundleInstance& bundle) {
    return bundle.refName;
}

std::string PayloadText(const HatInstance& hat) {
    return hat.refName;
}

std::string PayloadText(Asset<Sound> sound) {
    // Keeps the file name without folder or extension, so "sfx/jump.wav" is seen as "jump".
    return sound ? sound->file.stem().string() : "";
}

EventObserver::EventObserver(Sink sink) : _sink(std::move(sink)) {
    sinks.push_back(&_sink);
}

EventObserver::~EventObserver() {
    std::erase(sinks, &_sink);
}

const std::vector<std::string_view>& EventObserver::EventNames() {
    return Names();
}

HandlerList::HandlerList(std::string_view name) : _name(name) {
    // Only a view is kept, so the characters of the name must live as long as the program uses the
    // list.
    Names().push_back(name);
}

void HandlerList::Add(Component& owner, MethodId method, Call call) {
    _handlers.push_back({owner, method, std::move(call)});
}

void HandlerList::Remove(const Component& owner, MethodId method) {
    // Searches from the back, so that of two equal subscriptions the later one goes.
    const auto last = std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const Handler& h) {
        return h.owner.Get() == &owner && h.method == method;
    });
    // A reverse iterator's base is one element further on. With three handlers and a match at
    // index 2, `last.base()` is the end and `std::next(last).base()` is index 2.
    if (last != _handlers.rend()) _handlers.erase(std::next(last).base());
}

bool HandlerList::CallAll(void* payload) const {
    bool heard = false;
    // A copy, because handlers add and remove handlers.
    for (const Handler& handler : std::vector(_handlers)) {
        // Tested just before the call, so a component that an earlier handler destroyed in this
        // same fire is skipped too.
        if (!handler.owner) continue;
        heard = true;
        handler.owner->Guard([&] { handler.call(payload); });
    }
    return heard;
}

bool HandlerList::IsObserved() {
    return !sinks.empty();
}

void HandlerList::Report(std::initializer_list<std::string> payload) const {
    const std::string text = fmt::format("{}", fmt::join(payload, " "));
    for (const EventObserver::Sink* sink : sinks) (*sink)(_name, text);
}

}  // namespace klomb
