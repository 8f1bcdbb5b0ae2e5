#pragma once

#include <functional>
#include <vector>

#include "base/json.h"
#include "base/math.h"
#include "engine/animation/ease.h"

namespace klomb {

/// Up to four numbers that change over the length of a clip: keys, with a sine wave on top.
class Curve {
public:
    /// What a curve needs to know of the track and the clip that it is written in.
    struct Setting {
        std::function<Vec4(const Json&)> readValue;
        Ease ease;             ///< for keys that name none
        bool stepped = false;  ///< the values cannot be blended
        Json siblings;         ///< the clip's tracks, which "copy" may name
    };

    /// A constant, a list of keys, or an object with "keys", "copy", "wave", "times" and "phase".
    Curve(const Json& json, const Setting& setting) { Read(json, setting, 0); }

    /// When the last key is reached; 0 for a constant.
    float LastKeyTime() const { return _keys.back().time; }
    bool HasWave() const { return _wave != Vec4(0); }

    /// `time` is in 0..`length`, in seconds.
    Vec4 Sample(float time, float length) const;

private:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = {};  ///< of the way here from the key before
        Vec4 slope{0};   ///< per second; only smooth stretches use it
    };

    void Read(const Json& json, const Setting& setting, int copyDepth);
    void ReadKeys(const Json& json, const Setting& setting);
    void FindSlopes();
    Vec4 SampleKeys(float time) const;

    std::vector<Key> _keys{Key{}};
    Vec4 _wave{0};
    float _cycles = 1;  ///< of the wave, per clip
    float _phase = 0;   ///< the share of the clip by which it runs ahead
    Vec4 _times{1};
};

}  // namespace klomb
