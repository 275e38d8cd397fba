#pragma once
// How the process's allocator hands memory back. Called by every engine; applied once.

namespace engine {

void ApplyMemoryPolicy();

}  // namespace engine
