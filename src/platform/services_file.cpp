/*
 * Turns the services file into a `Services`, one section at a time, with a table for each section
 * that pairs a field name with the string it fills. `Read` is strict and throws on the first name
 * it does not know. `Load` chooses the path, calls `Read` and turns its `DataError` into a warning
 * and an empty `Services`, so the caller never gets a half-filled one.
 */
#include "platform/services_file.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "base/json.h"
#include "base/log.h"

namespace klomb {
namespace {

using Fields = std::initializer_list<std::pair<std::string_view, std::string*>>;

// The pointers in `fields` lead into the caller's `Services`, which is filled directly. A field
// that the section leaves out keeps its empty string.
void ReadSection(const Json& section, Fields fields) {
    for (const Json::Member& member : section.AsObject()) {
        const auto field = std::ranges::find(fields, member.key, &Fields::value_type::first);
        // `Fail` must not return, since `field` is then the end of the list and the next line
        // would write through it.
        if (field == fields.end())
            member.value.Fail(fmt::format("no field \"{}\" here", member.key));
        *field->second = member.value.AsString();
    }
}

}  // namespace

Services ServicesFile::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    Json root;
    try {
        root = Json::Parse(text.str(), file.string());
    } catch (const DataError& error) {
        // The parser quotes what it last read, which may be a key.
        const std::string_view message = error.what();
        // Cuts "x; last read y" down to "x". Without that marker `find` gives `npos`, and `substr`
        // keeps the whole message.
        throw DataError(std::string(message.substr(0, message.find("; last read"))));
    }
    Services services;
    for (const Json::Member& section : root.AsObject()) {
        if (section.key == "cloud") {
            ReadSection(section.value,
                        {{"url", &services.cloud.url}, {"apiKey", &services.cloud.apiKey}});
        } else if (section.key == "gifHost") {
            ReadSection(section.value, {{"uploadUrl", &services.gifHost.uploadUrl},
                                        {"publicHost", &services.gifHost.publicHost},
                                        {"apiKey", &services.gifHost.apiKey},
                                        {"testKey", &services.gifHost.testKey}});
        } else if (section.key == "ads") {
            ReadSection(section.value, {{"androidAppId", &services.ads.androidAppId},
                                        {"androidToken", &services.ads.androidToken},
                                        {"otherAppId", &services.ads.otherAppId},
                                        {"otherToken", &services.ads.otherToken}});
        } else {
            section.value.Fail(fmt::format("no service is called \"{}\"", section.key));
        }
    }
    return services;
}

Services ServicesFile::Load(const std::filesystem::path& file,
                            const std::filesystem::path& dataFolder) {
    std::filesystem::path path = file;
    if (path.empty()) {
        path = dataFolder / kDefaultName;
        std::error_code ignored;
        // A missing default file is normal and brings no warning, whereas a missing file that was
        // named goes on to `Read` and brings one. The check for an empty `dataFolder` keeps the
        // bare default name from being looked up in the working directory.
        if (dataFolder.empty() || !std::filesystem::exists(path, ignored)) return {};
    }
    try {
        return Read(path);
    } catch (const DataError& error) {
        LogWarning(fmt::format("{}; playing offline", error.what()));
        return {};
    }
}

}  // namespace klomb
