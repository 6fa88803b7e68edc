#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// GL ES 2 indexes with 16 bits.
constexpr std::size_t kMaxBatchVertices = 65536;
constexpr int kStencilLevels = 8;
/// A threshold that no texel fails.
constexpr float kNoAlphaTest = -1;

struct ClipMask
{
    unsigned ref = 0;
    unsigned mask = 0;
};

/// How many waiting draws a new one may look back over for one of its own texture.
constexpr std::size_t kLookBack = 48;

} // namespace

/// The pixels a draw covers, as a box.
struct GlRenderer::Box
{
    float left = 0, bottom = 0, right = 0, top = 0;

    bool overlaps(const Box& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    void add(const Box& other)
    {
        left = std::min(left, other.left), bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right), top = std::max(top, other.top);
    }
};

/// One call's worth: draws of one texture, and the boxes of what they cover.
struct GlRenderer::Batch
{
    const Texture* texture = nullptr;
    /// Every texel it draws is opaque: it goes without blending, which gives the same pixels for less work.
    bool opaque = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Box> boxes;
    Box bounds;

    bool overlaps(const Box& box) const
    {
        return bounds.overlaps(box) && std::ranges::any_of(boxes, [&](const Box& b) { return b.overlaps(box); });
    }
};

struct GlRenderer::State
{
    GlProgram plain{GlProgram::Kind::Plain};
    GlProgram alphaTest{GlProgram::Kind::AlphaTest};
    GLuint white = 0;
    bool blending = true;

    /// Draws waiting to be sent, in drawing order; the first `batchesUsed` are live, the rest kept for reuse.
    std::vector<Batch> batches;
    std::size_t batchesUsed = 0;
    std::vector<std::uint16_t> quadIndices;
    std::vector<Vertex> shownQuads;

    Transform worldToPixels;
    int width = 0;
    int height = 0;
    std::vector<Rect> scissors; // in pixels, each within the one before
    std::vector<ClipMask> masks;
    float alphaThreshold = kNoAlphaTest;
};

GlRenderer::GlRenderer() : m_state(std::make_unique<State>())
{
    const std::uint8_t white[] = {255, 255, 255, 255};
    glGenTextures(1, &m_state->white);
    glBindTexture(GL_TEXTURE_2D, m_state->white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderer::~GlRenderer()
{
    glDeleteTextures(1, &m_state->white);
}

void GlRenderer::beginTarget(const Transform& worldToPixels, int width, int height)
{
    State& s = *m_state;
    s.worldToPixels = worldToPixels;
    s.width = width;
    s.height = height;
    s.scissors.clear();
    s.masks.clear();
    s.alphaThreshold = kNoAlphaTest;
    s.blending = true;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so one blend serves both modes: a source alpha of 0 adds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    useProgram();
}

void GlRenderer::useProgram()
{
    State& s = *m_state;
    GlProgram& program = s.alphaThreshold > kNoAlphaTest ? s.alphaTest : s.plain;
    program.use(s.worldToPixels, s.width, s.height, s.alphaThreshold);
}

void GlRenderer::beginFrame()
{
    const Director& director = Director::instance();
    const Size frame = director.getFrameSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    beginTarget(director.designToPixels(), static_cast<int>(frame.width), static_cast<int>(frame.height));
    const Color4F clear(m_clearColor);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_drawCalls = 0;
    m_unblendedDrawCalls = 0;
}

void GlRenderer::endFrame()
{
    flush();
    m_lastDrawCalls = m_drawCalls;
    m_lastUnblendedDrawCalls = m_unblendedDrawCalls;
}

GlRenderer::Box GlRenderer::targetBox() const
{
    const State& s = *m_state;
    Box box{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    if (!s.scissors.empty()) {
        const Rect& r = s.scissors.back();
        box.left = std::max(box.left, r.minX()), box.bottom = std::max(box.bottom, r.minY());
        box.right = std::min(box.right, r.maxX()), box.top = std::min(box.top, r.maxY());
    }
    return box;
}

// Off the target, or outside the scissor in force: nothing of it could show. Such a draw is dropped before it can
// break a batch, so that a long scrolled picture costs only what is on screen.
bool GlRenderer::isOffTarget(const Box& pixels, const Box& target)
{
    return pixels.right < target.left || pixels.left > target.right || pixels.top < target.bottom ||
           pixels.bottom > target.top;
}

void GlRenderer::drawQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend)
{
    // As many quads a call as 16-bit indices reach; more go in further calls. Quads off the target are left out.
    // Each corner is placed in pixels once, for both the test and the box of what the call covers.
    constexpr std::size_t kQuadsPerCall = kMaxBatchVertices / 4;
    const Box target = targetBox();
    std::vector<Vertex>& shown = m_state->shownQuads;
    // Until a quad is left out, those that show lie together from `first` and are sent from there, not copied.
    bool copying = false;
    std::size_t first = 0, quads = 0;
    Box covered;
    const auto sendQuads = [&] {
        if (quads > 0)
            send(texture, blend, copying ? std::span<const Vertex>(shown) : vertices.subspan(first, quads * 4),
                 quadPattern(quads), covered);
        shown.clear();
        quads = 0;
    };
    for (std::size_t at = 0; at + 4 <= vertices.size(); at += 4) {
        const std::span<const Vertex> quad = vertices.subspan(at, 4);
        const Box box = pixelBox(quad);
        if (isOffTarget(box, target)) {
            if (!copying)
                shown.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first),
                             vertices.begin() + static_cast<std::ptrdiff_t>(first + quads * 4));
            copying = true;
            continue;
        }
        if (copying)
            shown.insert(shown.end(), quad.begin(), quad.end());
        if (quads == 0)
            covered = box, first = at;
        else
            covered.add(box);
        if (++quads == kQuadsPerCall)
            sendQuads();
    }
    sendQuads();
}

std::span<const std::uint16_t> GlRenderer::quadPattern(std::size_t quads)
{
    // The same six corners for every quad, counted from its first vertex: made once, as long as the longest call.
    std::vector<std::uint16_t>& pattern = m_state->quadIndices;
    for (std::size_t i = pattern.size() / 6; i < quads; ++i) {
        const auto base = static_cast<std::uint16_t>(i * 4);
        for (const std::uint16_t corner : {0, 1, 2, 2, 1, 3})
            pattern.push_back(static_cast<std::uint16_t>(base + corner));
    }
    return std::span<const std::uint16_t>(pattern).first(quads * 6);
}

void GlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, BlendMode blend)
{
    if (vertices.empty() || indices.empty())
        return;
    const Box box = pixelBox(vertices);
    if (!isOffTarget(box, targetBox()))
        send(texture, blend, vertices, indices, box);
}

void GlRenderer::send(const Texture* texture, BlendMode, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, const Box& box)
{
    State& s = *m_state;
    if (vertices.empty() || indices.empty())
        return;
    if (vertices.size() > kMaxBatchVertices) {
        logError("renderer: %zu vertices in one call, more than can be indexed", vertices.size());
        return;
    }
    const bool opaque = texture && texture->isOpaque() &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    Batch* batch = findBatch(texture, box, vertices.size());
    if (!batch) {
        if (s.batchesUsed == s.batches.size())
            s.batches.emplace_back();
        batch = &s.batches[s.batchesUsed++];
        batch->texture = texture;
        batch->opaque = true;
        batch->bounds = box;
    }
    // Blending an opaque draw changes none of its pixels, so one that is not takes its whole call back to blending.
    batch->opaque = batch->opaque && opaque;
    const auto base = static_cast<std::uint16_t>(batch->vertices.size());
    batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
    const std::size_t at = batch->indices.size();
    batch->indices.resize(at + indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        batch->indices[at + i] = static_cast<std::uint16_t>(base + indices[i]);
    batch->boxes.push_back(box);
    batch->bounds.add(box);
}

GlRenderer::Batch* GlRenderer::findBatch(const Texture* texture, const Box& box, std::size_t vertexCount)
{
    // A draw may join an earlier one of its texture when nothing drawn between them covers any of its pixels: it
    // then lands on the same pixels in the same order, and many pictures of one sheet go in one call however their
    // draws interleave with others elsewhere on screen.
    State& s = *m_state;
    const std::size_t stop = s.batchesUsed > kLookBack ? s.batchesUsed - kLookBack : 0;
    for (std::size_t i = s.batchesUsed; i-- > stop;) {
        Batch& batch = s.batches[i];
        if (batch.texture == texture && batch.vertices.size() + vertexCount <= kMaxBatchVertices)
            return &batch;
        if (batch.overlaps(box))
            return nullptr;
    }
    return nullptr;
}

GlRenderer::Box GlRenderer::pixelBox(std::span<const Vertex> vertices) const
{
    const Vec2 first = m_state->worldToPixels.apply(vertices.front().position);
    Box box{first.x, first.y, first.x, first.y};
    for (const Vertex& vertex : vertices.subspan(1)) {
        const Vec2 p = m_state->worldToPixels.apply(vertex.position);
        box.add({p.x, p.y, p.x, p.y});
    }
    return box;
}

void GlRenderer::flush()
{
    State& s = *m_state;
    for (std::size_t i = 0; i < s.batchesUsed; ++i) {
        Batch& batch = s.batches[i];
        GLuint name = batch.texture ? batch.texture->glName() : s.white;
        if (!name)
            name = s.white;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, name);
        // Premultiplied colour of alpha 1 over anything is itself, so an opaque batch needs no blending.
        if (batch.opaque == s.blending) {
            s.blending = !batch.opaque;
            s.blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        }
        GlProgram::draw(batch.vertices, batch.indices);
        ++m_drawCalls;
        m_unblendedDrawCalls += batch.opaque ? 1 : 0;
        batch.vertices.clear();
        batch.indices.clear();
        batch.boxes.clear();
        batch.texture = nullptr;
    }
    s.batchesUsed = 0;
    if (!s.blending) {
        glEnable(GL_BLEND);
        s.blending = true;
    }
}

void GlRenderer::pushScissor(const Rect& world)
{
    flush();
    State& s = *m_state;
    Rect pixels = s.worldToPixels.applyToRect(world);
    if (!s.scissors.empty()) {
        const Rect& outer = s.scissors.back();
        const float left = std::max(pixels.minX(), outer.minX()), bottom = std::max(pixels.minY(), outer.minY());
        const float right = std::min(pixels.maxX(), outer.maxX()), top = std::min(pixels.maxY(), outer.maxY());
        pixels = {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
    }
    s.scissors.push_back(pixels);
    applyScissor();
}

void GlRenderer::popScissor()
{
    flush();
    if (!m_state->scissors.empty())
        m_state->scissors.pop_back();
    applyScissor();
}

void GlRenderer::applyScissor()
{
    const State& s = *m_state;
    if (s.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = s.scissors.back();
    const auto left = static_cast<GLint>(std::lround(r.minX())), bottom = static_cast<GLint>(std::lround(r.minY()));
    const auto right = static_cast<GLint>(std::lround(r.maxX())), top = static_cast<GLint>(std::lround(r.maxY()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

// Each level of clip mask owns one bit of the stencil. Drawing passes where every level's bit is as that level
// wants it: set inside a plain mask, clear inside an inverted one.
void GlRenderer::beginClipMask(float alphaThreshold)
{
    flush();
    State& s = *m_state;
    const int level = static_cast<int>(s.masks.size());
    if (level >= kStencilLevels) {
        logError("renderer: clip masks nested deeper than %d", kStencilLevels);
        return;
    }
    const unsigned bit = 1u << level;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    s.alphaThreshold = alphaThreshold < 1 ? alphaThreshold : kNoAlphaTest;
    useProgram();
}

void GlRenderer::endClipMask(bool inverted)
{
    flush();
    State& s = *m_state;
    const int level = static_cast<int>(s.masks.size());
    if (level >= kStencilLevels)
        return;
    const unsigned bit = 1u << level;
    const ClipMask outer = s.masks.empty() ? ClipMask{} : s.masks.back();
    const ClipMask mask{inverted ? outer.ref : outer.ref | bit, outer.mask | bit};
    s.masks.push_back(mask);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(mask.ref), mask.mask);
    s.alphaThreshold = kNoAlphaTest;
    useProgram();
}

void GlRenderer::popClipMask()
{
    flush();
    State& s = *m_state;
    if (s.masks.empty())
        return;
    s.masks.pop_back();
    if (s.masks.empty()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glStencilFunc(GL_EQUAL, static_cast<GLint>(s.masks.back().ref), s.masks.back().mask);
}

namespace {

/// GL rows run bottom up and hold premultiplied colour; images run top down with straight alpha.
Image readPixels(int width, int height)
{
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    std::vector<std::uint8_t> rows(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = rows.data() + (height - 1 - y) * stride;
        std::uint8_t* to = image.rgba.data() + y * stride;
        for (std::size_t i = 0; i < stride; i += 4) {
            const unsigned alpha = from[i + 3];
            for (std::size_t c = 0; c < 3; ++c)
                to[i + c] =
                    alpha ? static_cast<std::uint8_t>(std::min(255u, (from[i + c] * 255 + alpha / 2) / alpha)) : 0;
            to[i + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return image;
}

} // namespace

Image GlRenderer::readScreen()
{
    flush();
    const Size frame = Director::instance().getFrameSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readPixels(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

Image GlRenderer::drawToImage(const Transform& worldToPixels, int width, int height, const std::function<void()>& draw)
{
    if (width <= 0 || height <= 0)
        return {};
    flush();
    const Transform savedTransform = m_state->worldToPixels;
    const int savedWidth = m_state->width, savedHeight = m_state->height;
    const std::vector<Rect> savedScissors = m_state->scissors;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    GLuint colour = 0, stencil = 0, target = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);

    Image image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        beginTarget(worldToPixels, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        draw();
        flush();
        image = readPixels(width, height);
    } else {
        logError("renderer: cannot draw into a %dx%d image", width, height);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &colour);
    beginTarget(savedTransform, savedWidth, savedHeight);
    m_state->scissors = savedScissors;
    applyScissor();
    return image;
}

} // namespace engine
