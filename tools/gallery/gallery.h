#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace klomb {

struct SheetOptions {
    std::filesystem::path file;
    int cell = 0;     ///< a picture's width in pixels; 0 suits it to their number
    int columns = 0;  ///< 0 is automatic
};

/// How each template is shown. Angles are degrees; the defaults are the run camera's.
struct Staging {
    float yaw = -20;
    float pitch = 45;
    float size = 0;  ///< half the view's height in units; 0 fits the subject
    float lift = 0;  ///< above the floor
    int turns = 1;   ///< views from evenly spaced sides
    int strip = 1;   ///< pictures spread over `seconds`; a single one is taken at their end
    float seconds = 0;
    std::string state;               ///< for every animator that has it
    std::vector<std::string> calls;  ///< as content writes them, from the template's root
};

/// Each name is a template, a model or a folder of them. One that is broken is reported and left
/// out, and the call throws once the others are saved.
void DrawTemplates(const Options& options, const SheetOptions& sheet, const Staging& staging,
                   const std::vector<std::string>& names);

/// Plays a driver script and gathers its shots. If it fails, the sheet ends with a picture of
/// that moment.
void DrawScript(const Options& options, const SheetOptions& sheet,
                const std::filesystem::path& script, bool printEvents);

}  // namespace klomb
