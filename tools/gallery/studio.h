#pragma once

#include <sstream>

#include "drive/driver.h"
#include "engine/graphics/bounds.h"
#include "gallery/contact_sheet.h"
#include "gallery/gallery.h"

namespace klomb {

/// A picture of the screen's shape.
glm::ivec2 Portrait(int width);

/// A floor, the game's light and a camera, where one template at a time runs without the game.
class Studio {
public:
    Studio(const Options& options, Staging staging, int cell);

    /// Adds the pictures of a template or a model. Throws `DataError` if it is broken.
    void Photograph(const std::string& name, ContactSheet& sheet);
    /// Forgets all content, some of which is half loaded after an error.
    void Reset() { _driver.LaunchEmpty(); }

private:
    /// The subject's extent along the camera's axes and the world's.
    struct Extent {
        Bounds seen;
        Bounds world;
        int triangles = 0;
    };

    /// Clears the floor and sets the subject going, the same way each time.
    void Begin(const std::string& name);
    Object& SpawnSubject(const std::string& name);
    /// Runs up to the frame before that picture of the strip; returns its time.
    float RunUpTo(int picture);
    Extent Measure(const Quat& view);
    Bounds MeasureStrip(const std::string& name, const Quat& view, Extent& first);
    void Frame(const Bounds& seen, float yaw);

    Staging _staging;
    int _cell;
    std::ostringstream _ignored;
    Driver _driver;
    double _beganAt = 0;
    bool _onScreen = false;  ///< the subject is a widget
    Asset<Template> _death;  ///< played on a runner, who is the subject then
};

}  // namespace klomb
