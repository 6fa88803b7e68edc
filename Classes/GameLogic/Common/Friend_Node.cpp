#include "GameLogic/Common/Friend_Node.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

// Names come in any script; the font name is the one the rows have always asked for.
constexpr const char* kNameFont = "黑体";
constexpr float kNameSize = 50;
constexpr float kLabelHeight = 60;
constexpr float kLabelScale = 0.6f;
/// The picture fills this share of its frame.
constexpr float kPictureShare = 0.85f;
/// How far the badge and the picture tuck under what stands above them.
constexpr float kTuck = 8;
/// The name and the score stand a little closer than their boxes would put them.
constexpr float kNameLift = 10;
constexpr float kScoreLift = 20;
const engine::Color3B kWhite{255, 255, 255};

} // namespace

Friend_Node* Friend_Node::create()
{
    return engine::createAutoreleased<Friend_Node>();
}

const char* Friend_Node::framePicture(int rank)
{
    return rank == 1 ? "pink_box.png" : "blue_box.png";
}

const char* Friend_Node::badgePicture(int rank)
{
    return rank == 1 ? "icon_yellow.png" : "icon_blue.png";
}

void Friend_Node::initWidget(int rank)
{
    m_nRank = rank;
    // The frames and badges are drawn from the friends' sheet.
    GameArt::loadFriendsSheet();
    setContentSize({kWidth, kHeight});
    addBadge();
    addAvatar();
    addLabels();
}

void Friend_Node::addBadge()
{
    m_pBadge = engine::Sprite::createWithSpriteFrameName(badgePicture(m_nRank));
    m_pBadgeHolder = engine::ui::Widget::create();
    m_pBadgeHolder->setAnchorPoint(MGF_UI_Anchor::CENTER);
    const engine::Size badge = m_pBadge ? m_pBadge->getContentSize() : engine::Size{};
    m_pBadgeHolder->setContentSize(badge);
    if (m_pBadge) {
        m_pBadge->setAnchorPoint(MGF_UI_Anchor::CENTER);
        // The badge hangs off the right of its holder, over the frame's corner.
        m_pBadge->setPosition(badge.width / 2 + badge.width, badge.height / 2 - kTuck);
        m_pBadgeHolder->addChild(m_pBadge);
    }
    m_pBadgeHolder->setPosition(badge.width / 2, kHeight - badge.height / 2);
    addChild(m_pBadgeHolder, 1);
    if (m_nRank < 2 || !m_pBadge)
        return;
    m_pRankLabel = GameUtils::createGameLabel(MGF_Helper::string_itoa(m_nRank), GameLabelStyle::Plain,
                                              GameLabelSize::Normal, engine::TextAlign::Left, 0);
    if (!m_pRankLabel)
        return;
    m_pRankLabel->setAnchorPoint(MGF_UI_Anchor::CENTER);
    m_pRankLabel->setPosition(m_pBadge->getPosition());
    m_pRankLabel->setColor(kWhite);
    m_pBadgeHolder->addChild(m_pRankLabel, 1);
}

void Friend_Node::addAvatar()
{
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(framePicture(m_nRank));
    const engine::Size box = frame ? frame->getContentSize() : engine::Size{};
    m_pAvatarHolder = engine::ui::Widget::create();
    m_pAvatarHolder->setAnchorPoint(MGF_UI_Anchor::CENTER);
    m_pAvatarHolder->setContentSize(box);
    const float frameWidth = box.width * (frame ? frame->getScaleX() : 1.f);
    m_pAvatar = GameWidget_Avatar::create(frameWidth * kPictureShare);
    if (m_pAvatar) {
        m_pAvatar->setPosition(box.width / 2, box.height / 2);
        m_pAvatarHolder->addChild(m_pAvatar);
    }
    if (frame) {
        frame->setPosition(box.width / 2, box.height / 2);
        m_pAvatarHolder->addChild(frame);
    }
    m_pAvatarHolder->setPosition(kWidth / 2, m_pBadgeHolder->getPositionY() - box.height / 2 - kTuck);
    addChild(m_pAvatarHolder);
}

// The badge and the frame stand from the top of the row, so their pictures' heights set how low the name and the
// score come: those pictures are drawn small enough that, in a band centred on the ribbon, the scores keep to the
// ribbon's cloth and to the screen.
void Friend_Node::addLabels()
{
    const float pictureBottom = m_pAvatarHolder->getPositionY() - m_pAvatarHolder->getContentSize().height / 2;
    m_pNameLabel = engine::Label::createWithTTF("test", kNameFont, kNameSize, {kWidth / kLabelScale, kLabelHeight},
                                                engine::TextAlign::Centre);
    if (m_pNameLabel) {
        m_pNameLabel->setAnchorPoint(MGF_UI_Anchor::CENTER);
        m_pNameLabel->setPosition(kWidth / 2, pictureBottom - kLabelHeight / 2 + kNameLift);
        m_pNameLabel->setColor(kWhite);
        m_pNameLabel->setScale(kLabelScale);
        addChild(m_pNameLabel);
    }
    const float nameY = m_pNameLabel ? m_pNameLabel->getPositionY() : pictureBottom;
    m_pScoreLabel =
        GameUtils::createGameLabel("1222.0", GameLabelStyle::Plain, GameLabelSize::Large, engine::TextAlign::Left, 0);
    if (m_pScoreLabel) {
        m_pScoreLabel->setAnchorPoint(MGF_UI_Anchor::CENTER);
        m_pScoreLabel->setPosition(kWidth / 2, nameY - kLabelHeight / 2 - kLabelHeight / 2 + kScoreLift);
        m_pScoreLabel->setColor(kWhite);
        m_pScoreLabel->setScale(kLabelScale);
        addChild(m_pScoreLabel);
    }
}

// A name keeps to one line, so that it never runs onto the score beneath; one too long for the row, less a little
// room on either side, is drawn smaller to fit.
void Friend_Node::fitName(const std::string& name)
{
    const float room = kWidth - 2 * kNameInset;
    m_pNameLabel->setDimensions({0, kLabelHeight});
    m_pNameLabel->setString(name);
    const float width = m_pNameLabel->getContentSize().width;
    if (width * kLabelScale <= room) {
        m_pNameLabel->setDimensions({kWidth / kLabelScale, kLabelHeight});
        m_pNameLabel->setScale(kLabelScale);
        return;
    }
    m_pNameLabel->setScale(room / width);
}

void Friend_Node::setData(const std::string& name, const std::string& pictureAddress, int score,
                          const std::string& socialId)
{
    if (m_pNameLabel)
        fitName(name);
    if (m_pScoreLabel)
        m_pScoreLabel->setString(MGF_Helper::string_itoa(score));
    if (m_pAvatar)
        m_pAvatar->showPicture(pictureAddress, socialId);
}
