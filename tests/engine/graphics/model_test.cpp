/*
 * Builds meshes from JSON shapes and measures them instead of comparing vertices. Load wraps the
 * shapes in a list and hands them to the content loader; Volume adds up the triangles, so a hole
 * or a triangle facing inwards changes the sum. Together with the bounds this pins down a shape's
 * size, place and closedness. Further tests cover the colours of repeated copies and the reasons
 * given for faulty shapes.
 */
#include "engine/graphics/model.h"

#include "support/stage.h"

namespace klomb {
namespace {

const Model& Load(Content& content, std::string_view shapes) {
    return content.Load<Model>(Json::Parse(fmt::format("[{}]", shapes), "test"));
}

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    const Vec3 apex{3, 5, 7};  // off every face's plane, so that a missing face shows
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) {
            return mesh.vertices[mesh.indices[i + n]].position - apex;
        };
        // The signed volume of the tetrahedron from the apex to this triangle. Triangles facing
        // the apex count negative, so on a closed surface the space outside cancels and the choice
        // of apex drops out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, EveryShapeIsAClosedSolidOfTheRightSizeInTheRightPlace) {
    // The volumes are worked out by hand. The rounded box of 2 with bevel 0.5 is a core of 1, six
    // slabs of 0.5, twelve quarter cylinders (2.36) and eight corners making one ball (0.52):
    // 6.88. The last case has four unit cubes, each 8 after scaling by 2, so 32, and reaches (2 +
    // 0.5) * 2 = 5 from the axis.
    const struct {
        const char* shape;
        float volume;
        Vec3 min, max;
    } cases[] = {
        {R"("box": [2, 1, 4], "bevel": 0)", 8, {-1, -0.5, -2}, {1, 0.5, 2}},
        {R"("box": 2, "bevel": 0.5, "segments": 8)", 6.88f, -kOne, kOne},
        {R"("box": 2, "bevel": 0, "taper": [1, 0])", 4, -kOne, kOne},
        {R"("cylinder": [1, 2], "bevel": 0.05)", 2 * kPi, -kOne, kOne},
        {R"("cone": [1, 2], "segments": 4, "faceted": true)", 4 / 3.0f, -kOne, kOne},
        {R"("capsule": [0.5, 2], "segments": 32)", 1.309f, {-0.5, -1, -0.5}, {0.5, 1, 0.5}},
        {R"("sphere": [1, 2, 1], "arc": 180, "segments": 32)", 4.19f, {-1, -2, 0}, {1, 2, 1}},
        {R"("dome": 1, "segments": 32)", 2.094f, {-1, 0, -1}, kOne},
        {R"("torus": [2, 1], "arc": 90)", kPi * kPi, {0, -1, 0}, {3, 1, 3}},
        {R"("lathe": [[1, 1], [1, 0]])", kPi, {-1, 0, -1}, kOne},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "bevel": 0.02)",
         6,
         {0, 0, -1},
         {2, 2, 1}},
        {R"("tube": [[0, 0, 0], [0, 0, -2], [0, 0, -4]], "radius": 1)",
         4 * kPi,
         {-1, -1, -4},
         {1, 1, 0}},
        {R"("box": [1, 2, 1], "turn": [0, 0, 90], "on": [2, 1, 0], "mirror": "x")",
         4,
         {-3, 1, -0.5},
         {3, 2, 0.5}},
        {R"("box": 1, "repeat": [2, 1, 3], "step": 2)", 6, Vec3(-0.5), {2.5, 0.5, 4.5}},
        {R"("shapes": [{"box": 1, "at": [0, 0, 2]}], "repeat": 4, "around": "y", "scale": 2)",
         32,
         {-5, -1, -5},
         {5, 1, 5}},
    };
    Content content(ContentFolder());
    for (const auto& [shape, volume, min, max] : cases) {
        SCOPED_TRACE(shape);
        const Model& model = Load(content, fmt::format("{{{}}}", shape));
        const Mesh& mesh = *model.FullMesh();
        // Flat facets cut a little off round shapes, hence the 4 per cent.
        EXPECT_NEAR(Volume(mesh), volume, 0.04f * volume);
        EXPECT_LT(glm::distance(mesh.bounds.min, min), 0.03f);
        EXPECT_LT(glm::distance(mesh.bounds.max, max), 0.03f);
        // The shadow mesh may be coarser: from 79 to 101 per cent of the volume passes, so it can
        // lose much but hardly grow.
        EXPECT_NEAR(Volume(*model.ShadowMesh()), 0.9f * volume, 0.11f * volume);
    }
}

TEST(Model, CopiesTakeTheirColoursInTurnAndHandThemDown) {
    Content content(ContentFolder());
    content.Provide("tile.json", R"([{"plane": 1}])");
    const Mesh& mesh = *Load(content, R"({"model": "tile", "repeat": [2, 1, 2], "step": 1,
                                          "color": ["black", "white"], "glow": true})")
                            .FullMesh();

    // Four copies of a plane with two triangles each.
    ASSERT_EQ(mesh.TriangleCount(), 8);
    std::vector<int> shades;
    // Each plane has four vertices, so every fourth one begins a new copy.
    for (size_t i = 0; i < mesh.vertices.size(); i += 4) shades.push_back(mesh.vertices[i].color.r);
    // The colours alternate along both axes like a chessboard; simply counting the copies would
    // give 0, 255, 0, 255.
    EXPECT_THAT(shades, testing::ElementsAre(0, 255, 255, 0));
    // Glow is carried in the vertex colour as alpha 0.
    EXPECT_EQ(mesh.vertices[0].color.a, 0);
}

TEST(Model, AFaultyShapeIsRefusedWithItsReason) {
    // Each pair is a shape and a part of the reason expected for it. The repeat asks for a million
    // copies, and the extruded outline runs out and back along one line, so its area is 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": [0, 1, 0]})", "a shape is a box"},
        {R"({"sphere": 1, "bevel": 0.1})", "\"bevel\" means nothing"},
        {R"({"box": [1, 0, 1]})", "above 0"},
        {R"({"box": 1, "mirror": "w"})", "the axes are"},
        {R"({"box": 1, "repeat": [100, 100, 100]})", "repeats 1 to"},
        {R"({"extrude": [[0, 0], [1, 1], [0, 0]]})", "encloses nothing"},
        {R"({"model": "loop"})", "contains itself"},
    };
    Content content(ContentFolder());
    content.Provide("loop.json", R"([{"model": "loop"}])");
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load(content, fault.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace klomb
