#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl.h"
#include "engine/ui/box.h"

namespace klomb {

/// Gathers widgets as flat pieces, and draws each run of like pieces in one call. Masks and
/// partial fills cut the geometry, so they neither break a run nor cost a pixel.
class UiBatch {
public:
    enum class Shader { Plain, Panel, Stripes, Rays, Picture, Letter };

    struct Piece {
        Shader shader;
        const GlTexture* texture = nullptr;
        Box box;
        Box uv;     ///< Letter: in the atlas. The others: from the centre of `shape`
        Color top;  ///< blends into `bottom`
        Color bottom;
        Color second;      ///< of the border or stripes. Picture: red is how grey it is
        Vec3 shape{0};     ///< half the width, half the height and the corner radius
        float detail = 0;  ///< the width of a border, stripe or outline; the number of rays
        float blur = 0;
    };

    /// The side of a line where a·x + b·y + c is not negative.
    using HalfPlane = Vec3;

    UiBatch();

    void Clear();
    /// Where the pieces that follow go. `clip` is in the space that `toClip` leads to.
    void Place(const Mat4& toWorld, const Mat4& toClip, const std::optional<Box>& clip);
    /// Adds what lies on the inner side of at most two `cuts`.
    void Add(const Piece& piece, std::initializer_list<HalfPlane> cuts = {});

    /// Ends the current run and tells how many there are, for drawing a part of them.
    int Mark();
    void Upload();
    void Draw(const Mat4& viewProjection, int firstRun, int endRun) const;

private:
    struct Vertex {
        Vec3 position;
        Vec4 local;  ///< uv, detail, blur
        Vec4 color;
        Vec4 second;
        Vec3 shape;
    };
    struct Run {
        Shader shader;
        const GlTexture* texture;
        int first;
        int count = 0;
    };

    std::array<std::optional<GlProgram>, 6> _programs;  ///< by shader
    GlGeometry _geometry;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    bool _runEnded = true;
    Mat4 _toWorld{1};
    std::vector<HalfPlane> _clip;
};

/// The GLSL that `UiBatch` draws with.
std::string_view UiVertexSource();
std::string UiFragmentSource(UiBatch::Shader shader);

}  // namespace klomb
