#pragma once

#include "engine/graphics/font.h"
#include "engine/graphics/material.h"

namespace klomb {

class Model;
class Template;

/// A square picture: a glyph of the icon font, or a portrait that is drawn from a template or a
/// model when it is first shown.
struct Sprite {
    std::optional<Glyph> icon;  ///< if set, nothing below matters

    Asset<Template> subject;
    Asset<Model> model;
    Asset<Material> material;  ///< in place of every renderer's own
    std::string frame;         ///< the path of the one part to show; empty for all
    Vec2 angle{12, 200};       ///< the camera's pitch and yaw; this looks a character in the face
    float zoom = 1;
    Vec2 offset{0, 0};  ///< moves the subject right and up, in shares of the picture
    int size = 256;     ///< pixels

    static void Describe(Schema<Sprite>& schema);
    /// `source` is "icon:" and an icon's name, a definition, or the file of one.
    void Open(const Json& source, Content& content);
};

}  // namespace klomb
