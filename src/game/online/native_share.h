#pragma once

#include "engine/scene/component.h"

namespace klomb {

class ShareCard;

/// Hands a replay to the phone's share sheet; on a machine with none, the game's own card tells
/// the player where it is.
class NativeShare final : public Component {
public:
    Ref<ShareCard> card;

    static void Describe(Schema<NativeShare>& schema);

    /// `url` is the replay's public link, or empty if it was only kept on this machine.
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);
};

}  // namespace klomb
