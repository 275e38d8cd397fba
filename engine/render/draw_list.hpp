#pragma once
// Where renderers put their triangles each frame. Positions are reference-screen pixels (origin
// bottom-left); uv are texture coordinates (v = 0 at the top row) in any range: a repeating
// texture is drawn by splitting each triangle at tile boundaries, because the backend accepts only
// 0..1. Consecutive triangles with the same texture go to the backend as one call.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// An axis-aligned quad of one colour whose uv follow its edges: x0 < x1 and y0 < y1 in
// positions' units (y up); u0, u1 are the u at x0 and x1, v0, v1 the v at y0 and y1, in any range
// (the picture repeats beyond 0..1, as tiled triangles do).
struct RectQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    Color color;
};

// Receives finished batches: every uv lies within 0..1 (unless the sink repeats textures itself).
// Returns false when the call was refused.
class GeometrySink {
public:
    virtual ~GeometrySink() = default;
    virtual bool Submit(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                        const int* indices, int indexCount) = 0;
    // A sink that takes rectangles is offered each one, after what was batched before it, instead
    // of its two triangles. SubmitRect returns true when it drew the rectangle itself, false to
    // have it drawn as triangles after all.
    virtual bool TakesRects() const { return false; }
    virtual bool SubmitRect(const Texture* /*texture*/, const RectQuad& /*quad*/) { return false; }
    // A picture drawn fully transparent this frame (about to fade in): made ready now, so that
    // the frames that show it do not pay for it.
    virtual void Prepare(const Texture* /*texture*/) {}
    // A sink that repeats textures itself takes triangles whose uv run past 0..1 (shifted so that
    // their smallest lies in 0..1) instead of their pieces cut at every tile line.
    virtual bool RepeatsTextures() const { return false; }
    // A sink that takes coats draws a whole mesh at once so that each pixel shows only the last
    // of its triangles over it (DrawList::AddCoat), in place of its triangles one over another.
    // The vertices and uv are the renderer's, as given to AddCoat (uv in any range).
    virtual bool TakesCoats() const { return false; }
    virtual bool SubmitCoat(const Texture* /*texture*/, const DrawVertex* /*vertices*/, int /*vertexCount*/,
                            const int* /*indices*/, int /*indexCount*/) {
        return false;
    }
    // What is drawn between BeginLayer and EndLayer(alpha) is laid over what lay under it as one
    // picture at `alpha` (a fading screen shows none of its pieces through another). A sink
    // without layers draws it directly.
    virtual void BeginLayer() {}
    virtual void EndLayer(float /*alpha*/) {}
    // A layer whose picture the sink may keep under `id` (nonzero) and fade again in later frames.
    // True when it holds that picture already: the caller then draws nothing before EndLayer.
    // A sink that keeps nothing begins an ordinary layer.
    virtual bool BeginKeptLayer(uint64_t /*id*/) {
        BeginLayer();
        return false;
    }
    // The picture kept under `id`, if any, is no longer needed.
    virtual void DropKeptLayer(uint64_t /*id*/) {}
};

class DrawList {
public:
    // A triangle may span at most this many tiles along u or v; beyond that its uv are wrapped
    // whole (the picture smears, but a wild texture scale cannot stall the frame).
    static constexpr int MAX_TILES_PER_AXIS = 256;

    struct Stats {
        int drawCalls = 0;
        int rejectedCalls = 0;
        int triangles = 0;
        int rects = 0;      // rectangles the sink drew itself
        double pixels = 0;  // output pixels covered, counting every layer (the sink fills it in)
        // Of a coat's triangles, the pixels they cover under later ones of the same coat, and so
        // do not paint (pixels counts each pixel of a coat once).
        double coatOverlapPixels = 0;
    };

    // A batch goes out once it holds this many vertices or indices, so that the buffers here, in
    // the sink and in the backend have a size known from the start and never grow while playing.
    static constexpr int BATCH_VERTICES = 16384;
    static constexpr int BATCH_INDICES = 3 * BATCH_VERTICES;
    // Scratch reserved for renderers: a line of 16384 points fits.
    static constexpr int SCRATCH_VERTICES = 2 * 16384;

    explicit DrawList(GeometrySink* sink = nullptr);
    void SetSink(GeometrySink* sink) { sink_ = sink; }

    // `texture` may be null for flat colour. Indices refer to `vertices`.
    void AddTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    // A mesh that may overlap itself, drawn as one coat: where its triangles overlap, only the
    // last one shows, as if the mesh were opaque to itself, so that a translucent ribbon does not
    // darken where it crosses itself. A sink without coats draws the triangles one over another.
    void AddCoat(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                 int indexCount);
    // The whole tiles a piece's uv are shifted by on their way to a sink that repeats textures:
    // false when a uv is not finite (such a piece is dropped).
    struct TileShift {
        float u, v;
        bool clamp;  // uv clamped into 0..1 after the shift (a piece within one tile, or wild tiling)
    };
    static bool RepeatingShift(const DrawVertex* vertices, int count, TileShift& shift);
    // The same for a piece whose uv span uLo..uHi and vLo..vHi.
    static bool RepeatingShift(float uLo, float uHi, float vLo, float vHi, TileShift& shift);

    // Corners in order around the quad.
    void AddQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                 const DrawVertex& d);
    void Flush();
    // See GeometrySink::BeginLayer; layers do not nest.
    void BeginLayer() {
        Flush();
        if (sink_) sink_->BeginLayer();
    }
    void EndLayer(float alpha) {
        Flush();
        if (sink_) sink_->EndLayer(alpha);
    }
    // See GeometrySink::BeginKeptLayer.
    bool BeginKeptLayer(uint64_t id) {
        Flush();
        return sink_ && sink_->BeginKeptLayer(id);
    }
    void DropKeptLayer(uint64_t id) {
        if (sink_) sink_->DropKeptLayer(id);
    }
    // Draws nothing; see GeometrySink::Prepare. Null is ignored.
    void Prepare(const Texture* texture) {
        if (texture && sink_) sink_->Prepare(texture);
    }

    // Scratch space for renderers building geometry; contents are theirs until their next call here.
    std::vector<DrawVertex>& scratchVertices() { return scratchVertices_; }
    std::vector<int>& scratchIndices() { return scratchIndices_; }

    const Stats& stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

private:
    bool TryRect(const Texture* texture, const DrawVertex* vertices, const int* indices);
    void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    void AddPiece(const DrawVertex* vertices, int count);
    void Emit(const DrawVertex* poly, int count, float tileU, float tileV, bool clamp = true);

    GeometrySink* sink_;
    const Texture* batchTexture_ = nullptr;
    std::vector<DrawVertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<DrawVertex> scratchVertices_;
    std::vector<int> scratchIndices_;
    Stats stats_;
};

}  // namespace engine
