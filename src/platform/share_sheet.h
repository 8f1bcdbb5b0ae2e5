#pragma once

#include <string>

namespace klomb {

/// What the player hands to another app: a picture, a text about it and a title for the chooser.
struct ShareRequest {
    std::string text;
    std::string imagePath;  ///< a file on this machine
    std::string url;        ///< the picture's public link; empty if it was only kept here
    std::string subject;
};

/// The phone's share sheet. A machine without one says so, and the game shows its own card.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Opens the sheet, and tells whether there is one.
    virtual bool Share(const ShareRequest& request) = 0;
};

}  // namespace klomb
