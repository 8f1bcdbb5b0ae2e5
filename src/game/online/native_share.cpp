/*
 * Logs the share, then offers it to the scene's share sheet; the card gets the same request if
 * there is no sheet or its Share returns false.
 */
#include "game/online/native_share.h"

#include "base/log.h"
#include "game/online/share_card.h"
#include "platform/share_sheet.h"

namespace klomb {

void NativeShare::Describe(Schema<NativeShare>& schema) {
    schema.Required("card", &NativeShare::card);
}

void NativeShare::Share(const std::string& shareText, const std::string& imagePath,
                        const std::string& url, const std::string& subject) {
    LogInfo("NATIVESHARE > " + shareText + " - " + imagePath + " - " + url);
    const ShareRequest request{shareText, imagePath, url, subject};
    ShareSheet* sheet = GetScene().FindService<ShareSheet>();
    if (sheet && sheet->Share(request)) return;
    card->Show(request);
}

}  // namespace klomb
