// Reads an animator controller from JSON. Every authoring mistake is refused with the file and the
// field it was found in; see content/animators/README.md for the format.
#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/name_hash.hpp"
#include "engine/core/json.hpp"

namespace engine {

namespace {

// Pairs the spelling used in a track's "property" field with its enum value. The match is exact,
// including case.
struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
constexpr PropertyName PROPERTY_NAMES[] = {
    {"sprite", AnimatedProperty::Sprite},        {"active", AnimatedProperty::Active},
    {"position", AnimatedProperty::Position},    {"position.x", AnimatedProperty::PositionX},
    {"position.y", AnimatedProperty::PositionY}, {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},          {"scale.x", AnimatedProperty::ScaleX},
    {"scale.y", AnimatedProperty::ScaleY},       {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
};

// Scans the table for the name. There is no return after the last line, so this relies on Fail
// throwing. The message spells out the names by hand and has to be kept in step with the table.
AnimatedProperty ParseProperty(const JsonField& f) {
    const std::string s = f.String();
    for (const auto& p : PROPERTY_NAMES)
        if (s == p.name) return p.property;
    f.Fail("unknown property '" + s +
           "' (sprite, active, position, position.x, position.y, rotation, scale, scale.x, scale.y, color, "
           "alpha)");
}

// Needs the property parsed first, because both the default mode and the permitted modes depend on
// it.
Interpolation ParseInterpolation(const JsonField& track, AnimatedProperty property) {
    const bool discrete = property == AnimatedProperty::Sprite || property == AnimatedProperty::Active;
    if (!track.Has("interpolation")) return discrete ? Interpolation::Step : Interpolation::Linear;
    JsonField f = track["interpolation"];
    const std::string s = f.String();
    Interpolation mode;
    if (s == "step") {
        mode = Interpolation::Step;
    } else if (s == "linear") {
        mode = Interpolation::Linear;
    } else if (s == "smooth") {
        mode = Interpolation::Smooth;
    } else {
        f.Fail("unknown interpolation '" + s + "' (step, linear, smooth)");
    }
    // An explicit "step" on these tracks passes; "linear" or "smooth" is refused instead of being
    // quietly replaced, since there is nothing between two sprites or between on and off.
    if (discrete && mode != Interpolation::Step) f.Fail("sprite and active tracks can only step");
    return mode;
}

// Reads one key value into `out` (ChannelCount floats).
void ParseKeyValue(const JsonField& v, AnimatedProperty property, float* out) {
    // The caller provides the room: Color writes four floats, Position and Scale two, the other
    // cases one.
    switch (property) {
        case AnimatedProperty::Active:
            // Stored as 1 or 0 so that on/off keys fit the same float curves as the other
            // properties.
            out[0] = v.Bool() ? 1.0f : 0.0f;
            return;
        case AnimatedProperty::Position: {
            Vector3 p = v.Vec();
            out[0] = p.x;
            out[1] = p.y;
            return;
        }
        case AnimatedProperty::Scale:
            // A plain number sets both axes, so 2 gives x = 2 and y = 2. Otherwise a vector is
            // read and only its x and y are used.
            if (v.raw().is_number()) {
                out[0] = out[1] = v.Float();
            } else {
                Vector3 s = v.Vec();
                out[0] = s.x;
                out[1] = s.y;
            }
            return;
        case AnimatedProperty::Color: {
            Color c = v.Colour();
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
            return;
        }
        case AnimatedProperty::Alpha:
            out[0] = v.Float();
            // Both ends are valid: 0 and 1 pass, 1.01 fails.
            if (out[0] < 0 || out[0] > 1) v.Fail("alpha must lie in 0..1");
            return;
        // Takes the remaining one-channel properties: single position and scale axes, and
        // rotation. Sprite keys do not get here, because Track stores them itself.
        default:
            out[0] = v.Float();
            return;
    }
}

// Fills a controller in place from JSON, replacing names with indices as it goes. Parameters and
// Clips must run before Layers, since states and conditions look their names up in what has
// already been stored. An element is appended only after it has been read completely, so the
// duplicate checks compare it with earlier ones and not with itself.
class Loader {
public:
    explicit Loader(AnimatorController& c) : c_(c) {}

    void Parameters(const JsonField& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            JsonField p = list[i];
            AnimatorParameter param;
            param.name = p["name"].String();
            if (param.name.empty()) p["name"].Fail("must not be empty");
            param.nameHash = NameHash(param.name);
            // Compares hashes, not text, so two different names with the same 32-bit hash are
            // refused as well. That keeps a lookup by hash unambiguous.
            if (c_.FindParameter(param.nameHash) >= 0)
                p["name"].Fail("duplicate parameter '" + param.name + "'");
            const std::string type = p["type"].String();
            // "default" is read for floats and bools only; a trigger has no starting value to set.
            if (type == "trigger") {
                param.type = AnimatorParameterType::Trigger;
            } else if (type == "float") {
                param.type = AnimatorParameterType::Float;
                param.defaultFloat = p.Float("default", 0);
            } else if (type == "bool") {
                param.type = AnimatorParameterType::Bool;
                param.defaultBool = p.Bool("default", false);
            } else {
                p["type"].Fail("unknown parameter type '" + type + "' (trigger, float, bool)");
            }
            c_.parameters.push_back(std::move(param));
        }
    }

    void Clips(const JsonField& list) {
        for (size_t i = 0; i < list.size(); ++i) c_.clips.push_back(Clip(list[i]));
    }

    void Layers(const JsonField& list) {
        if (list.size() == 0) list.Fail("an animator needs at least one layer");
        for (size_t i = 0; i < list.size(); ++i) c_.layers.push_back(Layer(list[i], i));
    }

private:
    // Builds one clip: header fields first, then tracks, then events. The length has to be known
    // before the other two, because key and event times are checked against it.
    AnimationClip Clip(const JsonField& f) {
        AnimationClip clip;
        clip.name = f["name"].String();
        if (clip.name.empty()) f["name"].Fail("must not be empty");
        if (c_.FindClip(clip.name) >= 0) f["name"].Fail("duplicate clip '" + clip.name + "'");
        clip.length = f["length"].Float();
        // Written as a negated comparison so that NaN is refused along with 0 and negative
        // lengths.
        if (!(clip.length > 0)) f["length"].Fail("must be above 0");
        clip.loop = f.Bool("loop", false);

        if (f.Has("tracks")) {
            JsonField tracks = f["tracks"];
            for (size_t i = 0; i < tracks.size(); ++i) {
                AnimationTrack t = Track(tracks[i], clip.length);
                // Binding gives equal path and property pairs the same index, so comparing indices
                // is enough to find a second track for the same target within this clip.
                for (int b : clip.bindings)
                    if (b == t.bindingIndex) tracks[i].Fail("a second track for the same property and path");
                clip.bindings.push_back(t.bindingIndex);
                clip.tracks.push_back(std::move(t));
            }
            // Only the index list is sorted; the tracks keep their authored order. Tracks with
            // bindings 2 and 0 leave bindings as 0, 2, so bindings[i] need not belong to
            // tracks[i].
            std::sort(clip.bindings.begin(), clip.bindings.end());
        }
        if (f.Has("events")) {
            JsonField events = f["events"];
            for (size_t i = 0; i < events.size(); ++i) {
                JsonField e = events[i];
                AnimationEvent ev;
                ev.time = e["time"].Float();
                // An event may sit exactly at the start or the end of the clip.
                if (ev.time < 0 || ev.time > clip.length) e["time"].Fail("must lie within the clip's length");
                ev.functionName = e["function"].String();
                if (ev.functionName.empty()) e["function"].Fail("must not be empty");
                ev.functionHash = NameHash(ev.functionName);
                ev.stringParameter = e.String("string", "");
                ev.floatParameter = e.Float("float", 0);
                ev.intParameter = e.Int("int", 0);
                clip.events.push_back(std::move(ev));
            }
            // Orders events by time whatever order they were written in. The sort is stable, so
            // events at the same time keep their authored order: A at 0.5, B at 0.2, C at 0.5
            // becomes B, A, C.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        return clip;
    }

    // Reads one track. Sprite keys go into the parallel lists spriteTimes and sprites; other
    // properties get one curve per channel, and each key adds a point at the same time to each of
    // those curves.
    AnimationTrack Track(const JsonField& f, float length) {
        AnimationTrack t;
        t.path = f.String("path", "");
        t.property = ParseProperty(f["property"]);
        t.interpolation = ParseInterpolation(f, t.property);
        t.bindingIndex = Binding(t.path, t.property);

        JsonField keys = f["keys"];
        if (keys.size() == 0) keys.Fail("a track needs at least one key");
        const int channels = ChannelCount(t.property);
        t.channels.resize(channels);
        // Starts below the lowest valid time, so a first key at 0 passes the check for increasing
        // times. Times 0, 0.5, 0.5 fail at the third key.
        float previous = -1;
        for (size_t k = 0; k < keys.size(); ++k) {
            JsonField key = keys[k];
            if (!key.raw().is_array() || key.raw().size() != 2) key.Fail("expected [time, value]");
            const float time = key[0].Float();
            if (time < 0 || time > length) key[0].Fail("must lie within the clip's length");
            if (time <= previous) key[0].Fail("key times must increase");
            previous = time;
            // Sprite names cannot be held in a float curve, so these keys skip the numeric part
            // below.
            if (t.property == AnimatedProperty::Sprite) {
                t.spriteTimes.push_back(time);
                t.sprites.push_back(key[1].String());
                if (t.sprites.back().empty()) key[1].Fail("must name a sprite");
                continue;
            }
            // Four floats fit the widest property, color; only the first `channels` of them are
            // copied into curves.
            float v[4] = {0, 0, 0, 0};
            ParseKeyValue(key[1], t.property, v);
            for (int ch = 0; ch < channels; ++ch) t.channels[ch].AddKey(time, v[ch]);
        }
        // Tangents are set after the last key is in, because a key's slope depends on its
        // neighbours, including the one after it.
        for (AnimationCurve& curve : t.channels) {
            switch (t.interpolation) {
                case Interpolation::Step:
                    curve.SetStepTangents();
                    break;
                case Interpolation::Linear:
                    curve.SetLinearTangents();
                    break;
                case Interpolation::Smooth:
                    curve.SetSmoothTangents();
                    break;
            }
        }
        return t;
    }

    // Returns the index of this path and property, appending the pair on first use. The list
    // belongs to the controller, so two clips that animate the same property at the same path
    // share one index. Nothing is removed or reordered here, so indices handed out earlier stay
    // valid.
    int Binding(const std::string& path, AnimatedProperty property) {
        for (size_t i = 0; i < c_.bindings.size(); ++i)
            if (c_.bindings[i].path == path && c_.bindings[i].property == property)
                return static_cast<int>(i);
        c_.bindings.push_back({path, property});
        return static_cast<int>(c_.bindings.size()) - 1;
    }

    // Resolves a parameter name to its index and checks that its type suits the use. `what` only
    // supplies the type's name for the error message.
    int Parameter(const JsonField& nameField, AnimatorParameterType expected, const char* what) {
        const std::string n = nameField.String();
        int index = c_.FindParameter(NameHash(n));
        if (index < 0) nameField.Fail("unknown parameter '" + n + "'");
        // Indexing is valid here only because Fail above does not return for a negative index.
        if (c_.parameters[index].type != expected) nameField.Fail("parameter '" + n + "' is not a " + what);
        return index;
    }

    // Reads the complete state list before the initial state and the transitions, so a transition
    // may name a state written later than its source.
    AnimatorLayer Layer(const JsonField& f, size_t index) {
        AnimatorLayer layer;
        // Unnamed layers are numbered by position: the first becomes "Base", the second "Layer 1".
        layer.name = f.String("name", index == 0 ? "Base" : "Layer " + std::to_string(index));
        JsonField states = f["states"];
        if (states.size() == 0) states.Fail("a layer needs at least one state");
        for (size_t i = 0; i < states.size(); ++i) {
            JsonField s = states[i];
            AnimatorState st;
            st.name = s["name"].String();
            if (st.name.empty()) s["name"].Fail("must not be empty");
            st.nameHash = NameHash(st.name);
            // Searches only the layer being built, so names must be unique within a layer but may
            // recur in another one.
            if (layer.FindState(st.nameHash) >= 0) s["name"].Fail("duplicate state '" + st.name + "'");
            if (s.Has("clip")) {
                st.clip = c_.FindClip(s["clip"].String());
                if (st.clip < 0) s["clip"].Fail("unknown clip '" + s["clip"].String() + "'");
            }
            st.speed = s.Float("speed", 1);
            if (s.Has("speedParameter"))
                st.speedParameter = Parameter(s["speedParameter"], AnimatorParameterType::Float, "float");
            layer.states.push_back(std::move(st));
        }
        // Without this field defaultState stays 0, the first state listed.
        if (f.Has("initialState")) {
            layer.defaultState = StateIndex(layer, f["initialState"]);
        }
        if (f.Has("transitions")) {
            JsonField list = f["transitions"];
            for (size_t i = 0; i < list.size(); ++i) {
                AnimatorTransition t = Transition(layer, list[i]);
                // Taken before the push below, so it is the slot the transition will occupy: with
                // two already stored, the new one is index 2.
                const int ti = static_cast<int>(layer.transitions.size());
                if (t.from == AnimatorTransition::ANY_STATE) {
                    layer.anyStateTransitions.push_back(ti);
                } else {
                    // Indices are added in rising order, so each state's list keeps the authored
                    // order of its transitions. The same holds for the any-state list.
                    layer.states[t.from].transitions.push_back(ti);
                }
                layer.transitions.push_back(std::move(t));
            }
        }
        return layer;
    }

    // Works by name hash on the states gathered so far, so the layer's state list must be complete
    // before the first call.
    int StateIndex(const AnimatorLayer& layer, const JsonField& nameField) {
        const std::string n = nameField.String();
        int s = layer.FindState(NameHash(n));
        if (s < 0) nameField.Fail("unknown state '" + n + "'");
        return s;
    }

    AnimatorTransition Transition(const AnimatorLayer& layer, const JsonField& f) {
        AnimatorTransition t;
        const std::string from = f["from"].String();
        // The two wildcard spellings are tested before the state lookup, so in "from" the word Any
        // means the wildcard even if a state has that name. "to" has no wildcard.
        t.from =
            (from == "*" || from == "Any") ? AnimatorTransition::ANY_STATE : StateIndex(layer, f["from"]);
        t.to = StateIndex(layer, f["to"]);
        if (f.Has("exitTime")) {
            t.hasExitTime = true;
            t.exitTime = f["exitTime"].Float();
            // There is no upper limit: with 1 as one full pass, 2.5 means two and a half passes.
            if (t.exitTime < 0) f["exitTime"].Fail("must not be negative");
        }
        t.offset = f.Float("offset", 0);
        if (t.offset < 0 || t.offset > 1) f["offset"].Fail("must lie in 0..1");
        t.canTransitionToSelf = f.Bool("canTransitionToSelf", false);
        if (f.Has("conditions")) {
            JsonField list = f["conditions"];
            for (size_t i = 0; i < list.size(); ++i) t.conditions.push_back(Condition(list[i]));
        }
        // With neither, nothing would hold the transition back. An empty "conditions" list counts
        // as having none.
        if (!t.hasExitTime && t.conditions.empty()) f.Fail("a transition needs conditions or an exitTime");
        return t;
    }

    // The first field present decides the kind, in the order trigger, bool, float; the others are
    // then not looked at. Looking the parameter up with the expected type refuses, for example, a
    // bool named under "trigger".
    AnimatorCondition Condition(const JsonField& f) {
        AnimatorCondition c;
        if (f.Has("trigger")) {
            c.mode = ConditionMode::If;
            c.parameter = Parameter(f["trigger"], AnimatorParameterType::Trigger, "trigger");
        } else if (f.Has("bool")) {
            c.parameter = Parameter(f["bool"], AnimatorParameterType::Bool, "bool");
            // "value" defaults to true, so naming just the bool waits for it to be set; "value":
            // false waits for it to be clear.
            c.mode = f.Bool("value", true) ? ConditionMode::If : ConditionMode::IfNot;
        } else if (f.Has("float")) {
            c.parameter = Parameter(f["float"], AnimatorParameterType::Float, "float");
            // "greater" is tested first and wins if both fields are given, so a range needs two
            // conditions.
            if (f.Has("greater")) {
                c.mode = ConditionMode::Greater;
                c.threshold = f["greater"].Float();
            } else if (f.Has("less")) {
                c.mode = ConditionMode::Less;
                c.threshold = f["less"].Float();
            } else {
                f.Fail("a float condition needs 'greater' or 'less'");
            }
        } else {
            f.Fail("a condition names a 'trigger', a 'bool' or a 'float'");
        }
        return c;
    }

    // Held by reference because the lookups run against the controller while it is still being
    // filled; it must outlive the loader.
    AnimatorController& c_;
};

}  // namespace

// Builds a mutable controller and hands it out as pointer to const. If something throws on the
// way, the partly filled object is released and the caller gets nothing.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const JsonFile& file) {
    auto c = std::make_shared<AnimatorController>();
    JsonField root = file.root();
    if (!root.raw().is_object()) root.Fail("expected an object");
    // Falls back to the file name without folder and extension, so door.json gives "door".
    c->name = root.String("name", std::filesystem::path(root.file()).stem().string());
    Loader loader(*c);
    // Parameters and clips are optional, so a controller may consist of empty states. Layers comes
    // last because it resolves names from both lists.
    if (root.Has("parameters")) loader.Parameters(root["parameters"]);
    if (root.Has("clips")) loader.Clips(root["clips"]);
    loader.Layers(root["layers"]);
    return c;
}

}  // namespace engine
