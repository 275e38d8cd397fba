#pragma once
// Draws the mesh of the object's MeshFilter with its material: vertices are local to the object,
// uv are tiled by the sampled texture property's scale and offset.
#include "engine/render/renderer.hpp"

namespace engine {

class MeshRenderer : public Renderer {
public:
    Color color = Color::white();  // multiplied with the material's colours
    // Drawn as one coat (DrawList::AddCoat): where the mesh overlaps itself only its last
    // triangle shows, and a translucent mesh does not darken where it folds over itself.
    bool oneCoat = false;

    void Draw(DrawList& list, const CameraProjection& view) override;
};

}  // namespace engine
