/*
 * Lays out a row with an icon on the left, a count from the middle on and a dotted line on top.
 * init makes the parts, changeCellSize places them, and setHarvestData fills in the icon and the
 * count. The icon's scale depends on both the row's size and the frame shown, so each of those two
 * methods ends up in refresh_icon.
 */
#include "GameLogic/Farm/FarmView_HarvestCell.h"

#include "GameLogic/Common/GameUtils.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr const char* kSeparatorFrame = "xuxian.png";
constexpr const char* kNoIconFrame = "booster_plus_one.png";
constexpr int kStartWidth = 800, kStartHeight = 160;
constexpr float kSeparatorDrop = 5;
// An icon is never blown up by this much or more.
constexpr float kMostIconScale = 1.5f;

engine::Sprite* separator()
{
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(kSeparatorFrame);
    if (line)
        line->setAnchorPoint(MGF_UI_Anchor::CENTER);
    return line;
}

} // namespace

FarmView_HarvestCell* FarmView_HarvestCell::create()
{
    return engine::createAutoreleased<FarmView_HarvestCell>();
}

bool FarmView_HarvestCell::init()
{
    if (!engine::ui::Widget::init())
        return false;
    setAnchorPoint(MGF_UI_Anchor::LEFT_TOP);
    setTouchEnabled(true);
    // Each part is made only if it is not there yet, so running init again adds no second copy. A
    // part that could not be made stays null, and the later methods skip it.
    if (!m_pSeparator && (m_pSeparator = separator()))
        addChild(m_pSeparator);
    if (!m_pIcon && (m_pIcon = engine::Sprite::createWithSpriteFrameName(kNoIconFrame)))
        addChild(m_pIcon);
    // makeCountLabel is virtual and is called here rather than in a constructor, so a derived
    // row's own version takes effect.
    if (!m_pCount && (m_pCount = makeCountLabel())) {
        m_pCount->setAnchorPoint(MGF_UI_Anchor::LEFT_MIDDLE);
        addChild(m_pCount);
    }
    changeCellSize(kStartWidth, kStartHeight);
    return true;
}

engine::Label* FarmView_HarvestCell::makeCountLabel() const
{
    // The text is a placeholder that setHarvestData replaces.
    return GameUtils::createGameLabel("x10000", GameLabelStyle::BlackOutline, GameLabelSize::Large,
                                      engine::TextAlign::Left, 0);
}

// The row's places are whole points: its halves and quarter are taken in integers.
void FarmView_HarvestCell::changeCellSize(int width, int height)
{
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    // A width of 805 gives 402 for the half and 201 for the quarter.
    const auto half = static_cast<float>(width / 2);
    const auto middle = static_cast<float>(height / 2);
    if (m_pSeparator)
        m_pSeparator->setPosition(half, static_cast<float>(height) - kSeparatorDrop);
    if (m_pIcon)
        m_pIcon->setPosition(static_cast<float>(width / 4), middle);
    if (m_pCount)
        m_pCount->setPosition(half, middle - countDrop());
    refresh_icon();
}

void FarmView_HarvestCell::setHarvestData(const std::string& icon, int count, bool separate)
{
    m_strIcon = icon;
    if (m_pIcon)
        m_pIcon->setSpriteFrame(icon);
    // The new frame may differ in size from the last one, so the fit is worked out again.
    refresh_icon();
    if (m_pCount)
        m_pCount->setString("x" + std::to_string(count));
    if (!separate)
        return;
    if (engine::Sprite* line = separator()) {
        // The row's bottom edge is at y 0, so a negative y puts this line below it.
        line->setPosition(getContentSize().width / 2, -kSeparatorDrop);
        addChild(line);
    }
}

void FarmView_HarvestCell::refresh_icon()
{
    if (!m_pIcon)
        return;
    const engine::Size icon = m_pIcon->getContentSize();
    // An empty frame would lead to a division by zero below.
    if (icon.width <= 0 || icon.height <= 0)
        return;
    const engine::Size row = getContentSize();
    // In a row of 800 by 160 the icon may take 400 by 160. One of 400 by 320 gives the smaller of
    // 1 and 0.5 and is halved; one of 100 by 80 gives 2, which is past the limit, so its scale is
    // left alone.
    const float fit = std::min(row.width / 2 / icon.width, row.height / icon.height);
    if (fit < kMostIconScale)
        m_pIcon->setScale(fit);
}
