#include "game/online/share_card.h"

#include <filesystem>

#include "engine/ui/text.h"
#include "game/frontend/menus/android_back_button.h"
#include "platform/device.h"

namespace klomb {

void ShareCard::Describe(Schema<ShareCard>& schema) {
    schema.Required("title", &ShareCard::title);
    schema.Required("place", &ShareCard::place);
    schema.Field("savedTitle", &ShareCard::savedTitle);
    schema.Field("uploadedTitle", &ShareCard::uploadedTitle);
    schema.Method("Open", &ShareCard::Open);
    schema.Method("Copy", &ShareCard::Copy);
}

void ShareCard::Show(const ShareRequest& request) {
    _request = request;
    // What it says is true: a file kept here was saved, not uploaded.
    title->text = request.url.empty() ? savedTitle : uploadedTitle;
    // A path has no blanks to break at, so the folder and the file get a line each.
    const std::filesystem::path file = request.imagePath;
    place->text = request.url.empty()
                      ? file.parent_path().string() + "/\n" + file.filename().string()
                      : request.url;
    Owner().SetActive(true);
    // The back key stays on the card until it is closed.
    SetBackKeyState(GetScene(), "endGameWait");
}

void ShareCard::Open() {
    const Device& device = Service<Device>();
    (void)(_request.url.empty() ? device.OpenFile(_request.imagePath)
                                : device.OpenPage(_request.url));
}

void ShareCard::Copy() {
    (void)Service<Device>().CopyText(_request.text + "\n" + Place());
}

}  // namespace klomb
