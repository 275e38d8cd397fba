#pragma once
// The level's characters, for callers that handle all of them.
#include "src/actors/bad_character.hpp"
#include "src/actors/dst_character.hpp"
#include "src/actors/src_character.hpp"
#include "src/actors/wrong_character.hpp"
