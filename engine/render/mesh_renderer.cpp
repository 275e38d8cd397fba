/*
 * Turns the object's mesh into a single submission: each vertex is placed in the world, projected,
 * shaded and given its uv in the draw list's scratch buffer, which is then handed over with the
 * mesh's own indices.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/mesh_filter.hpp"

namespace engine {

void MeshRenderer::Draw(DrawList& list, const CameraProjection& view) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    if (mesh.vertices.empty() || mesh.triangles.size() < 3) return;
    const Shading sh = PrepareShading(nullptr);
    // A uv list of another length is ignored whole, so mesh.uv[i] below never reads past its end.
    const bool hasUv = mesh.uv.size() == mesh.vertices.size();

    auto& verts = list.scratchVertices();
    verts.clear();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 world = transform().TransformPoint(mesh.vertices[i]);
        DrawVertex v;
        // One vertex that cannot be projected drops the whole mesh; nothing has been added to the
        // list yet.
        if (!view.Project(world, v.position)) return;
        v.color = Shade(sh, color, world);
        v.uv = TextureUv(sh, hasUv ? mesh.uv[i] : Vector2{});
        verts.push_back(v);
    }
    if (oneCoat)
        list.AddCoat(sh.texture, verts.data(), static_cast<int>(verts.size()), mesh.triangles.data(),
                     static_cast<int>(mesh.triangles.size()));
    else
        list.AddTriangles(sh.texture, verts.data(), static_cast<int>(verts.size()), mesh.triangles.data(),
                          static_cast<int>(mesh.triangles.size()));
}

}  // namespace engine
