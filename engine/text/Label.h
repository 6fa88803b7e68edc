#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

class BitmapFont;
class TextPainter;
class Texture;

/// A node that shows text: in a TrueType font, with wrapping, alignment, an outline and a drop shadow, or in a
/// bitmap font read from a `.fnt` file.
///
/// The content size is the box of the laid-out text (or the dimensions, when given), and it is right as soon as a
/// setter returns, whether or not the label is shown or has ever been drawn. The outline and the shadow are drawn
/// around that box and do not widen it. TrueType text is rasterized at the window's real resolution (the director's
/// design-to-pixel scale) and drawn scaled back to design units, so that it stays crisp; it is rasterized again when
/// that scale changes.
///
/// Font names are those the game uses; the font table maps them to real faces, and a character the first face lacks
/// comes from the next face of the chain.
class Label : public Node
{
public:
    /// A TrueType label of `size` points. `font` is a font name as the game knows it, `""` the default font. With a
    /// zero `dimensions` width the label is as wide as its longest line; with a width it wraps there; with a height
    /// too its text is placed within that box by the alignments.
    static Label* createWithTTF(const std::string& text, const std::string& font, float size, Size dimensions = {},
                                TextAlign align = TextAlign::Left,
                                TextVerticalAlign verticalAlign = TextVerticalAlign::Top);
    /// A label in a bitmap font. Null, with one log line, when the font file is missing or malformed.
    static Label* createWithBitmapFont(const std::string& fontFile, const std::string& text,
                                       TextAlign align = TextAlign::Left, float maxLineWidth = 0);
    Label();
    ~Label() override;

    bool isBitmapFont() const { return m_bitmapFont != nullptr; }

    // Text

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    /// The number of characters (code points) in the text.
    int getStringLength() const;
    /// The number of lines after wrapping.
    int getLineCount() const;
    /// How the text was broken into lines and placed, in the label's space.
    const TextLayout& getTextLayout() const { return m_layout; }

    // Font. These apply to TrueType labels; a bitmap label keeps its font's size.

    void setFontName(const std::string& font);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float points);
    float getFontSize() const { return m_fontSize; }

    // Layout

    void setAlignment(TextAlign align);
    void setAlignment(TextAlign align, TextVerticalAlign verticalAlign);
    void setVerticalAlignment(TextVerticalAlign verticalAlign);
    TextAlign getAlignment() const { return m_align; }
    TextVerticalAlign getVerticalAlignment() const { return m_verticalAlign; }
    /// Wraps lines at this width, in points; 0 does not wrap. The label is as wide as its longest line.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    /// A fixed box: a width above 0 wraps there and fixes the label's width; a height above 0 fixes its height.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions({width, m_dimensions.height}); }
    void setHeight(float height) { setDimensions({m_dimensions.width, height}); }
    /// Points from one baseline to the next; 0 takes the font's own.
    void setLineHeight(float points);
    float getLineHeight() const;

    // Look

    /// The colour of the letters themselves, white unless set; the node's colour tints letters, outline and
    /// shadow alike.
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return m_textColor; }
    /// An outline `width` points wide around each letter (TrueType only).
    void enableOutline(Color4B color, float width);
    void disableOutline();
    bool hasOutline() const { return m_outlineWidth > 0; }
    Color4B getOutlineColor() const { return m_outlineColor; }
    float getOutlineWidth() const { return m_outlineWidth; }
    /// A copy of the letters (and their outline) in `color`, moved by `offset` points, y up, drawn beneath them
    /// (TrueType only).
    void enableShadow(Color4B color, Vec2 offset);
    void disableShadow();
    bool hasShadow() const { return m_shadow; }
    Color4B getShadowColor() const { return m_shadowColor; }
    Vec2 getShadowOffset() const { return m_shadowOffset; }

    // Letters

    /// The sprite that shows the character at `index`, counted in code points, or null for a space, a line break or
    /// an index outside the text. Its box is the character's advance wide and a line high, its anchor the middle,
    /// its position the middle of that box in the label's space. From the first call on, the label draws through
    /// its letters, which actions may move, turn, scale and fade. A new text, font or layout places them afresh.
    Sprite* getLetter(int index);

    void draw(Renderer& renderer, const Transform& transform) override;

    /// A small label under scaled parents is rasterized at the window's scale and then shrunk, which blurs it. Set,
    /// the text is rasterized at the size it is drawn, its scale and its parents' included, so that its strokes stay
    /// crisp; for a label that keeps its size, as every change of it rasterizes the text again.
    void setRasterizedAtDrawnSize(bool drawnSize);
    bool isRasterizedAtDrawnSize() const { return m_rasterAtDrawnSize; }

    /// The scale the text was last rasterized at, in pixels per point; 0 before it first was. For tests.
    float getRasterScale() const { return m_rasterScale; }
    /// The texture a TrueType text was last rasterized into (its letters' pictures once letters are in use); null
    /// before it first was. For tests.
    Texture* getTexture() const { return m_texture.get(); }

private:
    bool initWithTTF(const std::string& text, const std::string& font, float size, Size dimensions, TextAlign align,
                     TextVerticalAlign verticalAlign);
    bool initWithBitmapFont(const std::string& fontFile, const std::string& text, TextAlign align, float maxLineWidth);

    void relayout();
    FaceChain facesForText() const;
    LineMetrics trueTypeLineMetrics();
    /// At the window's scale, or at the size last drawn for a label rasterized at its drawn size.
    void rasterizeIfNeeded();
    void rasterizeIfNeeded(float scale);
    TextPainter painter(float scale) const;
    void rasterizeWhole(float scale);
    void rasterizeLetters(float scale);
    void drawWhole(Renderer& renderer, const Transform& transform);
    void drawBitmapGlyphs(Renderer& renderer, const Transform& transform);
    void placeLetters();
    void frameBitmapLetters();
    /// The box a letter stands in, in the label's space.
    Rect letterBox(const PlacedGlyph& glyph) const;

    std::string m_text;
    std::u32string m_characters;
    std::string m_fontName;
    FaceChain m_faces;
    /// The faces this text is drawn from: those of the font, perhaps with another brought to the front.
    FaceChain m_drawFaces;
    float m_fontSize = 0;
    Ptr<BitmapFont> m_bitmapFont;

    TextAlign m_align = TextAlign::Left;
    TextVerticalAlign m_verticalAlign = TextVerticalAlign::Top;
    float m_maxLineWidth = 0;
    Size m_dimensions;
    float m_lineHeight = 0;

    Color4B m_textColor{255, 255, 255, 255};
    Color4B m_outlineColor{0, 0, 0, 255};
    float m_outlineWidth = 0;
    bool m_shadow = false;
    Color4B m_shadowColor{0, 0, 0, 255};
    Vec2 m_shadowOffset;

    TextLayout m_layout;
    /// Set whenever what the texture shows has changed.
    bool m_rasterDirty = true;
    float m_rasterScale = 0;
    bool m_rasterAtDrawnSize = false;
    Ptr<Texture> m_texture;
    /// Where the texture lies in the label's space, in points.
    Rect m_textureBox;
    /// The texture's copy on a page shared with other texts, which is what is drawn; asked for at the first draw.
    TextAtlas::Place m_place;
    bool m_placeAsked = false;

    /// One entry a character; null where a character shows nothing. Empty until the first `getLetter`.
    std::vector<Ptr<Sprite>> m_letters;
    bool m_lettersInUse = false;
};

} // namespace engine
