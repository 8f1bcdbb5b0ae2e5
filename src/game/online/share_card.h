#pragma once

#include "engine/scene/component.h"
#include "platform/share_sheet.h"

namespace klomb {

class Text;

/// The game's own share sheet: where the replay is, and buttons to open it or to copy where it
/// is with the share text. Its object is shown by `Show` and hidden by content.
class ShareCard final : public Component {
public:
    Ref<Text> title;
    Ref<Text> place;  ///< the public link, or the file on this machine
    std::string savedTitle = "Replay saved";
    std::string uploadedTitle = "Replay uploaded";

    static void Describe(Schema<ShareCard>& schema);

    void Show(const ShareRequest& request);
    /// The link in the browser, or the file in the desktop's viewer.
    void Open();
    /// The share text and the link or path, on two lines.
    void Copy();

private:
    const std::string& Place() const {
        return _request.url.empty() ? _request.imagePath : _request.url;
    }

    ShareRequest _request;
};

}  // namespace klomb
