/*
 * Fills the asset's text through `Content::ReadText`, passing the ".txt" extension.
 */
#include "engine/content/text_asset.h"

#include "engine/content/content.h"

namespace klomb {

void TextAsset::Open(const Json& name, Content& content) {
    text = content.ReadText(name, ".txt");
}

}  // namespace klomb
