/*
 * Photographs one template or model at a time on a small set built from JSON, and adds the
 * pictures with their captions to a contact sheet. Each turn of the camera runs the subject twice:
 * one run measures how much room it takes over the strip, the next starts afresh and is shot with
 * the framing that was found. That works because Begin reloads the set and reseeds the random
 * numbers before either run. Begin must come before measuring, framing or shooting, since it
 * creates the objects they look up.
 */
#include "gallery/studio.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/call.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "game/character/runner/character_collision.h"
#include "game/core/events.h"
#include "game/fatalities/character_fatalities.h"
#include "game/fatalities/fatality_instance.h"

namespace klomb {
namespace {

// The camera is orthographic, so this distance does not change how large anything appears.
constexpr float kCameraDistance = 60;
constexpr float kMargin = 1.12f;
constexpr float kFurthestFlight = 8;  // what strays further from the start leaves the picture
constexpr std::string_view kVictim = "characters/norm";  // who dies in a death's pictures

// The floor's squares are two units wide.
constexpr std::string_view kSet = R"({ "children": [
  { "name": "Sun", "children": [{ "base": "scenes/lighting" }] },
  { "name": "Lens", "components": { "Camera": { "orthographic": true, "background": "wall" } } },
  { "name": "Floor", "components": {
    "MeshRenderer": { "castShadows": false, "model": [
      { "box": [200, 0.02, 200], "at": [0, -0.1, 0], "color": "wall*0.86" },
      { "box": [2, 0.02, 2], "at": [-19, -0.015, -19], "repeat": [20, 1, 20], "step": [2, 0, 2],
        "color": ["wall*0.86", "wall*0.82"] }
    ] } } },
  { "name": "Screen", "components": { "Canvas": {} } }
] })";

const Template& ParseTemplate(Scene& scene, std::string_view text) {
    return scene.GetContent().Load<Template>(Json::Parse(text, "studio"));
}

/// Frees the rag-doll as a lethal contact does, and plays that death on it.
void Kill(Object& runner, const Template& death, Object& killer) {
    // The doll holds the death before BeginFatality is called, because that call names only the
    // killer and the body part.
    const Ref<CharacterFatalities> doll = runner.Get<CharacterFatalities>();
    doll->testFatalityObj = death;
    Events::PLAYER_KILLED.FireEvent();
    doll->RBSetKinematic(false);
    runner.Get<CharacterCollision>()->GetAnimator()->SetEnabled(false);
    doll->BeginFatality(killer, BodyPartCollision::BodyPartType::Head);
}

}  // namespace

// Height follows the design's proportions, rounded to the nearest pixel: a design twice as high as
// wide turns 300 into 300 x 600.
glm::ivec2 Portrait(int width) {
    return {width, std::lround(width * kDesignSize.y / kDesignSize.x)};
}

// Members are built in the order the class declares them, so _ignored exists by the time _driver
// receives it.
Studio::Studio(const Options& options, Staging staging, int cell)
    : _staging(std::move(staging)), _cell(cell), _driver(options, _ignored) {
    Reset();
}

void Studio::Photograph(const std::string& name, ContactSheet& sheet) {
    for (int turn = 0; turn < _staging.turns; ++turn) {
        // With 4 turns and a starting yaw of 30, the views are at 30, 120, 210 and 300 degrees.
        const float yaw = _staging.yaw + 360.0f * turn / _staging.turns;
        Extent first;
        const Bounds seen = MeasureStrip(name, FromEuler({_staging.pitch, yaw, 0}), first);
        const Vec3 size = first.world.IsEmpty() ? kZero : first.world.Size();

        // Measuring has used up the first run, so the subject starts again from time zero. Frame
        // has to follow, as the reload replaces the camera and the sun.
        Begin(name);
        Frame(seen, yaw);
        for (int picture = 0; picture < _staging.strip; ++picture) {
            const float seconds = RunUpTo(picture);
            std::string note = _staging.seconds > 0 ? fmt::format("{:.2f} s   ", seconds) : "";
            // Size and triangle count appear once, on the very first picture; pictures of later
            // turns carry their yaw instead.
            if (turn > 0) {
                note += fmt::format("yaw {:.0f}", yaw);
            } else if (picture == 0 && first.triangles > 0) {
                note += fmt::format("{:.1f} x {:.1f} x {:.1f}   {} triangles", size.x, size.y,
                                    size.z, first.triangles);
            }
            sheet.Add(_driver.Shoot(_onScreen ? Portrait(_cell) : glm::ivec2(_cell)), name, note);
        }
    }
}

void Studio::Begin(const std::string& name) {
    Scene& scene = _driver.GetScene();
    scene.Load(ParseTemplate(scene, kSet));
    scene.Rng() = Random(_driver.LaunchOptions().seed);
    Object& subject = SpawnSubject(name);
    subject.SetActive(true);
    // The subject may destroy itself in its first step, which would leave the plain reference
    // dangling. This handle is tested before each later use.
    const Ref<Object> alive = subject;
    _driver.Step();  // lets it start
    if (alive && _death) Kill(subject, *_death, *scene.Find("Floor"));

    if (alive && !_staging.state.empty()) {
        std::vector<Ref<Animator>> animators = subject.AllBelow<Animator>();
        // Only animators that know the state play it, and several may do so at once. If none does,
        // a warning is logged and the pictures are still taken.
        std::erase_if(animators,
                      [&](auto animator) { return !animator->HasState(_staging.state); });
        if (animators.empty()) LogWarning(fmt::format("{} has no state {}", name, _staging.state));
        for (const Ref<Animator>& animator : animators) animator->Play(_staging.state);
    }
    for (const std::string& text : _staging.calls) {
        const Call call(Json::Parse(QuoteJson(text), name + " --call"));
        if (alive) call.Run(call.Resolve(subject));
    }
    // Picture times count from here, so the starting step is not part of them.
    _beganAt = _driver.Seconds();
}

Object& Studio::SpawnSubject(const std::string& name) {
    Scene& scene = _driver.GetScene();
    Content& content = scene.GetContent();
    const Json definition = content.Definition(Json().With(name));
    // A definition with neither components nor children is taken for a bare model, which needs a
    // holder with a renderer to be seen.
    if (!definition.Find("components") && !definition.Find("children")) {
        _onScreen = false;
        _death = nullptr;
        Object& holder = scene.SpawnEmpty(name);
        const Model& model = content.Load<Model>(name);
        holder.Add<MeshRenderer>().model = model;
        // Raises a model that reaches below its origin until it stands on the floor: a lowest
        // point of -0.5 lifts it by 0.5, while one of 0.3 is left as it is.
        holder.Move(kUp * (_staging.lift + std::max(0.0f, -model.FullMesh()->bounds.min.y)));
        return holder;
    }

    const Template& source = content.Load<Template>(name);
    _death = source.Prototype().Get<FatalityInstance>() ? &source : nullptr;
    // A death has no body of its own to show, so a runner is spawned as the subject and Begin
    // plays the death on it.
    if (_death) return scene.Spawn(content.Load<Template>(kVictim));
    const Ref<Canvas> canvas = source.Prototype().GetBelow<Canvas>();
    // A widget without a canvas of its own is spawned under the set's Screen canvas. A template
    // whose canvas is not in screen space is treated like any other object in the world.
    const bool isLoose = !canvas && source.Prototype().GetBelow<Rect>();
    _onScreen = isLoose || (canvas && canvas->space == Canvas::Space::Screen);
    if (isLoose) return scene.Spawn(source, *scene.Find("Screen"));
    return scene.Spawn(source, source.Prototype().LocalPosition() + kUp * _staging.lift);
}

float Studio::RunUpTo(int picture) {
    // Spreads the pictures evenly, both ends included: 3 pictures over 2 seconds fall at 0, 1 and
    // 2. A single picture is taken at the end, which also avoids dividing by zero.
    const float share = _staging.strip > 1 ? picture / (_staging.strip - 1.0f) : 1;
    const float seconds = _staging.seconds * share;
    // Waits only for what is left, since earlier pictures have already moved the clock on.
    _driver.Wait(seconds - static_cast<float>(_driver.Seconds() - _beganAt));
    return seconds;
}

Studio::Extent Studio::Measure(const Quat& view) {
    Extent extent;
    const Quat toView = glm::inverse(view);
    _driver.GetScene().ForEach<MeshRenderer>([&](MeshRenderer& renderer) {
        const std::shared_ptr<const Mesh> mesh = renderer.ShownMesh();
        // The floor is 200 units wide and would swamp the subject's bounds.
        if (!mesh || renderer.Owner().Root().name == "Floor") return;
        extent.triangles += mesh->TriangleCount();
        for (const Vertex& vertex : mesh->vertices) {
            Vec3 point = renderer.Owner().PointToWorld(vertex.position);
            // The world extent takes the point before it is clamped, so a vertex at y = -1 counts
            // in the caption's height but is framed as if at 0.
            extent.world.Add(point);
            point.y = std::max(point.y, 0.0f);  // the floor hides the rest
            extent.seen.Add(toView * point);
        }
    });
    return extent;
}

Bounds Studio::MeasureStrip(const std::string& name, const Quat& view, Extent& first) {
    Begin(name);
    first = Measure(view);
    // Effects have no mesh to go by.
    const Bounds start = first.seen.IsEmpty() ? Bounds{{-3, -2, -3}, {3, 4, 3}} : first.seen;
    Bounds all = start;
    for (int picture = 0; picture < _staging.strip; ++picture) {
        RunUpTo(picture);
        // Stands for the frame in which the picture is taken, as RunUpTo stops one short of it.
        _driver.Step();
        const Bounds now = Measure(view).seen;
        // Nothing may be visible at this moment, and an empty box has no corners worth adding.
        if (now.IsEmpty()) continue;
        all.Add(glm::max(now.min, start.min - kFurthestFlight));
        all.Add(glm::min(now.max, start.max + kFurthestFlight));
    }
    return all;
}

void Studio::Frame(const Bounds& seen, float yaw) {
    Scene& scene = _driver.GetScene();
    // The light goes round with the camera, so that every side is seen as the game would show it.
    scene.Find("Sun")->SetLocalEulerAngles({0, yaw - Staging().yaw, 0});

    Camera& camera = *scene.Find<Camera>("Lens");
    const Quat view = FromEuler({_staging.pitch, yaw, 0});
    // Half the larger side plus the margin: 4 x 6 units give 3 * 1.12 = 3.36. The 0.1 keeps the
    // view from shrinking to nothing for a flat or tiny subject.
    const float fitting = std::max({seen.Size().x, seen.Size().y, 0.1f}) / 2 * kMargin;
    camera.Owner().SetRotation(view);
    // The bounds are along the camera's axes, so the camera backs off in those axes first and view
    // then turns the result into a world position.
    camera.Owner().SetPosition(view * (seen.Center() - kForward * kCameraDistance));
    camera.size = _staging.size > 0 ? _staging.size : fitting;
    // These pictures are square, hence the aspect of 1; widgets are shot in the screen's shape and
    // keep the camera's own projection.
    if (!_onScreen) camera.projection = camera.Lens(1);
}

}  // namespace klomb
