#include <cstdio>

#include "engine/core/engine.hpp"

int main() {
    engine::Engine e;
    for (int i = 0; i < 3; ++i) e.RunFrame(1.0f / 60.0f);
    std::puts("heartrail");
    return 0;
}
