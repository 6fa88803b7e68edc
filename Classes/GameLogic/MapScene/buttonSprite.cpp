/*
 * Builds one stop of the level map as a container whose child sprites do the drawing. `create()`
 * copies what it needs from the `ScenePoint`, and `init()` then chooses a road-block or a level
 * layout by the sign of the type. Both layouts take the container's size from the main picture,
 * and every other part is placed from that size. `setUnlock()` later swaps frames on the children
 * already built, so it relies on `init()` having run and on the main picture having been found.
 */
#include "GameLogic/MapScene/buttonSprite.h"

#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePoint.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/text/Label.h"

#include <array>

namespace {

constexpr const char* kLocked = "but_0.png";
constexpr const char* kLevel = "but_1.png";
constexpr const char* kBoss = "but_2.png";
constexpr const char* kBlockDark = "block_dark.png";
constexpr const char* kBlockClosed = "block.png";
constexpr const char* kBlockBroken = "block_broken.png";
constexpr const char* kStar = "xx1.png";
constexpr const char* kRewardMark = "bg_ani_09";

// A road block's picture stands higher than its touch box, on the path.
constexpr engine::Vec2 kBlockLift{1, 30};
constexpr engine::Vec2 kBadgeLift{1, 10};
// The number stands low on the stump, on the wood of its face, from the middle of the picture and its bottom edge.
constexpr engine::Vec2 kLabelPlace{3, 10};
constexpr float kStarScale = 0.7f;

// Offsets in points from the top middle of the picture, plus a rotation in degrees.
struct StarPlace
{
    float dx, dy, angle;
};
// Per number of stars, where each stands from the top middle of the picture and how it leans.
constexpr std::array<std::array<StarPlace, 3>, 3> kStarPlaces{{
    {{{0, 10, 0}}},
    {{{-20, 5, -15}, {20, 5, 15}}},
    {{{-40, 0, -15}, {0, 10, 0}, {40, 0, 15}}},
}};

// A checkpoint with no record in the player data counts as not passed.
bool passed(int id)
{
    const CheckPoint* record = GameData::getInstance()->getCheckpointFromUserData(id);
    return record && record->pass;
}

} // namespace

// Reads `point` without a check, so `create()` has to turn away null first. The fields are copied
// and the pointer is not kept, so the button does not depend on the `ScenePoint` staying alive.
buttonSprite::buttonSprite(const ScenePoint* point, bool unlocked, int stars, bool opened)
    : m_ptPosition{point->x, point->y}, m_nIndex(point->id), m_nLevel(point->levelNumber), m_bUnlock(unlocked),
      m_bOpen(opened), m_nStar(stars), m_nType(point->type), m_nBlockTime(point->blockMinutes),
      m_strReward(point->boxKind), m_nCount(point->boxCount)
{}

buttonSprite* buttonSprite::create(const ScenePoint* point, bool unlocked, int stars, bool opened)
{
    if (!point)
        return nullptr;
    engine::Ptr<buttonSprite> button = engine::make<buttonSprite>(point, unlocked, stars, opened);
    if (!button->init())
        return nullptr;
    return engine::autoreleased(std::move(button));
}

bool buttonSprite::init()
{
    if (!Sprite::init())
        return false;
    setPosition(m_ptPosition);
    if (isRoadBlock())
        layOutRoadBlock();
    else
        layOutLevel();
    return true;
}

// Being locked wins over being opened: `(false, true)` still gives the dark block.
std::string buttonSprite::roadBlockPicture(bool unlocked, bool opened) const
{
    if (!unlocked)
        return kBlockDark;
    return opened ? kBlockBroken : kBlockClosed;
}

// Only type 0 gets the plain level picture. Negative types are road blocks and go through
// `roadBlockPicture()` instead, so what is left here is a boss.
std::string buttonSprite::levelPicture(bool unlocked) const
{
    if (!unlocked)
        return kLocked;
    return m_nType == 0 ? kLevel : kBoss;
}

void buttonSprite::layOutRoadBlock()
{
    // If the frame is missing the button stays empty, yet `init()` still succeeds; `getPicture()`
    // then returns null.
    m_pButton = engine::Sprite::createWithSpriteFrameName(roadBlockPicture(m_bUnlock, m_bOpen));
    if (!m_pButton)
        return;
    const engine::Size size = m_pButton->getContentSize();
    setContentSize(size);
    // For a 100 x 80 picture the centre goes to (51, 70) instead of (50, 40). The container keeps
    // its 100 x 80 box at the origin, and just the drawing moves up by 30.
    m_pButton->setPosition(size.width / 2 + kBlockLift.x, size.height / 2 + kBlockLift.y);
    addChild(m_pButton);
}

void buttonSprite::layOutLevel()
{
    m_pButton = engine::Sprite::createWithSpriteFrameName(levelPicture(m_bUnlock));
    if (!m_pButton)
        return;
    const engine::Size size = m_pButton->getContentSize();
    const float w = size.width, h = size.height;
    setContentSize(size);
    m_pButton->setPosition(w / 2, h / 2);
    addChild(m_pButton);

    const bool boss = m_nType > 0;
    // The badge depends on the kind of level alone, so a locked level carries it too.
    if (engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(boss ? "buttype2.png" : "buttype1.png")) {
        badge->setPosition(w / 2 + kBadgeLift.x, h / 2 + kBadgeLift.y);
        addChild(badge);
    }
    m_pLevelLabel = engine::Label::createWithBitmapFont(boss ? "HBNum02.fnt" : "HBNum01.fnt",
                                                        MGF_Helper::string_itoa(m_nLevel), engine::TextAlign::Left);
    if (m_pLevelLabel) {
        m_pLevelLabel->setPosition(w / 2 + kLabelPlace.x, kLabelPlace.y);
        // The label is made even for a locked level and merely hidden, so that `setUnlock()` can
        // show it without building anything.
        m_pLevelLabel->setVisible(m_bUnlock);
        addChild(m_pLevelLabel);
    }
    addStars(w, h);
    // The mark advertises a reward on a level not yet reached; a level that starts unlocked never
    // gets one.
    if (!m_bUnlock && !m_strReward.empty()) {
        m_pRewardAni = engine::Armature::create(kRewardMark);
        if (m_pRewardAni) {
            m_pRewardAni->setAnchorPoint({0.5f, 0.5f});
            m_pRewardAni->setPosition(w / 2, h / 2);
            m_pRewardAni->getPlayer().playIndex(0);
            addChild(m_pRewardAni);
        }
    }
}

void buttonSprite::addStars(float w, float h)
{
    if (m_nStar < 1)
        return;
    // The clamp keeps the row index inside the table: 5 stars are drawn as 3. With 2 stars, row 1
    // is used, and on a 100 x 90 picture they stand at (30, 95) and (70, 95), leaning 15 degrees
    // apart.
    const int stars = std::min(m_nStar, static_cast<int>(kStarPlaces.size()));
    for (int i = 0; i < stars; ++i) {
        const StarPlace& place = kStarPlaces[stars - 1][i];
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(kStar);
        if (!star)
            return;
        star->setScale(kStarScale);
        star->setPosition(w / 2 + place.dx, h + place.dy);
        star->setRotation(place.angle);
        star->setName("Star");
        addChild(star);
    }
}

// Works on the picture, the number and the reward mark; the stars stay as they were laid out.
// `m_bUnlock` is not updated, so it keeps telling the state at creation.
void buttonSprite::setUnlock(bool unlocked)
{
    if (!m_pButton)
        return;
    if (isRoadBlock()) {
        // An opened road block stays broken whatever the caller thinks.
        const bool opened = passed(m_nIndex);
        // The block's state is looked up afresh in the player data, as `m_bOpen` may be out of
        // date if the block was opened after this button was built.
        m_pButton->setSpriteFrame(opened ? std::string(kBlockBroken) : roadBlockPicture(unlocked, false));
        return;
    }
    m_pButton->setSpriteFrame(levelPicture(unlocked));
    if (m_pLevelLabel)
        m_pLevelLabel->setVisible(unlocked);
    if (unlocked && m_pRewardAni) {
        // Once removed, the mark does not return if the level is locked again. The pointer is
        // cleared because the parent's hold on the mark is gone, and `getRewardMark()` must not
        // hand out a stale one.
        m_pRewardAni->removeFromParent();
        m_pRewardAni = nullptr;
    }
}
