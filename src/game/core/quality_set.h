#pragma once

#include "game/core/boot_controller.h"

namespace klomb {

/// Sets up the display and keeps the frame cap in step with the battery saver.
class QualitySet final : public BootController {
public:
    /// How the replay is recorded.
    struct Capture {
        int size;     ///< pixels, both ways
        int quality;  ///< lower is finer and slower
        float wait;   ///< seconds between frames
    };

    /// What a system with that version string can afford.
    static Capture CaptureFor(std::string_view operatingSystem);

    void Subscribe() override;

private:
    void Load();
    void OnSettingsSaved();
};

}  // namespace klomb
