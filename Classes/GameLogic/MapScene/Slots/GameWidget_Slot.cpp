/*
 * Lays items out in a line around a selected one and turns that line until another item rests at
 * the centre. Items, selection, direction, padding and size come first, then updateLayout, which
 * places the items and measures the strip's ends. slot works out the whole travel from those ends,
 * and update spends it frame by frame through the easing curve while updateScrolling moves the
 * items and wraps them round. The last frame goes to endSpin, which lays the strip out afresh
 * around the new selection and then tells the owner.
 */
#include "GameLogic/MapScene/Slots/GameWidget_Slot.h"

#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kItemZ = 2;
/// Full strip lengths a spin travels before it turns to the chosen item.
constexpr float kRounds = 3;
constexpr const char* kTickSound = "slots_fx_4";
constexpr const char* kStopSound = "fx_3";

/// The cubic Bézier with the control values 0, 0.5, 0.7 and 1: fast at first, slow at the end.
float ease(float u)
{
    // The curve runs from 0 at u = 0 to 1 at u = 1. At u = 0.5 the three terms are 0.1875, 0.2625
    // and 0.125, so 57.5% of the travel is done at half time.
    const float v = 1 - u;
    return 3 * u * v * v * 0.5f + 3 * u * u * v * 0.7f + u * u * u;
}

/// The share of the whole travel that falls between t and t + dt of a spin lasting `total`.
float f_tween(float t, float dt, float total)
{
    // Shares of successive steps add up to 1 however the time is cut into frames, so the frame
    // rate does not change the total travel.
    return ease((t + dt) / total) - ease(t / total);
}

} // namespace

GameWidget_Slot* GameWidget_Slot::create()
{
    return engine::createAutoreleased<GameWidget_Slot>();
}

bool GameWidget_Slot::init()
{
    if (!engine::Layer::init())
        return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(MGF_UI_Anchor::CENTER);
    m_bClipping = true;
    m_stripMinX = m_stripMaxX = m_stripMinY = m_stripMaxY = 0;
    return true;
}

GameWidget_Slot::~GameWidget_Slot() = default;

// Turns the direction into a factor of 1, 0 or -1 for each axis, by which the layout and the
// scrolling multiply. Any other number leaves both at 0, and the strip then does not travel.
void GameWidget_Slot::setDirection(int direction)
{
    constexpr int kDown = 0, kUp = 1, kRight = 2, kLeft = 3;
    m_directionX = direction == kRight ? 1 : (direction == kLeft ? -1 : 0);
    m_directionY = direction == kUp ? 1 : (direction == kDown ? -1 : 0);
}

void GameWidget_Slot::pushBackItem(engine::Node* node, int tag)
{
    if (!node)
        return;
    // The order of this list is the order along the strip, and its indices are what setSelected
    // and slot take.
    m_items.emplace_back(node);
    node->setPosition(0, 0);
    addChild(node, kItemZ, tag);
}

// The result is signed by the direction: for a reel turning down, an item 100 high at scale 1
// gives (0, -50). Adding it therefore always goes towards the later items.
engine::Vec2 GameWidget_Slot::halfLength(const engine::Node* item) const
{
    const engine::Size size = item->getContentSize();
    return {size.width / 2 * item->getScaleX() * static_cast<float>(m_directionX),
            size.height / 2 * item->getScaleY() * static_cast<float>(m_directionY)};
}

float GameWidget_Slot::getStripLength() const
{
    return m_directionX != 0 ? m_stripMaxX - m_stripMinX : m_stripMaxY - m_stripMinY;
}

void GameWidget_Slot::updateLayout()
{
    const engine::Size size = getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    // With no items or a selection out of range, both ends stay at the centre and the strip has
    // length 0.
    m_stripMinX = m_stripMaxX = centre.x;
    m_stripMinY = m_stripMaxY = centre.y;
    const int count = static_cast<int>(m_items.size());
    if (m_selected < 0 || m_selected >= count)
        return;
    // With three or more items the selected one always has a neighbour on both sides: at either end of the list
    // the item from the other end wraps round to stand beside it.
    const bool wrapLast = count > 2 && m_selected == 0;
    const bool wrapFirst = count > 2 && m_selected == count - 1;
    m_items[static_cast<std::size_t>(m_selected)]->setPosition(centre);
    // A wrapped item is left out of its own side, so it is placed once. With five items and item 0
    // selected, items 1 to 3 go forward and item 4 goes behind.
    layForward(centre, wrapLast ? count - 1 : count, wrapFirst);
    layBackward(centre, wrapFirst ? 1 : 0, wrapLast);
    // For down and left the forward end has the smaller coordinate, so the ends are exchanged; the
    // lengths and the wrap tests need min below max.
    if (m_stripMinX > m_stripMaxX)
        std::swap(m_stripMinX, m_stripMaxX);
    if (m_stripMinY > m_stripMaxY)
        std::swap(m_stripMinY, m_stripMaxY);
}

void GameWidget_Slot::layForward(engine::Vec2 centre, int end, bool wrapFirst)
{
    const engine::Vec2 pad{m_itemPadding * static_cast<float>(m_directionX),
                           m_itemPadding * static_cast<float>(m_directionY)};
    // Starts at the selected item's edge, and each placement goes from edge to centre to edge.
    // Turning down with items 100 high and padding -5, a centre at 150 gives an edge at 100 and
    // the next centre at 55, which is 95 further on.
    engine::Vec2 at = centre + halfLength(m_items[static_cast<std::size_t>(m_selected)]);
    auto place = [&](engine::Node* item) {
        at = at + halfLength(item) + pad;
        item->setPosition(at);
        at = at + halfLength(item);
    };
    for (int i = m_selected + 1; i < end; ++i)
        place(m_items[static_cast<std::size_t>(i)]);
    if (wrapFirst)
        place(m_items.front());
    m_stripMaxX = at.x + pad.x;
    m_stripMaxY = at.y + pad.y;
}

// Mirrors layForward by subtracting the same signed lengths, walking from the item before the
// selection back to `first`.
void GameWidget_Slot::layBackward(engine::Vec2 centre, int first, bool wrapLast)
{
    const engine::Vec2 pad{m_itemPadding * static_cast<float>(m_directionX),
                           m_itemPadding * static_cast<float>(m_directionY)};
    engine::Vec2 at = centre - halfLength(m_items[static_cast<std::size_t>(m_selected)]);
    auto place = [&](engine::Node* item) {
        at = at - halfLength(item) - pad;
        item->setPosition(at);
        at = at - halfLength(item);
    };
    for (int i = m_selected - 1; i >= first; --i)
        place(m_items[static_cast<std::size_t>(i)]);
    if (wrapLast)
        place(m_items.back());
    m_stripMinX = at.x - pad.x;
    m_stripMinY = at.y - pad.y;
}

// Needs lo below hi. With items 100 high and padding -5, items 1 and 3 are -5 + 95 + 100 = 190
// apart.
engine::Vec2 GameWidget_Slot::itemDistance(int lo, int hi) const
{
    auto lengthOf = [this](int index) { return m_items[static_cast<std::size_t>(index)]->getContentSize(); };
    engine::Vec2 way{m_itemPadding, m_itemPadding};
    for (int i = lo + 1; i < hi; ++i)
        way = way + engine::Vec2{lengthOf(i).width + m_itemPadding, lengthOf(i).height + m_itemPadding};
    way = way + engine::Vec2{lengthOf(lo).width / 2 + lengthOf(hi).width / 2,
                             lengthOf(lo).height / 2 + lengthOf(hi).height / 2};
    return way;
}

// Relies on the ends measured by the last updateLayout. Five items 100 high with padding -5 make a
// strip of 470, so three rounds are 1410: turning from item 1 to item 3 travels 1410 - 190 = 1220,
// and from 3 to 1 it travels 1600.
void GameWidget_Slot::slot(float duration, int index)
{
    m_elapsed = 0;
    m_duration = duration;
    m_slotting = true;
    m_scrollTotal = 0;
    m_tickOffset = 0;
    if (duration > 0) {
        const float dx = kRounds * (m_stripMaxX - m_stripMinX);
        const float dy = kRounds * (m_stripMaxY - m_stripMinY);
        const int lo = std::min(m_selected, index), hi = std::max(m_selected, index);
        engine::Vec2 way;
        if (lo != hi) {
            way = itemDistance(lo, hi);
            // The strip moves towards the items after the selection, so a later item is that much nearer.
            if (index > m_selected)
                way = engine::Vec2{} - way;
        }
        // The selection changes at the start of the spin, after the way has been measured from the
        // old one; getSelected already names the target while the reel turns.
        m_selected = index;
        if (m_directionX != 0)
            m_scrollTotal = dx + way.x;
        else if (m_directionY != 0)
            m_scrollTotal = dy + way.y;
    }
    scheduleUpdate();
}

void GameWidget_Slot::update(float dt)
{
    if (!m_slotting)
        return;
    // Cuts the last step to the time left, so the curve ends at 1 and is not run past its end.
    if (m_elapsed + dt >= m_duration)
        dt = m_duration - m_elapsed;
    m_step = m_duration > 0 ? m_scrollTotal * f_tween(m_elapsed, dt, m_duration) : 0;
    m_tickOffset += m_step;
    const float tickEvery = getContentSize().width / 2;
    // At most one tick sounds per frame, and the remainder carries over: with a tick every 60, an
    // offset of 130 plays once and keeps 10.
    if (m_tickOffset > tickEvery && tickEvery > 0) {
        m_tickOffset = std::fmod(m_tickOffset, tickEvery);
        MGF_App::getInstance()->effect_play(kTickSound, false);
    }
    m_elapsed += dt;
    if (m_elapsed < m_duration) {
        updateScrolling();
        return;
    }
    endSpin();
}

void GameWidget_Slot::endSpin()
{
    // Cleared before the callback runs, so the owner sees a reel at rest; the fresh layout also
    // removes any rounding error left by the scrolling.
    m_slotting = false;
    unscheduleUpdate();
    updateLayout();
    MGF_App::getInstance()->effect_play(kStopSound, false);
    if (m_fnBeforeEnd)
        m_fnBeforeEnd();
}

void GameWidget_Slot::updateScrolling()
{
    // An item past the end is shifted by one whole strip length, which keeps the order and
    // spacing: on a strip from 0 to 470 turning down, an item at -3 goes to 467. Only one length
    // is added per frame, so a step has to stay shorter than the strip.
    const engine::Vec2 move{m_step * static_cast<float>(m_directionX), m_step * static_cast<float>(m_directionY)};
    const float width = m_stripMaxX - m_stripMinX, height = m_stripMaxY - m_stripMinY;
    for (const auto& item : m_items) {
        const engine::Size half{item->getContentSize().width / 2 * item->getScale(),
                                item->getContentSize().height / 2 * item->getScale()};
        engine::Vec2 at = item->getPosition() + move;
        if (m_directionY == 1 && at.y + half.height > m_stripMaxY)
            at.y -= height;
        else if (m_directionY == -1 && at.y < m_stripMinY)
            at.y += height;
        if (m_directionX == 1 && at.x + half.width > m_stripMaxX)
            at.x -= width;
        else if (m_directionX == -1 && at.x - half.width < m_stripMinX)
            at.x += width;
        item->setPosition(at);
    }
}

void GameWidget_Slot::visit(engine::Renderer& renderer, const engine::Transform& parentTransform)
{
    if (!isVisible())
        return;
    const engine::Transform transform = parentTransform * nodeToParentTransform();
    if (!m_bClipping) {
        visitChildren(renderer, transform);
        return;
    }
    // The renderer keeps any clip already in force and draws the reel within both.
    renderer.pushScissor(transform.applyToRect({{0, 0}, getContentSize()}));
    visitChildren(renderer, transform);
    // Must follow each push, or the reel's clip would stay in force for whatever is drawn next.
    renderer.popScissor();
}
