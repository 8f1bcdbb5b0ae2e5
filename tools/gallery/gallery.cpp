/*
 * Turns templates or a played script into one saved contact sheet. DrawTemplates expands the typed
 * names, has one Studio photograph them in turn and skips those with broken data; DrawScript adds
 * a picture whenever the driver calls its shot hook. Both end in Save, and both save what they
 * have before they report a failure by throwing.
 */
#include "gallery/gallery.h"

#include <iostream>
#include <set>

#include <fmt/format.h>

#include "base/log.h"
#include "gallery/studio.h"

namespace klomb {
namespace {

void Save(const ContactSheet& sheet, const SheetOptions& options) {
    if (sheet.IsEmpty()) throw std::runtime_error("there is nothing to show");
    // A bare file name has an empty parent path; made absolute, it has the working folder.
    create_directories(absolute(options.file).parent_path());
    if (!sheet.Compose(options.columns).SavePng(options.file)) {
        throw std::runtime_error("cannot write " + options.file.string());
    }
}

/// Content names for what was typed, which may also be paths that the shell has completed.
std::vector<std::string> Expand(const std::filesystem::path& folder,
                                const std::vector<std::string>& typed) {
    std::vector<std::string> names;
    for (std::filesystem::path path : typed) {
        // A name found in the content folder wins over a path from the working folder.
        // `relative_path` drops a leading slash, which would otherwise make the join discard
        // `folder`.
        if (!exists(folder / path.relative_path()) && exists(path)) path = relative(path, folder);
        std::string name = path.replace_extension().string();
        if (name.ends_with('/')) name.pop_back();
        // Where a folder and a template share a name, the template is meant.
        if (is_directory(folder / name) && !exists(folder / (name + ".json"))) {
            std::ranges::copy(Content(folder).List(name), std::back_inserter(names));
        } else {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

void DrawTemplates(const Options& options, const SheetOptions& sheetOptions, const Staging& staging,
                   const std::vector<std::string>& typed) {
    // Away from the game, components miss their services in every frame: once is enough.
    std::set<std::string, std::less<>> seen;
    const LogCapture capture([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info && seen.emplace(line).second) std::cerr << line << '\n';
    });

    const std::vector<std::string> names = Expand(options.contentFolder, typed);
    const float pictures = std::max<float>(names.size() * staging.turns * staging.strip, 1);
    // One picture is 720 wide, 9 are 366 each, and 25 or more are 220.
    const int fitting = std::clamp(static_cast<int>(1100 / std::sqrt(pictures)), 220, 720);
    Studio studio(options, staging, sheetOptions.cell > 0 ? sheetOptions.cell : fitting);
    ContactSheet sheet;
    int broken = 0;
    for (const std::string& name : names) {
        try {
            studio.Photograph(name, sheet);
        } catch (const DataError& error) {
            std::cerr << error.what() << '\n';
            ++broken;
            // The next name uses the same studio.
            studio.Reset();
        }
    }

    SheetOptions layout = sheetOptions;
    const int each = staging.turns * staging.strip;
    if (layout.columns == 0 && names.size() > 1 && each > 1) {
        // A multiple of `each` keeps one template's pictures together in a row: 10 templates with
        // 2 views make 20 pictures, so 5 columns by shape, cut to 4.
        layout.columns = each * std::max(1, static_cast<int>(std::sqrt(1.5f * pictures)) / each);
    }
    Save(sheet, layout);
    if (broken > 0) throw std::runtime_error(fmt::format("{} left out", broken));
}

void DrawScript(const Options& options, const SheetOptions& sheetOptions,
                const std::filesystem::path& script, bool printEvents) {
    const int width = sheetOptions.cell > 0 ? sheetOptions.cell : 360;
    ContactSheet sheet;
    Driver driver(options, std::cout);
    driver.printsEvents = printEvents;
    driver.onShot = [&](const std::string& label) {
        Pixels picture = driver.Shoot(Portrait(width));
        sheet.Add(std::move(picture), label, fmt::format("{:.2f} s", driver.Seconds()));
    };
    // Outside the `try`: a launch that throws leaves no sheet.
    driver.Launch();
    try {
        driver.RunFile(script);
    } catch (const std::runtime_error&) {
        // Called by hand, the hook adds the closing picture; the rethrow then still lets the
        // caller see the failure.
        driver.onShot("FAILED");
        Save(sheet, sheetOptions);
        throw;
    }
    Save(sheet, sheetOptions);
}

}  // namespace klomb
