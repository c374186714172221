/*
 * Loads small JSON scenes and templates and checks both what they become and how mistakes in them
 * are reported. Spawner is the sample component: its Describe names fields of several kinds, and
 * the loader fills them by those names. Good content is checked through the loaded objects, broken
 * content mostly through ErrorOf, which returns the single ContentError. The file, place and
 * reason of that error are then compared with the expected text.
 */
#include "SceneFixture.h"

using namespace engine;

namespace {

enum class E_Kind { None = -1, Peasant = 0, Archer = 1 };
// The order shows in messages: an unknown name is answered with "None, Peasant, Archer".
constexpr EnumEntry<E_Kind> KindNames[] = {
    {"None", E_Kind::None}, {"Peasant", E_Kind::Peasant}, {"Archer", E_Kind::Archer}};
// The parameter's value is not used; its type alone picks this overload.
constexpr std::span<const EnumEntry<E_Kind>> EnumTable(E_Kind) {
    return KindNames;
}

// A plain record, not a component: it is read in place as an element of Spawner::Waves through its
// own Describe.
struct Wave {
    E_Kind Kind = E_Kind::None;
    int Count = 1;
    void Describe(Fields& f) {
        f("Kind", Kind);
        f("Count", Count);
    }
};

class Spawner : public Component {
public:
    static constexpr std::string_view TypeName = "Spawner";
    float Delay = 0.5f;
    Vec3 Offset{0};
    std::vector<Wave> Waves;
    Transform* Point = nullptr;
    Spawner* Next = nullptr;
    // Not described as a field; -1 means that the handler has not run yet.
    int clicked = -1;

    void Describe(Fields& f) override {
        f("Delay", Delay);
        f("Offset", Offset);
        f("Waves", Waves);
        f("Point", Point);
        f("Next", Next);
        // The handler captures this, so it may be called only while the Spawner lives.
        f.Handler("Click", [this](const HandlerArg& a) { clicked = a.i; });
    }
};

class SceneData : public engine::testing::SceneFixture {
protected:
    SceneData() { W().Types().Add<Spawner>(); }

    /// The one error a broken scene gives.
    ContentError ErrorOf(const std::string& objects) {
        // objects is the text of a whole JSON array, put in as it stands. Each call overwrites the
        // same bad.json.
        WriteScene("bad", R"({"objects": )" + objects + "}");
        auto e = W().LoadSceneNow("bad");
        EXPECT_TRUE(e.has_value());
        // The failure is both returned by the load and passed to onContentError; a count of one
        // shows that it came neither twice nor with follow-up errors.
        EXPECT_EQ(errors.size(), 1u);
        // Emptied so that the next call in the same test counts from zero again.
        errors.clear();
        return e.value_or(ContentError{});
    }
};

}  // namespace

TEST_F(SceneData, FieldsRecordsEnumsAndReferencesAreRead) {
    // A refers to B, which is listed after it. Point walks from the id b to its child spot, while
    // Next names only the object and still ends at B's Spawner, because that is the field's type.
    WriteScene("s", R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "Spawner", "Delay": 2, "Offset": [1, 2, 3],
          "Waves": [{"Kind": "Archer", "Count": 3}, {"Kind": 0}], "Point": "@b/spot", "Next": "@b"}]},
        {"id": "b", "name": "B", "components": [{"type": "Spawner"}], "children": [{"name": "spot", "position": [0, 0, 4]}]}
    ]})");
    ASSERT_FALSE(W().LoadSceneNow("s"));
    auto* s = W().Find("A")->Get<Spawner>();
    EXPECT_EQ(s->Delay, 2.0f);
    EXPECT_EQ(s->Offset, Vec3(1, 2, 3));
    ASSERT_EQ(s->Waves.size(), 2u);
    EXPECT_EQ(s->Waves[0].Kind, E_Kind::Archer);
    EXPECT_EQ(s->Waves[0].Count, 3);
    // The second wave gave its kind as the number 0 instead of a name.
    EXPECT_EQ(s->Waves[1].Kind, E_Kind::Peasant);
    EXPECT_EQ(s->Next, W().Find("B")->Get<Spawner>());
    ASSERT_NE(s->Point, nullptr);
    EXPECT_EQ(s->Point->Position(), Vec3(0, 0, 4));
    auto click = FindHandler(*s, "Click");
    ASSERT_TRUE(click);
    click(HandlerArg{HandlerArg::Kind::Int, 7});
    EXPECT_EQ(s->clicked, 7);
    EXPECT_FALSE(FindHandler(*s, "Nope"));
}

TEST_F(SceneData, TemplatesAreInstancedWithOverridesAndLocalIds) {
    WriteFile("Enemies/Guard.json", R"({"components": [{"type": "Spawner", "Point": "@eye"}],
        "children": [{"id": "eye", "name": "eye", "position": [0, 1.5, 0]},
                     {"name": "arm", "components": [{"type": "Spawner", "Delay": 1}]}]})");
    // The template is asked for once as enemies/guard and once as Enemies/Guard, and both must
    // find the one file. Only G1 overrides the arm, so its Delay becomes 4 while G2 keeps the
    // template's 1.
    WriteScene("s", R"({"objects": [
        {"id": "door", "name": "Door"},
        {"name": "G1", "template": "enemies/guard", "position": [5, 0, 0],
         "overrides": {"arm": {"Spawner": {"Delay": 4}}, "": {"Spawner": {"Next": "@g2"}}}},
        {"id": "g2", "name": "G2", "template": "Enemies/Guard"}
    ]})");
    auto error = W().LoadSceneNow("s");
    ASSERT_FALSE(error) << error->Message();
    Object* g1 = W().Find("G1");
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->GetTransform().Find("arm")->GetObject().Get<Spawner>()->Delay, 4.0f);
    EXPECT_EQ(W().Find("G2")->GetTransform().Find("arm")->GetObject().Get<Spawner>()->Delay, 1.0f);
    // Each instance's "@eye" is its own eye.
    EXPECT_EQ(g1->Get<Spawner>()->Point->Position(), Vec3(5, 1.5f, 0));
    // The override is written in the scene, so its @g2 is looked up among the scene's ids, whereas
    // the template's @eye stays local to the instance.
    EXPECT_EQ(g1->Get<Spawner>()->Next, W().Find("G2")->Get<Spawner>());
    // Instanced at run time too, with all creation done when it returns.
    auto* t = W().GetResources().Load<Template>("Enemies/Guard");
    ASSERT_NE(t, nullptr);
    Object* g3 = W().Instantiate(*t);
    ASSERT_NE(g3, nullptr);
    // The eye is a child, so moving the root carries it along: (0, 0, 9) plus its local (0, 1.5,
    // 0) gives the position expected below.
    g3->GetTransform().SetPosition(Vec3(0, 0, 9));
    // No name was given, so the object takes the last part of the template's path.
    EXPECT_EQ(g3->Name(), "Guard");
    EXPECT_EQ(g3->Get<Spawner>()->Point->Position(), Vec3(0, 1.5f, 9));
}

TEST_F(SceneData, BrokenContentGivesOneMessageNamingFilePlaceAndReason) {
    struct Case {
        const char* objects;
        const char* place;
        const char* reason;
    };
    // An unknown name is placed at the object, component or record that holds it, a bad value at
    // the field itself: Dellay stops at (Spawner), a text in Delay goes on to (Spawner).Delay.
    const Case cases[] = {
        {R"([{"components": [{"type": "Nonsense"}]}])", "objects[0].components[0]",
         "unknown component \"Nonsense\""},
        {R"([{"components": [{"type": "Spawner", "Dellay": 1}]}])",
         "objects[0].components[0](Spawner)", "unknown field \"Dellay\""},
        {R"([{"components": [{"type": "Spawner", "Delay": "soon"}]}])",
         "objects[0].components[0](Spawner).Delay", "expected a number, found a text"},
        {R"([{"components": [{"type": "Spawner", "Waves": [{"Kind": "Wizard"}]}]}])",
         "objects[0].components[0](Spawner).Waves[0].Kind",
         "\"Wizard\" is none of None, Peasant, Archer"},
        {R"([{"components": [{"type": "Spawner", "Waves": [{"Kind": 1, "Cout": 2}]}]}])",
         "objects[0].components[0](Spawner).Waves[0]", "unknown field \"Cout\""},
        {R"([{"components": [{"type": "Spawner", "Next": "@ghost"}]}])",
         "objects[0].components[0](Spawner).Next",
         "\"@ghost\" names no object (dangling reference)"},
        {R"([{"id": "x"}, {"components": [{"type": "Spawner", "Next": "@x"}]}])",
         "objects[1].components[0](Spawner).Next", "\"@x\" has no Spawner"},
        {R"([{"name": "A", "colour": 3}])", "objects[0]", "unknown key \"colour\""},
        {R"([{"template": "Missing/Thing"}])", "objects[0].template",
         "no template \"Missing/Thing\""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.objects);
        ContentError e = ErrorOf(c.objects);
        EXPECT_NE(e.file.find("scenes/bad.json"), std::string::npos) << e.file;
        EXPECT_EQ(e.place, c.place);
        EXPECT_EQ(e.reason, c.reason);
        // Nothing of a broken scene is left behind.
        EXPECT_EQ(W().ObjectCount(), 0u);
    }
}

TEST_F(SceneData, AnErrorInsideATemplateNamesTheTemplateFile) {
    WriteFile("Props/Barrel.json", R"({"components": [{"type": "Spawner", "Delay": true}]})");
    ContentError e = ErrorOf(R"([{"template": "Props/Barrel"}])");
    EXPECT_NE(e.file.find("Props/Barrel.json"), std::string::npos) << e.file;
    // The place is counted from the template's own root, so it begins with a dot instead of
    // objects[0].
    EXPECT_EQ(e.place, ".components[0](Spawner).Delay");
}

TEST_F(SceneData, AMissingOrUnparsableSceneIsReported) {
    EXPECT_EQ(W().LoadSceneNow("nowhere")->reason, "no such scene");
    // The text stops where the value of name should begin, so it is not valid JSON.
    WriteScene("cut", R"({"objects": [{"name": )");
    auto e = W().LoadSceneNow("cut");
    ASSERT_TRUE(e);
    EXPECT_NE(e->reason.find("parse"), std::string::npos) << e->reason;
}
