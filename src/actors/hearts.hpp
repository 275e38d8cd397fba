#pragma once
// The thrown hearts, for callers that handle both.
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/good_heart_controller.hpp"
