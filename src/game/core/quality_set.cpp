/*
 * Picks how replays are recorded and applies the display settings. Subscribe applies the frame cap
 * at once, so it holds before any load stage runs. Load then applies it again, keeps the screen
 * awake, sets up the recorder if there is one, and announces the resolution. Later saves of the
 * settings come back through OnSettingsSaved.
 */
#include "game/core/quality_set.h"

#include "game/core/events.h"
#include "game/core/save_keys.h"
#include "game/online/gif_controller.h"
#include "platform/device.h"

namespace klomb {

QualitySet::Capture QualitySet::CaptureFor(std::string_view operatingSystem) {
    constexpr Capture kModest{256, 50, 0.055f};
    constexpr std::pair<std::string_view, Capture> kByVersion[]{
        {"4.", kModest},
        {"5.", kModest},
        {"6.", {300, 30, 0.033f}},
        {"7.", {300, 25, 0.033f}},
    };
    // The first entry found anywhere in the string wins, so the order of the table matters.
    // "6.0.1" passes over "4." and "5." and gets 300, 30 and 0.033.
    for (const auto& [version, capture] : kByVersion) {
        if (operatingSystem.find(version) != std::string_view::npos) return capture;
    }
    // A string that holds none of the listed versions gets the modest capture.
    return kModest;
}

void QualitySet::Subscribe() {
    Listen(Events::LOAD_0_PREFS, this, &QualitySet::Load);
    Listen(Events::SETTINGS_SAVED, this, &QualitySet::OnSettingsSaved);
    OnSettingsSaved();
}

void QualitySet::Load() {
    OnSettingsSaved();
    Service<Device>().keepAwake = true;
    if (GIFController* recorder = GIFController::Instance().Get()) {
        const Capture capture = CaptureFor(Device::OperatingSystem());
        recorder->Initialize(capture.size, capture.size, capture.quality, capture.wait);
    }
    Events::ASPECT_SET.FireEvent(Device::Resolution());
}

void QualitySet::OnSettingsSaved() {
    // Not through the store, because the first call comes before that has loaded.
    const bool saving = SavedValues(Service<Preferences>()).Get(keys::kBatterySaver);
    // Read afresh on each call, so a changed battery saver takes effect with the next
    // SETTINGS_SAVED.
    Service<Device>().frameCap = saving ? 30 : 60;
}

}  // namespace klomb
