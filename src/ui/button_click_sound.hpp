#pragma once
namespace game {
// The click every touch control makes, when the audio controller exists.
void PlayButtonClick();
}  // namespace game
