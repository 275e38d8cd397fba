#pragma once
// Every kind of animated action with the director, for callers that build whole sequences.
#include "src/animation/animated_action.hpp"
#include "src/animation/animated_action_animator.hpp"
#include "src/animation/animated_action_color_ui.hpp"
#include "src/animation/animated_action_counter_ui.hpp"
#include "src/animation/animated_action_custom.hpp"
#include "src/animation/animated_action_director.hpp"
#include "src/animation/animated_action_fov.hpp"
#include "src/animation/animated_action_multiple.hpp"
#include "src/animation/animated_action_particles.hpp"
#include "src/animation/animated_action_position.hpp"
#include "src/animation/animated_action_wait_time.hpp"
