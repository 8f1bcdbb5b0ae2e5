/*
 * Lists the fields that all drawables share and folds their two sorting fields into one comparable
 * number.
 */
#include "engine/graphics/drawable.h"

namespace klomb {
namespace {

constexpr int kOrdersPerLayer = 1 << 16;

}  // namespace

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("material", &Drawable::material);
    schema.Field("color", &Drawable::color);
    schema.Field("sortingLayer", &Drawable::sortingLayer);
    schema.Field("sortingOrder", &Drawable::sortingOrder);
    schema.Field("castShadows", &Drawable::castShadows);
}

int Drawable::SortingKey() const {
    const int layer = sortingLayer == "Background"    ? -1
                      : sortingLayer == "Particle FX" ? 1
                      : sortingLayer == "Foreground"  ? 2
                                                      : 0;
    // "Foreground" with order 5 gives 2 * 65536 + 5 = 131077. Layers stay apart as long as orders
    // lie between -32768 and 32767.
    return layer * kOrdersPerLayer + sortingOrder;
}

}  // namespace klomb
