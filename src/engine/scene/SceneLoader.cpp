// Scenes and templates from JSON.
//
// A scene file (content/scenes/NAME.json) is {"objects": [ENTRY, ...]}; a template file holds one
// ENTRY. An entry:
//
//   {"id": "gate", "name": "Gate", "active": true, "layer": 10,
//    "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "template": "Props/Gate",                  // an instance of a template ...
//    "overrides": {"door": {"PadLock": {"HideWhenUnlock": false}}},  // ... with changes below it
//    "components": [{"type": "PadLock", "Collision": "@gate/door"}],
//    "children": [ENTRY, ...]}
//
// A reference is "@id" or "@id/child/path"; ids are local to the file that names them, and a
// template's overrides may also name the ids of the scene around it. Every problem is reported
// once, with the file, the place in it and the reason.

#include "engine/scene/World.h"

#include "engine/scene/detail/Scheduler.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace engine {

using Json = nlohmann::json;

namespace detail {
// json's own destructor may allocate while it takes a deep tree apart; running out of memory
// there ends the game either way.
struct TemplateData {  // NOLINT(bugprone-exception-escape): see above
    // Must stay in place while objects are built from it: the pending components keep pointers
    // into this tree.
    Json root;
    std::string file;
};
}  // namespace detail

// TemplateData is complete only in this file, so the constructor and destructor are defined here.
Template::Template() : data_(std::make_unique<detail::TemplateData>()) {}
Template::~Template() = default;

namespace {

/// Names visible to references: the file's own ids, then those of the file around it.
struct Scope {
    // Filled by Build as it meets entries with an id. If an id occurs twice in one file the later
    // object takes it, for earlier references as well, since references are resolved at the end.
    std::map<std::string, Object*, std::less<>> ids;
    const Scope* outer = nullptr;

    // Searches from the inside out, so a template's own "door" hides a "door" in the scene around
    // it. Null when no scope knows the id.
    Object* Lookup(std::string_view id) const {
        for (const auto* s = this; s; s = s->outer)
            if (auto it = s->ids.find(id); it != s->ids.end()) return it->second;
        return nullptr;
    }
};

// Hands the reason back instead of logging it, because BuildScene returns it as a ContentError
// while the template loader writes it to the log.
std::optional<Json> ParseFile(const std::filesystem::path& file, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "cannot be read";
        return std::nullopt;
    }
    try {
        return Json::parse(in);
    } catch (const Json::parse_error& e) {
        reason = e.what();
        return std::nullopt;
    }
}

// The words fit after "found" in an error message; integers, unsigned numbers and floats all end
// up in the default case.
const char* TypeWord(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

// Two passes are needed because an entry may refer to an object that comes later in the file. Each
// component is described once per pass, and each field method acts on its own pass only.
enum class Pass { Values, References };

/// Reads one component's fields from its JSON entry, in one of two passes: values (and asset
/// references) first, while objects are still being made; object references once all exist.
class JsonFields final : public Fields {
public:
    // The root frame is the component's entry itself. `reserved` lists keys that are read
    // elsewhere and must not be reported as unknown. The JSON, the scope and `error` are held by
    // pointer or reference and must outlive the reader.
    JsonFields(World& world, const Json& root, Pass pass, const Scope* scope, std::string file,
               std::string place, std::optional<ContentError>& error,
               std::set<std::string> reserved = {})
        : world_(world), pass_(pass), scope_(scope), file_(std::move(file)), error_(error) {
        stack_.push_back({&root, std::move(place), {}, std::move(reserved), true});
    }

    /// Call after Describe: every key of the entry must have been a field.
    void Finish() { CheckUnknown(stack_.back()); }

    // The name is noted as seen even when the key is absent, so `seen` ends up holding every field
    // the component has. False means there is no such key and the field keeps the value it had.
    // Each true result pushes a frame, which one Leave must pop.
    bool Enter(std::string_view name) override {
        Frame& top = stack_.back();
        top.seen.insert(std::string(name));
        if (!top.node->is_object()) return false;
        auto it = top.node->find(name);
        if (it == top.node->end()) return false;
        stack_.push_back({&*it, top.place + "." + std::string(name), {}, {}, false});
        return true;
    }
    void Leave() override { stack_.pop_back(); }

    // A float without a fraction is accepted: 3.0 reads as 3, while 3.5 is an error. On an error v
    // keeps its value.
    void Int(int& v) override {
        if (pass_ != Pass::Values) return;
        if (Node().is_number_integer())
            v = Node().get<int>();
        else if (Node().is_number_float() &&
                 Node().get<double>() == static_cast<int>(Node().get<double>()))
            v = static_cast<int>(Node().get<double>());
        else
            Fail(std::string("expected a whole number, found ") + TypeWord(Node()));
    }
    void Float(float& v) override {
        if (pass_ != Pass::Values) return;
        if (Node().is_number())
            v = Node().get<float>();
        else
            Fail(std::string("expected a number, found ") + TypeWord(Node()));
    }
    void Bool(bool& v) override {
        if (pass_ != Pass::Values) return;
        if (Node().is_boolean())
            v = Node().get<bool>();
        else
            Fail(std::string("expected true or false, found ") + TypeWord(Node()));
    }
    void String(std::string& v) override {
        if (pass_ != Pass::Values) return;
        if (Node().is_string())
            v = Node().get<std::string>();
        else
            Fail(std::string("expected a text, found ") + TypeWord(Node()));
    }
    // The length must match exactly. Elements are stored as they are checked, so a bad one leaves
    // those before it already written; the recorded error then makes the whole build fail.
    void Vector(float* v, int count) override {
        if (pass_ != Pass::Values) return;
        const Json& n = Node();
        if (!n.is_array() || static_cast<int>(n.size()) != count) {
            Fail(fmt::format("expected a list of {} numbers", count));
            return;
        }
        for (int i = 0; i < count; ++i) {
            if (!n[static_cast<size_t>(i)].is_number()) {
                Fail(fmt::format("expected a list of {} numbers", count));
                return;
            }
            v[i] = n[static_cast<size_t>(i)].get<float>();
        }
    }
    void Rotation(Quat& q) override {
        if (pass_ != Pass::Values) return;
        float e[3];
        Vector(e, 3);
        q = math::Euler(e[0], e[1], e[2]);
    }
    // `names` and `values` run in parallel: a text equal to names[i] stores values[i]. A number is
    // stored as it is, without being looked up in `values`. An unmatched text is answered with the
    // list of known names.
    void Enum(int& v, std::span<const std::string_view> names,
              std::span<const int> values) override {
        if (pass_ != Pass::Values) return;
        const Json& n = Node();
        if (n.is_number_integer()) {
            v = n.get<int>();
            return;
        }
        if (n.is_string() && !names.empty()) {
            auto s = n.get<std::string>();
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == s) {
                    v = values[i];
                    return;
                }
            std::string known;
            for (const auto& name : names) known += (known.empty() ? "" : ", ") + std::string(name);
            Fail(fmt::format("\"{}\" is none of {}", s, known));
            return;
        }
        Fail(std::string("expected a name or a number, found ") + TypeWord(n));
    }
    // Resolve returns null for an explicit null, for a failure and throughout the values pass.
    // Only a null in the references pass clears v; otherwise v is left alone.
    void ObjectRef(Object*& v) override {
        if (auto* o = Resolve())
            v = o;
        else if (pass_ == Pass::References && Node().is_null())
            v = nullptr;
    }
    void TransformRef(Transform*& v) override {
        if (auto* o = Resolve())
            v = &o->GetTransform();
        else if (pass_ == Pass::References && Node().is_null())
            v = nullptr;
    }
    // Takes the first component of the object, in its own order, that `matches` accepts. An object
    // that exists but has no such component is an error of its own, apart from a dangling
    // reference.
    void ComponentRef(Component*& v, bool (*matches)(Component*),
                      std::string_view typeName) override {
        Object* o = Resolve();
        if (!o) {
            if (pass_ == Pass::References && Node().is_null()) v = nullptr;
            return;
        }
        for (const auto& c : o->Components())
            if (matches(c.get())) {
                v = c.get();
                return;
            }
        Fail(fmt::format("\"{}\" has no {}", Node().get<std::string>(), typeName));
    }
    // Runs in the values pass, since assets do not depend on other objects being made. Null and an
    // empty path both mean no asset.
    void AssetRef(Asset*& v, std::string_view kind, bool (*matches)(Asset*)) override {
        if (pass_ != Pass::Values) return;
        const Json& n = Node();
        if (n.is_null()) {
            v = nullptr;
            return;
        }
        if (!n.is_string()) {
            Fail(std::string("expected the path of a ") + std::string(kind) + ", found " +
                 TypeWord(n));
            return;
        }
        auto path = n.get<std::string>();
        if (path.empty()) {
            v = nullptr;
            return;
        }
        // Asked first because Exists does not log: a missing asset is then reported once, with its
        // place in the file, and not also by LoadKind.
        if (!world_.GetResources().Exists(kind, path)) {
            Fail(fmt::format("no {} \"{}\" in the content", kind, path));
            return;
        }
        Asset* a = world_.GetResources().LoadKind(kind, path);
        // Null here means that the loader failed; a failed match means that the loaded asset is
        // not of the type the field holds.
        if (!a || !matches(a)) {
            Fail(fmt::format("{} \"{}\" cannot be loaded", kind, path));
            return;
        }
        v = a;
    }
    // Gives the caller the number of elements to visit, or nothing when the field is not a list,
    // after recording the error.
    std::optional<size_t> BeginList(size_t) override {
        if (!Node().is_array()) {
            Fail(std::string("expected a list, found ") + TypeWord(Node()));
            return std::nullopt;
        }
        return Node().size();
    }
    // The index goes into the place, so an error in the third element reads "...[2]". As with
    // Enter, only a true result has pushed a frame for LeaveElement to pop.
    bool EnterElement(size_t index) override {
        const Json& n = Node();
        if (!n.is_array() || index >= n.size()) return false;
        stack_.push_back(
            {&n[index], stack_.back().place + fmt::format("[{}]", index), {}, {}, false});
        return true;
    }
    void LeaveElement() override { stack_.pop_back(); }
    void EndList() override {}
    // Marks the frame as a record so that EndRecord checks it for unknown keys. After a refusal
    // the mark stays false and EndRecord does nothing.
    bool BeginRecord() override {
        if (!Node().is_object()) {
            Fail(std::string("expected an object, found ") + TypeWord(Node()));
            return false;
        }
        stack_.back().record = true;
        return true;
    }
    void EndRecord() override {
        if (stack_.back().record) CheckUnknown(stack_.back());
    }

private:
    // One level of the walk into the entry. `node` points into the JSON, `place` is the path shown
    // in errors, and `seen` gathers the field names asked for at this level, which CheckUnknown
    // compares with the keys present.
    struct Frame {
        const Json* node;
        std::string place;
        std::set<std::string> seen;
        std::set<std::string> reserved;
        bool record;
    };

    const Json& Node() const { return *stack_.back().node; }

    // Only the first problem is kept; later ones are often consequences of it.
    void Fail(std::string reason) {
        if (!error_) error_ = ContentError{file_, stack_.back().place, std::move(reason)};
    }

    // Skipped in the references pass: the values pass has already checked the same keys, and the
    // second reader is built without the reserved ones, so "type" would look unknown.
    void CheckUnknown(const Frame& f) {
        if (pass_ != Pass::Values || !f.node->is_object()) return;
        for (const auto& [key, value] : f.node->items())
            if (!f.seen.contains(key) && !f.reserved.contains(key) && !error_)
                error_ = ContentError{file_, f.place, fmt::format("unknown field \"{}\"", key)};
    }

    // In the values pass only the form is checked, so a malformed reference is found early; the
    // lookup waits for the second pass. A null result does not tell an explicit null from a
    // failure, so callers look at the node again.
    Object* Resolve() {
        const Json& n = Node();
        if (n.is_null()) return nullptr;
        if (!n.is_string() || n.get<std::string>().rfind('@', 0) != 0) {
            Fail(std::string("expected a reference \"@id\" or null, found ") + TypeWord(n));
            return nullptr;
        }
        if (pass_ != Pass::References) return nullptr;
        // "@gate/door" becomes "gate/door", with id "gate" and child path "door". Without a slash,
        // substr runs to the end and the whole text is the id.
        std::string ref = n.get<std::string>().substr(1);
        auto slash = ref.find('/');
        std::string id = ref.substr(0, slash);
        Object* o = scope_ ? scope_->Lookup(id) : nullptr;
        if (o && slash != std::string::npos) {
            Transform* t = o->GetTransform().Find(ref.substr(slash + 1));
            o = t ? &t->GetObject() : nullptr;
        }
        if (!o) Fail(fmt::format("\"@{}\" names no object (dangling reference)", ref));
        return o;
    }

    World& world_;
    Pass pass_;
    const Scope* scope_;
    std::string file_;
    std::optional<ContentError>& error_;
    std::vector<Frame> stack_;
};

/// Collects nothing but a component's handler of one name.
class HandlerFinder final : public Fields {
public:
    explicit HandlerFinder(std::string_view name) : name_(name) {}
    HandlerFn found;
    std::vector<std::string> names;

    // The first handler with the wanted name wins. Every name is gathered as well, which is what
    // HandlerNames returns. The other overrides write nothing, so describing a live component
    // through this class leaves its fields as they were.
    void Handler(std::string_view name, HandlerFn fn) override {
        names.emplace_back(name);
        if (name == name_ && !found) found = std::move(fn);
    }
    bool Enter(std::string_view) override { return false; }
    void Leave() override {}
    void Int(int&) override {}
    void Float(float&) override {}
    void Bool(bool&) override {}
    void String(std::string&) override {}
    void Vector(float*, int) override {}
    void Rotation(Quat&) override {}
    void ObjectRef(Object*&) override {}
    void TransformRef(Transform*&) override {}
    void ComponentRef(Component*&, bool (*)(Component*), std::string_view) override {}
    void AssetRef(Asset*&, std::string_view, bool (*)(Asset*)) override {}
    void Enum(int&, std::span<const std::string_view>, std::span<const int>) override {}
    std::optional<size_t> BeginList(size_t) override { return std::nullopt; }
    bool EnterElement(size_t) override { return false; }
    void LeaveElement() override {}
    void EndList() override {}
    bool BeginRecord() override { return false; }
    void EndRecord() override {}

private:
    std::string name_;
};

// The keys that Build, BuildInstance and ApplyPose read. A new key has to be added here too, or
// Build reports it as unknown.
const std::set<std::string> EntryKeys = {"id",        "name",       "active",  "layer",
                                         "position",  "rotation",   "scale",   "template",
                                         "overrides", "components", "children"};

}  // namespace

// The result is an empty function when the component describes no handler of this name.
HandlerFn FindHandler(Component& component, std::string_view name) {
    HandlerFinder finder(name);
    component.Describe(finder);
    return std::move(finder.found);
}

std::vector<std::string> HandlerNames(Component& component) {
    HandlerFinder finder("");
    component.Describe(finder);
    return finder.names;
}

/// Builds the objects of one scene or template instance.
struct SceneBuilder {
    World& world;
    // The first problem found. Building carries on after it, and BuildScene or Instantiate
    // discards the result at the end.
    std::optional<ContentError> error;
    // Held by pointer because inner scopes and pending entries keep the addresses, which must not
    // move as the vector grows. All scopes live as long as the builder.
    std::vector<std::unique_ptr<Scope>> scopes;
    struct Pending {
        Component* component;
        const Json* entry;
        const Scope* scope;
        std::string file, place;
    };
    // Components waiting for the references pass, in the order they were read. Overrides are
    // queued after the template's own entry for the same component, so their references are
    // applied last and win.
    std::vector<Pending> pending;
    /// Templates being expanded, to catch one that contains itself.
    std::vector<const Template*> expanding;

    void Fail(const std::string& file, const std::string& place, std::string reason) {
        if (!error) error = ContentError{file, place, std::move(reason)};
    }

    Scope& NewScope(const Scope* outer) {
        scopes.push_back(std::make_unique<Scope>());
        scopes.back()->outer = outer;
        return *scopes.back();
    }

    // Does the values pass and queues the component for the references pass. It serves both new
    // components and overrides: a field missing from the entry keeps its value, so an override
    // changes only what it names.
    void ReadComponent(Component& c, const Json& entry, const Scope& scope, const std::string& file,
                       const std::string& place) {
        // "enabled" belongs to every component rather than to its described fields, so it is read
        // here and reserved in the reader, as "type" is.
        if (entry.contains("enabled")) {
            if (entry["enabled"].is_boolean())
                c.SetEnabled(entry["enabled"].get<bool>());
            else
                Fail(file, place + ".enabled", "expected true or false");
        }
        JsonFields reader(world, entry, Pass::Values, &scope, file, place, error,
                          {"type", "enabled"});
        c.Describe(reader);
        reader.Finish();
        pending.push_back({&c, &entry, &scope, file, place});
    }

    void AddComponents(Object& o, const Json& list, const Scope& scope, const std::string& file,
                       const std::string& place) {
        if (!list.is_array()) {
            Fail(file, place, "expected a list of components");
            return;
        }
        // A bad entry is skipped and the rest are still built; the error already recorded makes
        // the build fail in the end.
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            std::string where = fmt::format("{}[{}]", place, i);
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Fail(file, where, "a component needs a \"type\"");
                continue;
            }
            auto type = entry["type"].get<std::string>();
            auto made = world.Types().Make(type);
            if (!made) {
                Fail(file, where, fmt::format("unknown component \"{}\"", type));
                continue;
            }
            Component& c = o.Attach(std::move(made), type);
            // The registry's name is the one scene files use.
            ReadComponent(c, entry, scope, file, fmt::format("{}({})", where, type));
        }
    }

    // Keys that are absent change nothing. For an instance this runs after the template has been
    // expanded, so the instance's position, name, layer and active flag replace those of the
    // template's root, and the others stay.
    void ApplyPose(Object& o, const Json& entry, const std::string& file,
                   const std::string& place) {
        // False for an absent key as well as a malformed one. `out` is written only on success,
        // which is why one v can serve all three calls.
        auto vec3 = [&](const char* key, Vec3& out) {
            if (!entry.contains(key)) return false;
            const Json& v = entry[key];
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
                !v[2].is_number()) {
                Fail(file, place + "." + key, "expected a list of 3 numbers");
                return false;
            }
            out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
            return true;
        };
        Vec3 v;
        if (vec3("position", v)) o.GetTransform().SetLocalPosition(v);
        if (vec3("rotation", v)) o.GetTransform().SetLocalRotation(math::Euler(v));
        if (vec3("scale", v)) o.GetTransform().SetLocalScale(v);
        if (entry.contains("name")) {
            if (entry["name"].is_string())
                o.SetName(entry["name"].get<std::string>());
            else
                Fail(file, place + ".name", "expected a text");
        }
        if (entry.contains("layer")) {
            const Json& l = entry["layer"];
            if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() <= 31)
                o.layer_ = l.get<int>();
            else
                Fail(file, place + ".layer", "expected a layer 0..31");
        }
        // Sets only the object's own flag. What it means in the hierarchy is worked out by
        // RefreshActiveSilently once the whole tree stands.
        if (entry.contains("active")) {
            if (entry["active"].is_boolean())
                o.activeSelf_ = entry["active"].get<bool>();
            else
                Fail(file, place + ".active", "expected true or false");
        }
    }

    // Makes one object and, by recursion, everything below it. The id is entered in the scope
    // before components and children are read, but references may also point forward, since they
    // are resolved after the last object is made. Null means that no object was made.
    Object* Build(const Json& entry, Transform* parent, Scope& scope, const std::string& file,
                  const std::string& place) {
        if (!entry.is_object()) {
            Fail(file, place, "expected an object");
            return nullptr;
        }
        for (const auto& [key, value] : entry.items())
            if (!EntryKeys.contains(key)) Fail(file, place, fmt::format("unknown key \"{}\"", key));

        Object* o = nullptr;
        // An instance entry may also have components and children; they are added to the
        // template's own.
        if (entry.contains("template")) {
            o = BuildInstance(entry, parent, scope, file, place);
            if (!o) return nullptr;
        } else {
            if (entry.contains("overrides")) Fail(file, place, R"("overrides" needs a "template")");
            o = &world.CreateObject("Object", parent);
        }
        ApplyPose(*o, entry, file, place);
        // For an instance the id names the root of the expanded template, so "@gate/door" from the
        // file around it reaches into the template by child path.
        if (entry.contains("id")) {
            if (entry["id"].is_string())
                scope.ids[entry["id"].get<std::string>()] = o;
            else
                Fail(file, place + ".id", "expected a text");
        }
        if (entry.contains("components"))
            AddComponents(*o, entry["components"], scope, file, place + ".components");
        if (entry.contains("children")) {
            const Json& children = entry["children"];
            if (!children.is_array())
                Fail(file, place + ".children", "expected a list");
            else
                for (size_t i = 0; i < children.size(); ++i)
                    Build(children[i], &o->GetTransform(), scope, file,
                          fmt::format("{}.children[{}]", place, i));
        }
        return o;
    }

    // Expands the template under `parent`, then applies the overrides. A bad override is recorded
    // and skipped, and the object is still returned.
    Object* BuildInstance(const Json& entry, Transform* parent, const Scope& scope,
                          const std::string& file, const std::string& place) {
        const Json& path = entry["template"];
        if (!path.is_string()) {
            Fail(file, place + ".template", "expected the path of a template");
            return nullptr;
        }
        auto& res = world.GetResources();
        // Exists comes first so that a missing template is reported here, with its place, and not
        // logged by Resources as well.
        auto* t = res.Exists(Template::Kind, path.get<std::string>())
                      ? res.Load<Template>(path.get<std::string>())
                      : nullptr;
        if (!t) {
            Fail(file, place + ".template",
                 fmt::format("no template \"{}\"", path.get<std::string>()));
            return nullptr;
        }
        Object* o = Expand(*t, parent, &scope);
        if (!o || !entry.contains("overrides")) return o;
        const Json& overrides = entry["overrides"];
        if (!overrides.is_object()) {
            Fail(file, place + ".overrides", "expected an object of child paths");
            return o;
        }
        // With {"door": {"PadLock": {"HideWhenUnlock": false}}}, the child "door" is found below
        // the instance, then its PadLock, and that one field is read. An empty path means the
        // template's root.
        for (const auto& [childPath, comps] : overrides.items()) {
            std::string where = place + ".overrides." + (childPath.empty() ? "\"\"" : childPath);
            Transform* target =
                childPath.empty() ? &o->GetTransform() : o->GetTransform().Find(childPath);
            if (!target) {
                Fail(file, where, fmt::format("the template has no child \"{}\"", childPath));
                continue;
            }
            if (!comps.is_object()) {
                Fail(file, where, "expected an object of components");
                continue;
            }
            for (const auto& [type, fields] : comps.items()) {
                Component* c = target->GetObject().GetByTypeName(type);
                if (!c) {
                    Fail(file, where, fmt::format("no component \"{}\" there", type));
                    continue;
                }
                // The scope is that of the file holding the override, so references here are
                // looked up in its ids and those around it, not in the template's own.
                ReadComponent(*c, fields, scope, file, fmt::format("{}.{}", where, type));
            }
        }
        return o;
    }

    /// The objects of a template; its references resolve in its own ids, then in `outer`'s.
    Object* Expand(const Template& t, Transform* parent, const Scope* outer) {
        // Resources gives one Template object per path, so comparing addresses also finds a loop
        // through other templates, such as A in B in A. Only expansions still open are listed;
        // using a template twice side by side is fine.
        if (std::find(expanding.begin(), expanding.end(), &t) != expanding.end()) {
            Fail(t.data_->file, "", "the template contains itself");
            return nullptr;
        }
        expanding.push_back(&t);
        // Each expansion gets a scope of its own, so two instances of one template do not share
        // ids.
        Scope& own = NewScope(outer);
        Object* o = Build(t.data_->root, parent, own, t.data_->file, "");
        // A root without a name takes the template's. A name on the instance entry still wins,
        // because Build applies it after this returns.
        if (o && !t.data_->root.contains("name")) o->SetName(t.Name());
        expanding.pop_back();
        return o;
    }

    // Must run once all objects exist and while the JSON trees are still alive. Each component is
    // described a second time, now storing object references only.
    void ResolveReferences() {
        for (auto& p : pending) {
            JsonFields reader(world, *p.entry, Pass::References, p.scope, p.file, p.place, error);
            p.component->Describe(reader);
        }
        pending.clear();
    }
};

// The loader only parses and keeps the JSON. Mistakes in the entry itself, such as an unknown key,
// appear when the template is expanded.
void World::RegisterTemplateLoader() {
    resources_.RegisterLoader(
        Template::Kind, {".json"},
        [](const std::filesystem::path& file, std::string_view) -> std::unique_ptr<Asset> {
            std::string reason;
            auto json = ParseFile(file, reason);
            if (!json) {
                Log::Error("{}: {}", file.string(), reason);
                return nullptr;
            }
            auto t = std::make_unique<Template>();
            t->name_ = file.stem().string();
            t->data_->root = std::move(*json);
            t->data_->file = file.string();
            return t;
        });
}

// Returns the first problem, or nothing on success. The file is found through the index as a text
// asset but parsed directly, so its text is not kept in Resources. `json` stays alive until the
// end, as the pending entries point into it.
std::optional<ContentError> World::BuildScene(const std::string& name) {
    std::string file = "scenes/" + name;
    auto path = resources_.Find(TextAsset::Kind, file);
    if (path.empty()) return ContentError{file + ".json", "", "no such scene"};
    std::string reason;
    auto json = ParseFile(path, reason);
    if (!json) return ContentError{path.string(), "", reason};
    if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array())
        return ContentError{path.string(), "", "a scene is an object with a list \"objects\""};
    for (const auto& [key, value] : json->items())
        if (key != "objects")
            return ContentError{path.string(), "", fmt::format("unknown key \"{}\"", key)};

    // Everything from this index on belongs to this scene, which is how a failed build is taken
    // back.
    size_t firstNew = objects_.size();
    std::vector<Component*> components;
    // While this is set, Instantiate adds its components to this list instead of creating them at
    // once. It is cleared before the list goes out of scope.
    building_ = &components;
    SceneBuilder builder{*this};
    Scope& scope = builder.NewScope(nullptr);
    const Json& list = (*json)["objects"];
    for (size_t i = 0; i < list.size(); ++i)
        builder.Build(list[i], nullptr, scope, path.string(), fmt::format("objects[{}]", i));
    builder.ResolveReferences();
    building_ = nullptr;

    if (builder.error) {
        // Nothing of a broken scene runs: drop what was made.
        for (size_t i = firstNew; i < objects_.size(); ++i)
            for (auto& c : objects_[i]->components_) ComponentDestroying(*c);
        // The links are cut before any object goes, so that no transform points at one already
        // destroyed while resize works through the rest. Scene roots have no parent, so no older
        // object links to them.
        for (size_t i = firstNew; i < objects_.size(); ++i) {
            objects_[i]->transform_.parent_ = nullptr;
            objects_[i]->transform_.children_.clear();
        }
        objects_.resize(firstNew);
        return builder.error;
    }
    // Only roots are asked, with true because nothing above them can be inactive. This comes
    // before CreateAll, so components are created with references resolved and active states
    // settled.
    for (size_t i = firstNew; i < objects_.size(); ++i)
        if (!objects_[i]->transform_.Parent()) objects_[i]->RefreshActiveSilently(true);
    CreateAll(components);
    return std::nullopt;
}

// Makes one copy of a template below `parent`, or at the top when it is null. There is no file
// around it, so references resolve in the template's ids alone. On failure the reason is logged
// and null returned.
Object* World::Instantiate(const Template& t, Transform* parent) {
    size_t firstNew = objects_.size();
    std::vector<Component*> components;
    // Kept and put back afterwards, so that a call made during another build does not end that
    // build's collecting.
    auto* outer = building_;
    building_ = &components;
    SceneBuilder builder{*this};
    Object* root = builder.Expand(t, parent, nullptr);
    builder.ResolveReferences();
    building_ = outer;
    if (builder.error || !root) {
        if (builder.error) Log::Error("{}", builder.error->Message());
        for (size_t i = firstNew; i < objects_.size(); ++i) objects_[i]->Destroy();
        return nullptr;
    }
    // The new root starts from its parent's state: below an inactive parent it is inactive in the
    // hierarchy, whatever its own flag says.
    root->RefreshActiveSilently(parent ? parent->GetObject().ActiveInHierarchy() : true);
    if (outer) {
        // Made while another scene or template is being built: created together with it.
        outer->insert(outer->end(), components.begin(), components.end());
    } else {
        CreateAll(components);
    }
    return root;
}

}  // namespace engine
