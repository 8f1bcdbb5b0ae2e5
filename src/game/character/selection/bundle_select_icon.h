#pragma once

#include "engine/ui/image.h"

namespace klomb {

/// A bundle's icon in the carousel.
class BundleSelectIcon final : public Component {
public:
    Ref<Image> bundleIcon;

    static void Describe(Schema<BundleSelectIcon>& schema) {
        schema.Required("bundleIcon", &BundleSelectIcon::bundleIcon);
    }
};

}  // namespace klomb
