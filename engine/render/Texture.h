#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Mipmaps.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture that can be drawn. One texel of the picture is one design unit.
///
/// A texture exists without a GL context: it keeps its pixels (premultiplied RGBA, top row first) until a renderer
/// first draws it and uploads them, so that the scene runs undrawn in tests with the right sizes.
///
/// It may hold a smaller copy of its picture, for a window that shows the picture smaller still: its content size
/// stays the picture's own, which sprites and sheets measure in, while its pixels are the copy's.
class Texture : public Object
{
public:
    /// Takes straight-alpha RGBA pixels and premultiplies them.
    static Texture* createWithPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps = false);
    /// Decodes PNG or JPEG bytes; null, with one log line, when they are not a picture.
    static Texture* createWithData(std::span<const std::uint8_t> encoded, bool mipmaps = false,
                                   const std::string& nameForLog = {});
    /// The same, held by the returned pointer alone rather than the release pool: for decoding on other threads,
    /// which also build the mipmaps asked for, so that the upload only copies.
    static Ptr<Texture> decode(std::span<const std::uint8_t> encoded, bool mipmaps = false,
                               const std::string& nameForLog = {});

    /// The texels it holds, which for a smaller copy are fewer than its content size.
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    /// The picture's size, in its own texels.
    Size getContentSize() const { return m_size; }
    /// The pixels are a copy of the picture file `fullFile` at 1 / `shrink` of its size in each direction: the
    /// content size becomes the picture's, `shrink` times the pixels'.
    void setSmallerCopyOf(std::string fullFile, int shrink);
    /// 1 for the picture itself, or how many times smaller the copy that it holds is.
    int getShrink() const { return m_shrink; }
    /// From now on the texture holds the full picture, read from its file when it is next drawn (or at once, by
    /// `uploadPart`), for a window that shows it larger than the copy can. Its content size stays as it is.
    void useFullPicture();
    bool hasMipmaps() const { return m_mipmaps; }
    /// Every texel has full alpha, as in a JPEG: the picture hides whatever lies behind it.
    bool isOpaque() const { return m_opaque; }
    /// Mipmaps for the texture when it uploads (built then, unless a decode built them already). One that has
    /// uploaded without them uploads again, from its source file, when next drawn; one without a file keeps as it is.
    void requestMipmaps();
    /// Drawn without smoothing: every texel a hard square, also when scaled. Takes effect at the next draw.
    void setAliased(bool aliased);
    bool isAliased() const { return m_aliased; }
    /// Premultiplied RGBA, top row first; empty once uploaded unless kept.
    const std::vector<std::uint8_t>& getPixels() const { return m_pixels; }
    /// The alpha at a texel, 0 outside; for hit tests and stencils. Needs the pixels kept.
    std::uint8_t alphaAt(int x, int y) const;
    void setKeepPixels(bool keep) { m_keepPixels = keep; }
    /// The picture file the pixels came from. Such a texture lets go of its pixels once GL has them, and reads
    /// the file again should another graphics context ask for it, unless its pixels are kept on purpose.
    void setSourceFile(std::string path);

    /// Writes premultiplied RGBA rows (top row first, `width` texels each) over the texels from `x`, `y` down, in the
    /// kept pixels; a texture that has uploaded shows them from its next draw. For pictures made at run time, which
    /// keep their pixels; false, changing nothing, for a region that does not lie inside or a texture without its
    /// pixels.
    bool replaceRegion(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);

    /// For the renderer: the GL name, uploading on first use, or the rest of an upload begun in parts. 0 without a GL
    /// context.
    unsigned glName() const;
    /// Hands GL up to `texels` more of the picture, whole rows of it and then its mipmap levels, and takes what it
    /// handed from `texels`; at least one row goes, so that every call moves on. True once the whole picture is in GL,
    /// and at once without a GL context, where it uploads when first drawn. For a large picture that arrives while
    /// frames run: spread over a few of them, no frame carries all of it.
    bool uploadPart(std::size_t& texels) const;
    ~Texture() override;

private:
    template <typename T, typename... Arguments>
    friend Ptr<T> make(Arguments&&... arguments);
    Texture() = default;
    /// A new texture held by the pointer alone; null when the pixels do not match the size. Opaque pixels are taken
    /// as they are.
    static Ptr<Texture> withPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps,
                                   bool opaque = false);
    /// The pixels read again from the source file, for an upload after they were let go. False when it fails.
    bool readSourceFile() const;
    /// Whether GL is given and samples the mipmap levels: asked for, and allowed by the context for its size.
    bool mipmappedInGl() const;
    /// Sets the bound GL texture's sampling to the texture's own.
    void applyFilters() const;
    /// A new GL name bound, its sampling set and level 0 given its size, as the first step of an upload.
    void createGlTexture(bool withPixels) const;
    /// After the last level has gone: what GL holds is let go here, unless kept on purpose.
    void finishUpload() const;

    int m_width = 0;
    int m_height = 0;
    Size m_size;
    int m_shrink = 1;
    /// The full picture's file, while the pixels are a smaller copy's.
    std::string m_fullFile;
    bool m_mipmaps = false;
    bool m_opaque = false;
    bool m_keepPixels = true;
    std::string m_sourceFile;
    mutable std::vector<std::uint8_t> m_pixels;
    /// The mipmap levels below the pixels, while they wait for an upload.
    mutable std::vector<MipLevel> m_levels;
    mutable unsigned m_glName = 0;
    /// The graphics context that the GL name belongs to; a name from a context since gone is stale.
    mutable unsigned m_glContext = 0;
    /// Mipmaps were asked for after the upload, or pixels changed: the GL texture is made again at the next draw.
    mutable bool m_reupload = false;
    /// An upload in parts: the rows of level 0 that GL has, then the mipmap levels; -1 when none is under way.
    mutable int m_rowsUploaded = -1;
    mutable std::size_t m_levelsUploaded = 0;
    bool m_aliased = false;
    /// The sampling changed after the upload: the GL texture is told at its next draw.
    mutable bool m_filtersStale = false;
};

} // namespace engine
