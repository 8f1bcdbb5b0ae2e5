/*
 * Checks how JSON templates turn into objects, using a small component with one field of each kind
 * that the tests need. Gadget's Describe names its fields and its one method to the schema, and
 * after that templates can set the fields and call the method by name. One test follows values
 * through two levels of bases, parameters and overrides; the other feeds in one fault at a time
 * and reads the message. Both register Gadget with the stage's types before any template that
 * mentions it is loaded.
 */
#include "engine/scene/call.h"
#include "support/stage.h"

namespace klomb {
namespace {

using testing::HasSubstr;

class Gadget final : public Component {
public:
    enum class Mode { Slow, Fast };

    int count = 0;
    std::string label;
    Color color;
    Mode mode = Mode::Slow;
    Ref<Gadget> peer;
    Asset<Template> spawns;
    Calls onUse;

    static void Describe(Schema<Gadget>& schema) {
        // A template that leaves this one out is refused, while the fields below keep their
        // defaults.
        schema.Required("count", &Gadget::count);
        schema.Field("label", &Gadget::label);
        schema.Field("color", &Gadget::color);
        schema.Field("mode", &Gadget::mode);
        schema.Field("peer", &Gadget::peer);
        schema.Field("spawns", &Gadget::spawns);
        schema.Field("onUse", &Gadget::onUse);
        schema.Method("Add", &Gadget::Add);
    }
    // The amount comes from the text of a call, as in "Add(2)", or from Run when the call gives
    // none.
    void Add(int amount) { count += amount; }
};

// Count goes from 1 in gadget to 5 in big to 7 at the spawn, the outermost value winning. Big's
// Gadget block sets only onUse, so the label from the base survives the merge.
TEST(Content, BasesParametersAndOverridesCombine) {
    Stage stage;
    stage.content.Types().Add<Gadget>();
    stage.content.Provide("gadget.json", R"({
        "with": {"count": 1, "color": "white", "extra": null}, "name": "Gadget",
        "components": {"Gadget": {"count": "$count", "color": "$color@0.5", "label": "kept"}},
        "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, {"name": "Tail"}, "$extra"]})");
    // The longer raw string delimiter is needed because the calls contain a bracket followed by a
    // quote, which would end a plain one.
    stage.content.Provide("big.json", R"-({"base": "gadget", "with": {"count": 5, "color": "black"},
        "components": {"Gadget": {"onUse": ["#Held:Gadget.Add(2)", "Add", "Arm:SetActive(false)"]}}})-");

    Object& object = stage.Spawn(R"({"base": "big", "with": {"count": 7, "extra": [{"name": "X"}]},
        "overrides": {"Tail": null, "#Hand": {"children": [{"base": "gadget", "name": "Held"}]}}})");
    Gadget& gadget = *object.Get<Gadget>();
    // Three calls run: the first adds its own 2 to Held, giving 1 + 2 = 3; the second has no
    // argument and takes the 10, giving 7 + 10 = 17; the third switches Arm off.
    gadget.onUse.Run(10);

    EXPECT_EQ(gadget.count, 17);
    EXPECT_EQ(gadget.label, "kept");
    EXPECT_EQ(gadget.color, kBlack.WithAlpha(0.5f));
    EXPECT_EQ(object.Find("Arm/Hand/Held")->Get<Gadget>()->count, 3);
    EXPECT_FALSE(object.Find("Arm")->IsActive());
    EXPECT_FALSE(object.Find("Tail"));
    EXPECT_TRUE(object.Find("X"));
}

TEST(Content, EachFaultIsOneLineNamingItsFileAndLine) {
    // Count is supplied here so that the field under test is the only fault.
    const auto gadget = [](std::string_view field) {
        return fmt::format(R"("components": {{"Gadget": {{"count": 1, {}}}}})", field);
    };
    // Each pair is the text of the second line and a part of the expected message. The 70 brackets
    // are never closed, yet the depth must be what is reported.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name" "x")", "syntax error"},
        {R"("nmae": "x")", "no field \"nmae\""},
        {R"("position": [1, 2])", "expected 3 numbers"},
        {R"("children": )" + std::string(70, '['), "nested too deeply"},
        {R"("base": "broken")", "\"broken\" is its own base"},
        {R"("base": "../CMakePresets")", "there is no \"../CMakePresets.json\""},
        {R"("base": "plain", "with": {"typo": 1})", "\"plain\" has no parameter \"typo\""},
        {R"("base": "plain", "overrides": {"Arm": {}})", "there is no \"Arm\" to override"},
        {R"("components": {"Gizmo": {}})", "unknown Component \"Gizmo\""},
        {R"("components": {"Gadget": {}})", "Gadget needs its field \"count\""},
        {R"("components": {"Gadget": {"count": 1.5}})", "expected a whole number"},
        {gadget(R"("label": 3)"), "expected a text, found a number"},
        {gadget(R"("color": "octarine")"), "unknown colour \"octarine\""},
        {gadget(R"("mode": "Medium")"), "\"Medium\" is none of Slow, Fast"},
        {gadget(R"("peer": "Arm/Head")"), "there is no object at \"Arm/Head\""},
        {gadget(R"("peer": "A")") + R"(, "children": [{"name": "A"}])", "has no Gadget"},
        {gadget(R"("spawns": "nowhere")"), "there is no \"nowhere.json\""},
        {gadget(R"("onUse": "Subtract")"), "answers \"Subtract\""},
        {gadget(R"-("onUse": "Add(many)")-"), "answers \"Add(many)\""},
    };
    for (const auto& [secondLine, message] : cases) {
        SCOPED_TRACE(secondLine);
        Stage stage;
        stage.content.Types().Add<Gadget>();
        // An empty template, with no parameter to set and no child to override.
        stage.content.Provide("plain.json", "{}");
        stage.content.Provide("broken.json", "{ // the fault follows\n" + secondLine + "\n}");
        EXPECT_THAT([&] { stage.content.Load<Template>("broken"); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith("broken.json:2: "), HasSubstr(message),
                                       testing::Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace klomb
