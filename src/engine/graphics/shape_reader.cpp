/*
 * Turns one JSON object into a Shape and fails at the value that is wrong. The first key that
 * names a solid sets the kind, and the surface, pose, copies and mirrors then build on the fields
 * read before them. Every key that gets asked for is noted in a set, so whatever is left at the
 * end can be refused as meaningless for this kind. Groups come back to ReadShape for each child.
 */
#include "engine/graphics/shape_reader.h"

#include <set>

#include <fmt/format.h>

#include "engine/content/merge.h"
#include "engine/content/read.h"
#include "engine/graphics/model.h"
#include "engine/graphics/solids.h"

namespace klomb {
namespace {

// Counted before mirroring, which doubles the copies once for each axis.
constexpr int kMaxCopies = 2000;
constexpr int kMaxSegments = 64;

// Good for one Run, which moves the shape out. The JSON is held by reference and must outlive the
// reader.
class ShapeReader {
public:
    ShapeReader(const Json& json, Content& content) : _json(json), _reader{content} {}

    Shape Run() {
        ReadSolid();
        ReadSurface();
        // The pose comes after the surface because "on" builds the solid, and bevel, taper and
        // segments can change its lowest point. Mirrors come last, so they flip the repeated
        // copies as well.
        ReadCopies(ReadPose());
        ReadMirrors();
        for (const auto& [key, value] : _json.AsObject()) {
            // A null counts as not given, so it passes even under a key that means nothing.
            if (value.IsNull() || _taken.contains(key)) continue;
            value.Fail(fmt::format("\"{}\" means nothing on this shape", key));
        }
        return std::move(_shape);
    }

private:
    // Asking for a key is what marks it as known, whether it is there or not. The set keeps views,
    // so keys must outlive the reader, as literals do.
    const Json* Take(std::string_view key) {
        _taken.insert(key);
        const Json* value = _json.Find(key);
        return value && !value->IsNull() ? value : nullptr;
    }

    template <class T>
    T Value(std::string_view key, T value = {}) {
        if (const Json* json = Take(key)) Read(*json, value, _reader);
        return value;
    }

    template <class T>
    T Positive(std::string_view key, T fallback = {}) {
        const T value = Value(key, fallback);
        // Works for a number and for each part of a vector: (1, 0, 2) has the minimum (0.0001, 0,
        // 0.0001), which differs from the limit and fails.
        if (glm::min(value, T(1e-4f)) != T(1e-4f)) _json.At(key).Fail("a size must be above 0");
        return value;
    }

    // Sets the kind even if the key is missing; the next test overwrites it, and the first match
    // ends the chain. A second solid key is thus never asked for, and Run refuses it.
    bool Is(std::string_view key, Shape::Kind kind) {
        _shape.kind = kind;
        return Take(key);
    }

    void ReadSolid() {
        using enum Shape::Kind;
        // Reads a radius and a height: [0.5, 2] becomes the size (1, 2, 1).
        const auto upright = [&](std::string_view key) {
            const Vec2 size = Positive<Vec2>(key);
            return Vec3(2 * size.x, size.y, 2 * size.x);
        };
        if (Is("box", Box)) {
            _shape.size = Positive<Vec3>("box");
        } else if (Is("plane", Plane)) {
            const Vec2 size = Positive<Vec2>("plane");
            _shape.size = {size.x, 0, size.y};
        } else if (Is("cylinder", Cylinder)) {
            _shape.size = upright("cylinder");
        } else if (Is("cone", Cone)) {
            _shape.size = upright("cone");
        } else if (Is("capsule", Capsule)) {
            _shape.size = upright("capsule");
        } else if (Is("sphere", Sphere)) {
            _shape.size = 2.0f * Positive<Vec3>("sphere");
        } else if (Is("dome", Dome)) {
            _shape.size = 2.0f * Positive<Vec3>("dome");
        } else if (Is("torus", Torus)) {
            // Here the second number is half the ring's thickness: [1, 0.2] gives a ring whose
            // middle runs 1 from the axis, with a radius of 0.2.
            _shape.size = upright("torus");
            _shape.radius = _shape.size.y;
        } else if (Is("lathe", Lathe)) {
            ReadOutline("lathe");
        } else if (Is("extrude", Extrude)) {
            ReadOutline("extrude");
            _shape.size.z = Positive("depth", 0.1f);
        } else if (Is("tube", Tube)) {
            ReadPath();
        } else {
            ReadGroup();
        }
    }

    void ReadOutline(std::string_view key) {
        Outline outline = Value<Outline>(key);
        // An open line is closed by way of the axis: (1,0), (1,2) gains (0,2), (0,0) and turns
        // into a full cylinder. A line that already ends where it began stays as it is, which
        // allows a hollow ring.
        if (_shape.kind == Shape::Kind::Lathe && outline.size() > 1 &&
            outline.front() != outline.back()) {
            outline.insert(outline.end(), {{0, outline.back().y}, {0, outline.front().y}});
        }
        _shape.outline = Tidied(std::move(outline));
        if (_shape.outline.size() < 3) _json.At(key).Fail("this outline encloses nothing");
    }

    void ReadPath() {
        std::vector<Vec3>& path = _shape.path = Value<std::vector<Vec3>>("tube");
        // Two equal points in a row would make a leg without a direction, which BuildSolid could
        // not normalize.
        path.erase(std::unique(path.begin(), path.end()), path.end());
        if (path.size() < 2) _json.At("tube").Fail("a tube needs two points");
        _shape.radius = Positive("radius", _shape.radius);
    }

    void ReadGroup() {
        if (Is("shapes", Shape::Kind::Group)) {
            for (const Json& child : Flatten(_json.At("shapes"))) {
                _shape.children.push_back(ReadShape(child, _reader.content));
            }
        } else if (const Json* name = Take("model")) {
            // Takes a copy of the model's root as the only child. ReadCopies leaves at least one
            // copy on every shape it finishes, so a root without copies is still being read.
            _shape.children = {_reader.content.Load<Model>(*name).Root()};
            if (_shape.children.front().copies.empty()) name->Fail("this model contains itself");
        } else {
            _json.Fail(
                "a shape is a box, plane, cylinder, cone, capsule, sphere, dome, torus, lathe, "
                "extrude, tube, shapes or model");
        }
    }

    void ReadSurface() {
        using enum Shape::Kind;
        const Shape::Kind kind = _shape.kind;
        if (const Json* color = Take("color")) {
            // A single colour is wrapped in a list, so both spellings are read alike.
            Read(color->IsArray() ? *color : color->With(Json::Array{*color}), _shape.colors,
                 _reader);
        }
        if (const Json* glow = Take("glow")) {
            // `true` is 1 and `false` is 0. An explicit `false` is not the same as no glow, which
            // leaves the field empty for the group to fill.
            _shape.glow = glow->IsBool() ? glow->AsBool() : Clamp01(glow->AsFloat());
        }
        _shape.castsShadow = Value("shadow", true);
        _shape.detail = Positive("detail", 1.0f);
        // The keys below are never asked for on a group, so Run refuses them there.
        if (kind == Group) return;

        _shape.faceted = Value("faceted", false);
        _shape.segments = std::clamp(Value("segments", 0), 0, kMaxSegments);
        if (kind == Box || kind == Cylinder) _shape.taper = Value("taper", _shape.taper);
        if (kind != Box && kind != Plane && kind != Extrude && kind != Tube) {
            _shape.arc = std::min(Positive("arc", 360.0f), 360.0f);
        }
        if (kind == Box || kind == Cylinder || kind == Extrude) {
            // Only a box gets a bevel unasked, and only if no side is under 0.3: a 1 by 1 by 0.2
            // board stays sharp.
            const float thinnest = std::min({_shape.size.x, _shape.size.y, _shape.size.z});
            const bool chunky = kind == Box && thinnest >= 0.3f;
            _shape.bevel = std::max(Value("bevel", chunky ? 0.05f : 0.0f), 0.0f);
        }
    }

    Mat4 ReadPose() {
        const Vec3 scale = Value("scale", kOne);
        // One zero is enough to flatten the shape and leave its pose without an inverse.
        if (scale.x * scale.y * scale.z == 0) _json.At("scale").Fail("a scale must not be 0");
        Mat4 pose = PoseMatrix(kZero, Value("turn", kNoRotation), scale);
        // Only one of "on" and "at" is asked for, so giving both fails, and so does "on" for a
        // group.
        if (_shape.kind == Shape::Kind::Group || !Take("on")) {
            pose[3] = Vec4(Value("at", kZero), 1);
        } else {
            Mesh posed;
            // Turned and scaled but not yet moved, the solid shows how far it reaches below its
            // origin. A box 2 high has its lowest point at -1, so "on" at height 0 lifts it to 1.
            posed.Append(BuildSolid(_shape, 1, Detail::Full), pose, {});
            pose[3] = Vec4(Value("on", kZero) - kUp * posed.bounds.min.y, 1);
        }
        return pose;
    }

    void ReadCopies(const Mat4& pose) {
        const Json* repeat = Take("repeat");
        if (!repeat) return _shape.copies.push_back({pose});

        const bool isGrid = repeat->IsArray();
        // A list repeats in a grid, and a plain number n in a row, as (n, 1, 1).
        const Vec3 wanted = isGrid ? Value<Vec3>("repeat") : Vec3(repeat->AsInt(), 1, 1);
        // Checked as floats, before the counts become integers whose product could overflow.
        if (glm::min(wanted, kOne) != kOne || wanted.x * wanted.y * wanted.z > kMaxCopies) {
            repeat->Fail(fmt::format("a shape repeats 1 to {} times", kMaxCopies));
        }
        const glm::ivec3 count = wanted;
        const Vec3 step = Value("step", kZero);
        const Vec3 turn = isGrid ? kZero : ReadAround(count.x);
        for (int i = 0; i < count.x * count.y * count.z; ++i) {
            // With counts (3, 2, 2), number 7 stands in cell (1, 0, 1) and takes colour 2.
            const glm::ivec3 cell{i % count.x, i / count.x % count.y, i / count.x / count.y};
            // A row advances on all three axes at once, while a grid advances on each axis by its
            // own count.
            const Vec3 times = isGrid ? Vec3(cell) : Vec3(i);
            // The step and turn apply after the shape's own pose, so copies swing round the
            // parent's origin and not round themselves.
            _shape.copies.push_back({PoseMatrix(step * times, FromEuler(turn * times)) * pose,
                                     cell.x + cell.y + cell.z});
        }
    }

    /// The turn from one copy to the next.
    Vec3 ReadAround(int count) {
        // Letters spread the copies over a full turn: "y" with 8 copies gives 45 degrees each.
        // Anything else is read as the angles themselves.
        const Json* around = Take("around");
        if (!around || !around->IsString()) return Value("around", kZero);
        Vec3 turn = kZero;
        for (const int axis : Axes(*around)) turn[axis] = 360.0f / count;
        return turn;
    }

    void ReadMirrors() {
        const Json* mirror = Take("mirror");
        if (!mirror) return;
        for (const int axis : Axes(*mirror)) {
            Mat4 flip(1);
            flip[axis][axis] = -1;
            // Loops over a copy of the list, since the loop adds to the list itself. Each axis
            // also flips what the one before it added, so "xz" makes four of one.
            for (const Shape::Copy& copy : std::vector(_shape.copies)) {
                _shape.copies.push_back({flip * copy.pose, copy.colorIndex});
            }
        }
    }

    // A set, so a letter given twice does not mirror twice.
    static std::set<int> Axes(const Json& letters) {
        std::set<int> axes;
        for (const char letter : letters.AsString()) {
            if (letter < 'x' || letter > 'z') letters.Fail("the axes are x, y and z");
            axes.insert(letter - 'x');
        }
        return axes;
    }

    const Json& _json;
    Reader _reader;
    Shape _shape;
    std::set<std::string_view> _taken;
};

}  // namespace

Shape ReadShape(const Json& json, Content& content) {
    return ShapeReader(json, content).Run();
}

}  // namespace klomb
