#pragma once
// The table of operations that clip events may call on an object: the animator of an object
// dispatches each event it passes to the receivers registered here under the event's function name
// ("HeartBeat", "Tint"). Components register in Awake; entries of destroyed components are skipped.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;

class AnimationEvents : public Component {
public:
    // The table on `go`, added on first use.
    static AnimationEvents& On(GameObject& go);

    void Register(Component& owner, std::string_view functionName, std::function<void()> callback);
    void Register(Component& owner, std::string_view functionName,
                  std::function<void(const AnimationEvent&)> callback);
    // Drops every entry of `owner`.
    void Unregister(Component& owner);

    // Calls every live receiver of the event's function in registration order; returns how many ran.
    // An event nobody receives is ignored.
    int Dispatch(const AnimationEvent& event);

private:
    struct Entry {
        Ref<Component> owner;
        int functionHash;
        std::function<void(const AnimationEvent&)> callback;
    };
    // Boxed so that a receiver registering or unregistering during a dispatch leaves the running
    // callback in place; dropped entries are removed once no dispatch runs.
    std::vector<std::unique_ptr<Entry>> entries_;
    int dispatching_ = 0;
};

}  // namespace engine
