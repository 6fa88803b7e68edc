#include "tests/shots/TextFit.h"

#include "MGF/View/Abs_MGF_UI_View.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/FontTable.h"
#include "engine/text/Label.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Utf8.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace shots {
namespace {

/// Points a text may stand past its box: rounding, and the tail of a glyph that reaches past its advance.
constexpr float kTolerance = 1.5f;
/// Points of ink two texts may share before they read as one running into the other: the tails of letters, an
/// outline.
constexpr float kOverlap = 6;
/// How far from upright, as a sine, a widget may stand on its holder and still be measured.
constexpr float kStraight = 0.01f;
/// Pictures with a frame around a paper, and where the paper lies within them (points from each edge, as the art draws
/// it): a text on such a picture keeps to the paper from side to side. (Titles may sit on the frame's top.)
struct Framed
{
    const char* picture;
    engine::Insets paper;
};
constexpr Framed kFramed[] = {{"panel_wood.png", {74, 60, 74, 120}}};
/// Pictures drawn across a text on purpose, as a stroke through a price that no longer holds: any other text that runs
/// into one runs into what the text shows.
constexpr const char* kStrikes[] = {"price_strike.png"};
/// Points a widget may stand past its parent: the soft rim of a picture, a shadow, a glint.
constexpr float kWidgetTolerance = 8;
/// The part of itself by which a badge stands out past its button's edge, at the least.
constexpr float kBadgeOut = 0.25f;
/// Points of a picture's edge that may be soft or rounded, and hide nothing.
constexpr float kRim = 24;
/// Full opacity, at which a picture hides what lies behind it.
constexpr std::uint8_t kOpaque = 255;
/// Characters of a text quoted in a report.
constexpr std::size_t kQuoted = 32;

/// The label a widget draws as part of its own look; such labels are not among its children.
engine::Label* ownLabel(engine::Node* node)
{
    if (auto* text = dynamic_cast<engine::ui::Text*>(node))
        return text->getLabel();
    if (auto* button = dynamic_cast<engine::ui::Button*>(node))
        return button->getTitleText().empty() ? nullptr : button->getTitleLabel();
    if (auto* bitmap = dynamic_cast<engine::ui::BitmapText*>(node))
        return bitmap->getLabel();
    if (auto* edit = dynamic_cast<engine::ui::EditBox*>(node))
        return edit->getLabel();
    return nullptr;
}

bool hasSize(const engine::Node* node)
{
    return node->getContentSize().width > 0 && node->getContentSize().height > 0;
}

/// How far `inner` reaches past `outer` on its worst side.
float overhang(const engine::Rect& inner, const engine::Rect& outer)
{
    return std::max({outer.minX() - inner.minX(), inner.maxX() - outer.maxX(), outer.minY() - inner.minY(),
                     inner.maxY() - outer.maxY()});
}

/// A box as it is drawn: its corners, in order around it, through its node's full transform, so that a turned box is
/// measured where it lies rather than by the upright box around it.
using Quad = std::array<engine::Vec2, 4>;

Quad quadOf(const engine::Transform& transform, const engine::Rect& box)
{
    return {transform.apply(box.origin), transform.apply({box.maxX(), box.minY()}),
            transform.apply({box.maxX(), box.maxY()}), transform.apply({box.minX(), box.maxY()})};
}

/// The upright box around a drawn one.
engine::Rect boundsOf(const Quad& quad)
{
    engine::Vec2 low = quad[0], high = quad[0];
    for (const engine::Vec2& corner : quad) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

/// How deep two boxes reach into each other: the least that their shadows share on the lines across their sides, and
/// nothing where one of those lines parts them. For two upright boxes, the smaller of what they share across and down.
float depth(const Quad& one, const Quad& other)
{
    const auto shadow = [](const Quad& quad, engine::Vec2 axis) {
        std::pair<float, float> range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const engine::Vec2& corner : quad)
            range = {std::min(range.first, corner.dot(axis)), std::max(range.second, corner.dot(axis))};
        return range;
    };
    float least = std::numeric_limits<float>::max();
    for (const Quad* quad : {&one, &other})
        for (std::size_t side = 0; side < 2; ++side) {
            const engine::Vec2 along = (*quad)[side + 1] - (*quad)[side];
            if (along.length() == 0)
                continue;
            const engine::Vec2 axis = engine::Vec2{-along.y, along.x} / along.length();
            const auto [oneFrom, oneTo] = shadow(one, axis);
            const auto [otherFrom, otherTo] = shadow(other, axis);
            least = std::min(least, std::min(oneTo, otherTo) - std::max(oneFrom, otherFrom));
        }
    return least;
}

/// Counts, times and prices ("x30", "+2", "04:59") read the same in every language and are drawn over their pictures
/// on purpose; they are still held to the screen and kept from other texts.
bool showsOnlyFigures(const std::string& text)
{
    return text.find_first_not_of("0123456789 +-x:/.,%") == std::string::npos;
}

/// Where a text puts its ink, in its own space. Its line box keeps room above and below for marks and letters it may
/// have none of (a count has no descenders, a Thai word few marks above): two texts set tight, one under the other,
/// or a count at the screen's foot would seem to run into each other or off.
engine::Rect inkOf(const engine::Label& label, const engine::Rect& lineBox)
{
    const std::shared_ptr<engine::TrueTypeFont> font =
        engine::TrueTypeFont::get(engine::FontTable::instance().resolve(label.getFontName()), label.getFontSize());
    if (!font)
        return lineBox;
    std::optional<engine::Rect> ink;
    for (const engine::PlacedGlyph& glyph : label.getTextLayout().glyphs) {
        const engine::GlyphImage& image = font->image(glyph.character);
        if (image.empty())
            continue;
        const engine::Rect drawn{glyph.pen.x + static_cast<float>(image.left),
                                 glyph.pen.y + static_cast<float>(image.top - image.height),
                                 static_cast<float>(image.width), static_cast<float>(image.height)};
        ink = ink ? ink->unite(drawn) : drawn;
    }
    return ink.value_or(lineBox);
}

std::string pathTo(const engine::Node* node)
{
    std::string path;
    for (; node; node = node->getParent()) {
        if (node->getName().empty())
            continue;
        if (!path.empty())
            path.insert(0, "/");
        path.insert(0, node->getName());
    }
    return path.empty() ? "(unnamed)" : path;
}

std::string quoted(const std::string& text)
{
    std::u32string characters = engine::utf8::decode(text);
    if (characters.size() > kQuoted)
        characters = characters.substr(0, kQuoted) + U"…";
    for (char32_t& character : characters)
        if (character == U'\n')
            character = U' ';
    return "\"" + engine::utf8::encode(characters) + "\"";
}

std::string describe(const char* format, float a, float b = 0)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

class Checker
{
    /// A fault found, with where it shows on the screen, the place in the drawing order by which it is drawn, and
    /// its view.
    struct Fault
    {
        std::string what;
        std::size_t order;
        const engine::Node* view;
        engine::Rect onScreen;
    };
    /// Where a picture drawn at `order` hides what lies under it.
    struct Cover
    {
        engine::Rect box;
        std::size_t order;
        const engine::Node* view;
    };

public:
    Checker(const engine::Node* root, const engine::Rect& screen) : m_root(root), m_screen(screen) {}

    std::vector<std::string> take()
    {
        reportOverlaps();
        std::vector<std::string> seen;
        for (Fault& fault : m_faults)
            if (!covered(fault))
                seen.push_back(std::move(fault.what));
        return seen;
    }

    void visit(engine::Node* node)
    {
        if (!node->isVisible())
            return;
        m_order.emplace(node, m_order.size());
        // A node drawn fully transparent may still hold children that are drawn: a clear colour layer that only
        // groups a screen does not pass its opacity on. Where it does, they are as transparent and skip themselves.
        if (node->getDisplayedOpacity() > 0)
            checkShown(node);
        for (const auto& child : node->getChildren())
            visit(child.get());
    }

private:
    void checkShown(engine::Node* node)
    {
        if (engine::Label* label = ownLabel(node))
            check(*label, node, node->nodeToWorldTransform() * label->nodeToParentTransform(),
                  dynamic_cast<engine::ui::Button*>(node) && hasSize(node) ? node : holderAbove(node));
        else if (auto* label = dynamic_cast<engine::Label*>(node))
            check(*label, node, node->nodeToWorldTransform(), holderAbove(node));
        else if (isStrike(*node))
            m_shown.push_back(
                {node, nullptr, quadOf(node->nodeToWorldTransform(), {{0, 0}, node->getContentSize()}), viewOf(node)});
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(node))
            checkPlace(*widget);
        if (const std::optional<engine::Rect> box = coverOf(*node))
            m_covers.push_back({*box, m_order.at(node), viewOf(node)});
    }

    /// Where a picture hides what was drawn before it, on the screen: all of it but its rim, where its edge may be
    /// soft or its corners round. A picture drawn turned or see-through hides nothing that can be told.
    static std::optional<engine::Rect> coverOf(const engine::Node& node)
    {
        const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node);
        if (!image || !image->getSpriteFrame() || !hasSize(&node) || node.getDisplayedOpacity() < kOpaque)
            return std::nullopt;
        const engine::Transform toWorld = node.nodeToWorldTransform();
        if (std::abs(toWorld.b) > kStraight * std::abs(toWorld.a) ||
            std::abs(toWorld.c) > kStraight * std::abs(toWorld.d))
            return std::nullopt;
        const engine::Rect box = toWorld.applyToRect({{0, 0}, node.getContentSize()});
        if (box.size.width <= 2 * kRim || box.size.height <= 2 * kRim)
            return std::nullopt;
        return engine::Rect{{box.minX() + kRim, box.minY() + kRim},
                            {box.size.width - 2 * kRim, box.size.height - 2 * kRim}};
    }

    /// Whether a dialog drawn after the fault hides it: a picture of another view, drawn later, lies over all of it.
    /// What the player cannot see is pictured in the shot of its own screen.
    bool covered(const Fault& fault) const
    {
        return std::ranges::any_of(m_covers, [&](const Cover& cover) {
            return cover.order > fault.order && cover.view != fault.view && overhang(fault.onScreen, cover.box) <= 0;
        });
    }

    static const engine::ui::ScrollView* scrolledIn(const engine::Node* node)
    {
        for (const engine::Node* above = node; above; above = above->getParent())
            if (const auto* scroll = dynamic_cast<const engine::ui::ScrollView*>(above))
                return scroll;
        return nullptr;
    }

    static engine::Node* holderAbove(engine::Node* node)
    {
        for (engine::Node* above = node->getParent(); above; above = above->getParent())
            if (hasSize(above))
                return above;
        return nullptr;
    }

    void check(const engine::Label& label, const engine::Node* owner, const engine::Transform& toWorld,
               const engine::Node* holder)
    {
        // Bitmap fonts draw figures too, within line boxes taller than what they show.
        if (label.isBitmapFont())
            return;
        const engine::TextLayout& layout = label.getTextLayout();
        const engine::Rect lineBox = layout.textBox();
        if (lineBox.size.width <= 0)
            return;
        // Measured by its ink, as the eye sees it; its lines must still fit a box of its own.
        const engine::Rect own = inkOf(label, lineBox);
        // A scrolled text shows through its view's clip, and its lines come and go past the view's edges: one
        // scrolled out of it is not seen.
        const engine::ui::ScrollView* scroll = scrolledIn(owner);
        if (scroll && !engine::Rect{{0, 0}, scroll->getContentSize()}.contains(
                          (scroll->worldToNodeTransform() * toWorld).applyToRect(own).center()))
            return;
        m_shown.push_back({owner, &label, quadOf(toWorld, own), viewOf(owner)});
        const engine::Rect onScreen = toWorld.applyToRect(own);
        if (!scroll && m_screen.contains(onScreen.center()) && overhang(onScreen, m_screen) > kTolerance)
            report(owner, label, onScreen,
                   describe("runs %.0f points past the screen's edge", overhang(onScreen, m_screen)));
        if (showsOnlyFigures(label.getString()))
            return;
        const engine::Size box = label.getDimensions();
        if (box.width > 0 && box.height > 0) {
            // A single line is drawn whole wherever its box puts it, and its line box keeps room for accents and
            // tails it may not have: only letters taller than the box say the box is too small for them.
            const bool single = layout.lineCount == 1;
            if (single ? own.size.height > box.height + kTolerance : overhang(lineBox, {{0, 0}, box}) > kTolerance)
                report(owner, label, onScreen,
                       describe("needs %.0f points of height, its box has %.0f",
                                single ? own.size.height : lineBox.size.height, box.height));
        }
        if (layout.brokenWords > 0)
            report(owner, label, onScreen, "breaks a word between its letters");
        if (!holder || holdTo(*holder, label, owner, toWorld, own, onScreen))
            return;
        // A group that only lays out a few widgets (a price and its coin on a button's face) is no box the player
        // sees: a text in one is also held to the drawn box around the group.
        if (const engine::Node* drawn = drawnAround(holder); drawn && drawn != holder)
            holdTo(*drawn, label, owner, toWorld, own, onScreen);
    }

    /// Reports a text whose ink, with its middle on the holder, runs past the holder's edge or onto its frame; true
    /// when it does.
    bool holdTo(const engine::Node& holder, const engine::Label& label, const engine::Node* owner,
                const engine::Transform& toWorld, const engine::Rect& own, const engine::Rect& onScreen)
    {
        // In the holder's own space, so that a text turned with its holder or against it (a word set aslant on a
        // stamp) is measured by its corners as it lies on it.
        const engine::Rect shown = (holder.worldToNodeTransform() * toWorld).applyToRect(own);
        const engine::Rect held{{0, 0}, holder.getContentSize()};
        if (!held.contains(shown.center()))
            return false;
        if (overhang(shown, held) > kTolerance) {
            report(owner, label, onScreen, describe("runs %.0f points past ", overhang(shown, held)) + pathTo(&holder));
            return true;
        }
        if (const float onFrame = overFrame(shown, holder); onFrame > kTolerance) {
            report(owner, label, onScreen, describe("runs %.0f points onto the frame of ", onFrame) + pathTo(&holder));
            return true;
        }
        return false;
    }

    /// The nearest drawn box at or above `node`, unless a scrolled list lies between, whose rows come and go past
    /// its edges.
    static const engine::Node* drawnAround(const engine::Node* node)
    {
        for (; node; node = node->getParent()) {
            if (dynamic_cast<const engine::ui::ScrollView*>(node))
                return nullptr;
            if (hasSize(node) && isDrawn(*node))
                return node;
        }
        return nullptr;
    }

    /// How far a text runs from a framed picture's paper onto its frame, sideways.
    static float overFrame(const engine::Rect& shown, const engine::Node& holder)
    {
        const std::optional<engine::Rect> paper = paperOf(holder);
        return paper ? std::max(paper->minX() - shown.minX(), shown.maxX() - paper->maxX()) : 0;
    }

    /// A sheet loaded again makes new frames of the same pictures: a frame is known by where it lies in its sheet.
    static bool samePicture(const engine::SpriteFrame& frame, const engine::SpriteFrame* named)
    {
        return named && frame.getRect() == named->getRect() && frame.getTexture() && named->getTexture() &&
               frame.getTexture()->getContentSize() == named->getTexture()->getContentSize();
    }

    static bool shows(const engine::Node& node, const char* picture)
    {
        const engine::SpriteFrame* frame = nullptr;
        if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node))
            frame = image->getSpriteFrame();
        else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
            frame = sprite->getSpriteFrame();
        // A sheet not loaded holds none of the pictures, and asking for one would count as the game missing it.
        const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
        return frame && cache.hasSpriteFrame(picture) && samePicture(*frame, cache.getSpriteFrameByName(picture));
    }

    static bool isStrike(const engine::Node& node)
    {
        return hasSize(&node) &&
               std::ranges::any_of(kStrikes, [&](const char* picture) { return shows(node, picture); });
    }

    /// Where the paper of a framed picture lies, in its own space; nothing for a picture without a frame.
    static std::optional<engine::Rect> paperOf(const engine::Node& node)
    {
        if (!dynamic_cast<const engine::ui::ImageView*>(&node))
            return std::nullopt;
        const engine::Size size = node.getContentSize();
        for (const Framed& framed : kFramed)
            if (shows(node, framed.picture))
                return engine::Rect{{framed.paper.left, framed.paper.bottom},
                                    {size.width - framed.paper.left - framed.paper.right,
                                     size.height - framed.paper.top - framed.paper.bottom}};
        return std::nullopt;
    }

    /// A widget drawn as a box of its own: a picture, a filled panel, a button. Panels that only group other widgets
    /// are not seen, so a widget is held to the box the player sees around it.
    static bool isDrawn(const engine::Node& node)
    {
        if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node))
            return image->getSpriteFrame() != nullptr;
        if (const auto* panel = dynamic_cast<const engine::ui::Panel*>(&node))
            return panel->getBackgroundColor().has_value() || panel->getBackgroundNode() != nullptr;
        return dynamic_cast<const engine::ui::Button*>(&node) != nullptr;
    }

    /// A widget keeps within the drawn box it stands in, and one that stands on a framed picture's paper keeps to the
    /// paper. Placed across the edge on purpose, a widget has its middle outside (a ribbon over the top, a button on
    /// the frame) or stands out past a corner (a close button, a badge), and is not held to it. The rows of a scrolled
    /// list come and go past its edges.
    void checkPlace(const engine::ui::Widget& widget)
    {
        // A list draws no box of its own, but its rows show wherever its box lies: it keeps to its holder as a
        // picture does.
        if (!hasSize(&widget) || !(isDrawn(widget) || dynamic_cast<const engine::ui::ScrollView*>(&widget)))
            return;
        const engine::Node* holder = widget.getParent();
        for (; holder && !(hasSize(holder) && isDrawn(*holder)); holder = holder->getParent())
            if (dynamic_cast<const engine::ui::ScrollView*>(holder))
                return;
        if (!holder || dynamic_cast<const engine::ui::ScrollView*>(holder))
            return;
        const engine::Transform onHolder = holder->worldToNodeTransform() * widget.nodeToWorldTransform();
        if (std::abs(onHolder.b) > kStraight || std::abs(onHolder.c) > kStraight)
            return;
        const engine::Rect shown = onHolder.applyToRect({{0, 0}, widget.getContentSize()});
        // On a framed picture only what stands on the paper is held to it: a ribbon, a nail or a button set on the
        // frame is part of the frame's dress.
        const std::optional<engine::Rect> paper = paperOf(*holder);
        const engine::Rect held = paper ? *paper : engine::Rect{{0, 0}, holder->getContentSize()};
        if (!held.contains(shown.center()))
            return;
        // Reaching past both of its holder's edges along one way, a widget is set across it (a star on its track, a
        // card laid across a panel's paper); one larger than its holder that leaves it on one side only spills.
        const float sideways = shown.minX() <= held.minX() && shown.maxX() >= held.maxX()
                                   ? 0
                                   : std::max(held.minX() - shown.minX(), shown.maxX() - held.maxX());
        const float upright = shown.minY() <= held.minY() && shown.maxY() >= held.maxY()
                                  ? 0
                                  : std::max(held.minY() - shown.minY(), shown.maxY() - held.maxY());
        if (std::min(sideways, upright) > kWidgetTolerance)
            return;
        // A button wears its badges and tags out past its edge, where they catch the eye: one that stands out by a
        // good part of itself is set there, one only a little past the button's face has slipped off it.
        if (dynamic_cast<const engine::ui::Button*>(holder) &&
            (sideways >= shown.size.width * kBadgeOut || upright >= shown.size.height * kBadgeOut))
            return;
        // A widget on a framed picture's paper keeps to it from side to side, as a text does: buttons may stand on
        // the frame's foot.
        const float past = paper ? sideways : std::max(sideways, upright);
        if (past <= kWidgetTolerance)
            return;
        fault(&widget, widget.nodeToWorldTransform().applyToRect({{0, 0}, widget.getContentSize()}),
              pathTo(&widget) +
                  describe(paper ? " runs %.0f points off the paper of " : " runs %.0f points past ", past) +
                  pathTo(holder));
    }

    /// A text as it is drawn, or a stroke drawn across one (with no label).
    struct Shown
    {
        const engine::Node* owner;
        const engine::Label* label;
        Quad box;
        const engine::Node* view;
    };

    /// The screen or dialog a node is part of: the nearest view of the game around it (a dialog opens inside the
    /// screen it covers), or else the child of the root it lies under. A dialog covers what lies under it, so only
    /// texts of one view may not run into each other.
    const engine::Node* viewOf(const engine::Node* node) const
    {
        for (; node->getParent() && node->getParent() != m_root; node = node->getParent())
            if (dynamic_cast<const Abs_MGF_UI_View*>(node))
                return node;
        return node;
    }

    // Lines of two texts that run into each other, and texts that run into a stroke across another.
    void reportOverlaps()
    {
        for (std::size_t i = 0; i < m_shown.size(); ++i)
            for (std::size_t j = i + 1; j < m_shown.size(); ++j) {
                const Shown* text = &m_shown[i];
                const Shown* other = &m_shown[j];
                if (!text->label)
                    std::swap(text, other);
                if (!text->label || text->view != other->view || depth(text->box, other->box) <= kOverlap)
                    continue;
                // Hidden only where what it runs into is hidden too, by a dialog drawn over both.
                const engine::Rect both = boundsOf(text->box).unite(boundsOf(other->box));
                const engine::Node* later =
                    m_order.at(text->owner) > m_order.at(other->owner) ? text->owner : other->owner;
                if (other->label)
                    report(text->owner, *text->label, both,
                           "runs into " + pathTo(other->owner) + " " + quoted(other->label->getString()), later);
                else if (!strikes(*other, *text))
                    report(text->owner, *text->label, both, "runs into the stroke " + pathTo(other->owner), later);
            }
    }

    /// Whether a stroke is drawn across this text: its middle lies on the text.
    static bool strikes(const Shown& stroke, const Shown& text)
    {
        const engine::Vec2 middle = (stroke.box[0] + stroke.box[2]) / 2;
        return depth({middle, middle, middle, middle}, text.box) >= 0;
    }

    /// A fault of a text, where it shows on the screen; one that involves what another node draws is seen once both
    /// are drawn, and `lastDrawn` is the later of them.
    void report(const engine::Node* owner, const engine::Label& label, const engine::Rect& onScreen,
                const std::string& what, const engine::Node* lastDrawn = nullptr)
    {
        fault(owner, onScreen, pathTo(owner) + " " + quoted(label.getString()) + ": " + what, lastDrawn);
    }

    void fault(const engine::Node* node, const engine::Rect& onScreen, std::string what,
               const engine::Node* lastDrawn = nullptr)
    {
        m_faults.push_back({std::move(what), m_order.at(lastDrawn ? lastDrawn : node), viewOf(node), onScreen});
    }

    const engine::Node* m_root;
    engine::Rect m_screen;
    std::vector<Shown> m_shown;
    std::vector<Fault> m_faults;
    std::vector<Cover> m_covers;
    /// Every node seen, by its place in the order in which they are drawn.
    std::unordered_map<const engine::Node*, std::size_t> m_order;
};

} // namespace

std::vector<std::string> misfits(engine::Node* root, const engine::Rect& screen)
{
    Checker checker(root, screen);
    if (root)
        checker.visit(root);
    return checker.take();
}

} // namespace shots
