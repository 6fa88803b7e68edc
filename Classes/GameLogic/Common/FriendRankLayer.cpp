/*
 * Draws a band along the bottom or the right side of the screen, holding either a ranked list of
 * friends' scores or an invitation to connect to Facebook. init builds both once; placeIn sizes
 * the band, and resetPos lays both out for the screen's orientation and ends in initPanel, which
 * shows one of them by the login state. While the layer is on stage it listens for the login's
 * result, which can switch it to the list. The list is filled for m_nCheckId, so that must be set
 * before the layout runs.
 */
#include "GameLogic/Common/FriendRankLayer.h"

#include "GameLogic/Common/Friend_Node.h"
#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <vector>

namespace {

constexpr const char* kTexts = "dlg_fb_tips";
constexpr const char* kConnected = "notify_fb_connect";
// Notices, as the notice view numbers them.
constexpr int kNoticeConnected = 1;
constexpr int kNoticeNetworkError = 3;
constexpr int kNoticeZ = 2;
/// The band's own ribbon: the tips' and guide's bar is stitched close to its edges, where at the band's half height the
/// title and the text stood on the stitching; this one is stitched outside every text the band lays on it.
constexpr const char* kBand = "rank_band.png";
constexpr float kRowScale = 0.8f;
constexpr float kTitleScale = 0.6f;
constexpr float kBandHeightScale = 0.5f;
constexpr float kRewardTilt = -23;
constexpr float kRewardX = 15;

// The widths are wrap widths before scaling: a portrait title of 700 at scale 0.6 covers at most
// 420.
struct Layout
{
    float titleWidth, tipsWidth, buttonScale;
};
constexpr Layout kPortrait{700, 700, 1.0f};
constexpr Layout kLandscape{200, 180, 0.6f};
// German runs long across the bottom: its title and tips are set smaller there.
constexpr float kGermanTitleScale = kTitleScale * 0.7f, kGermanTipsScale = 0.7f;
/// Thai marks stand above and below their letters, past the font's own line height: its lines are set further apart.
constexpr float kThaiLineSpacing = 1.35f;

// Without an app or a model the answer is empty, which matches neither "th" nor "de", so the
// common layout applies.
std::string language()
{
    const MGF_App* app = MGF_App::getInstance();
    return app && app->m_pModel ? app->m_pModel->getLocalLang() : "";
}

// Hangs the label on an empty sprite: the layouts move the holder, while `centre` keeps the text
// about the holder's origin. The holder is made even when the label fails, so the layouts can move
// it without a check.
engine::Label* addHeldLabel(engine::Layer* panel, engine::Sprite*& holder, const char* key, int sizeKind)
{
    holder = engine::Sprite::create();
    panel->addChild(holder);
    engine::Label* label = GameUtils::createGameLabel(GameUtils::localText(kTexts, key), GameLabelStyle::BlackOutline,
                                                      sizeKind, engine::TextAlign::Left, 0);
    if (label)
        holder->addChild(label);
    return label;
}

void centre(engine::Label* label, float maxWidth)
{
    if (!label)
        return;
    label->setMaxLineWidth(maxWidth);
    // Cleared before it is read below, so the Thai factor starts from the font's own height on
    // every layout: 40 becomes 54 each time and does not grow to 72.9 on the second.
    label->setLineHeight(0);
    if (language() == "th")
        label->setLineHeight(label->getLineHeight() * kThaiLineSpacing);
    label->setAlignment(engine::TextAlign::Centre);
    label->setAnchorPoint(MGF_UI_Anchor::CENTER);
    label->setPosition(0, 0);
}

} // namespace

FriendRankLayer* FriendRankLayer::create()
{
    return engine::createAutoreleased<FriendRankLayer>();
}

FriendRankLayer::~FriendRankLayer() = default;

bool FriendRankLayer::init()
{
    if (!Layer::init())
        return false;
    // The sheet has to be loaded before the sprite is made from the frame's name below.
    GameArt::ensureFrame(kBand, "board.plist");
    // The connect button, the reward mark and the rows' frames and badges; the play screen has not loaded them.
    GameArt::ensureFrame("icon_facebook.png", "ui.plist");
    m_pBg = engine::Sprite::createWithSpriteFrameName(kBand);
    if (m_pBg) {
        m_pBg->setAnchorPoint(MGF_UI_Anchor::CENTER);
        addChild(m_pBg);
    }
    m_pConnectPanel = engine::Layer::create();
    addChild(m_pConnectPanel);
    m_pList = engine::ui::ListView::create();
    m_pList->setItemsMargin(0);
    m_pList->setAnchorPoint(MGF_UI_Anchor::CENTER);
    addChild(m_pList);
    addConnectPanel();
    return true;
}

void FriendRankLayer::addConnectPanel()
{
    m_pTitleLabel = addHeldLabel(m_pConnectPanel, m_pTitleHolder, "title", GameLabelSize::Large);
    if (m_pTitleLabel)
        m_pTitleLabel->setScale(0.7f);
    m_pTipsLabel = addHeldLabel(m_pConnectPanel, m_pTipsHolder, "tips_3", GameLabelSize::Normal);
    m_pConnectButton = engine::ui::Button::create("icon_facebook.png", "", "");
    m_pConnectButton->addTouchEventListener([](engine::Object* sender, engine::ui::TouchEventType type) {
        GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
        // This only starts the login; its result comes back as a notification to
        // fbConnectCallBack.
        if (type == engine::ui::TouchEventType::Ended)
            GameData::getInstance()->FBLogin();
    });
    m_pConnectPanel->addChild(m_pConnectButton);
    m_pRewardMark = engine::Sprite::createWithSpriteFrameName("20zuan.png");
    if (m_pRewardMark) {
        m_pRewardMark->setRotation(kRewardTilt);
        m_pRewardMark->setPosition(kRewardX, m_pRewardMark->getContentSize().height / 2);
        // As a child of the button, the mark moves and shrinks with it in both layouts.
        m_pConnectButton->addChild(m_pRewardMark);
    }
}

void FriendRankLayer::onEnter()
{
    Layer::onEnter();
    MGF_App::getInstance()->addNotifyListener(kConnected, this, &FriendRankLayer::fbConnectCallBack);
}

void FriendRankLayer::onExit()
{
    // Paired with onEnter, so a login result that arrives while the layer is off the stage does
    // not reach it.
    MGF_App::getInstance()->removeNotifyListener(this);
    Layer::onExit();
}

// `band` is the thickness: the height of a strip across the bottom, or the width of one down the
// right side. The size must be set before resetPos, which reads it back.
void FriendRankLayer::placeIn(const engine::Size& size, bool portrait, float band)
{
    constexpr float kLift = 10;
    constexpr float kOverhang = 30;
    if (portrait) {
        setContentSize({size.width, band});
        setPosition(0, kLift);
    } else {
        setContentSize({band, size.height});
        // On a screen 1280 wide a band of 200 starts at 1110, so its last 30 lie past the right
        // edge.
        setPosition(size.width - band + kOverhang, 0);
    }
    resetPos(1.0f);
}

// The orientation is taken from the visible screen, not from the band's own shape, and a square
// screen counts as landscape. initPanel comes last, so the rows go into a list that already has
// its size and direction.
void FriendRankLayer::resetPos(float)
{
    const engine::Size size = getContentSize();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pConnectPanel->setContentSize(size);
    m_pConnectPanel->setPosition(0, 0);
    m_pList->setContentSize(size);
    if (visible.width < visible.height)
        layOutPortrait(size.width, size.height);
    else
        layOutLandscape(size.width, size.height);
    initPanel();
}

void FriendRankLayer::layOutPortrait(float w, float h)
{
    if (m_pBg && m_pBg->getContentSize().width > 0) {
        // Undoes the quarter turn that the landscape layout gives the same sprite.
        m_pBg->setRotation(0);
        m_pBg->setScale(w / m_pBg->getContentSize().width, kBandHeightScale);
        // A quarter of the way up: 50 in a band 200 high. The list below is centred on the same
        // line, so its rows lie on the ribbon.
        m_pBg->setPosition(w / 2, h / 2 * 0.5f);
    }
    const std::string lang = language();
    const bool thai = lang == "th";
    showTexts(thai ? "title_th" : "title", thai ? "tips_th2" : "tips_3");
    // The texts stand left of the middle to leave room for the button on the right.
    m_pTitleHolder->setPosition(w / 2 - 150, h / 2 - 40);
    m_pTipsHolder->setPosition(w / 2 - 77, h / 2 - 100);
    centre(m_pTitleLabel, kPortrait.titleWidth);
    centre(m_pTipsLabel, kPortrait.tipsWidth);
    const bool german = lang == "de";
    if (m_pTitleLabel)
        m_pTitleLabel->setScale(german ? kGermanTitleScale : kTitleScale);
    if (m_pTipsLabel && german)
        m_pTipsLabel->setScale(kGermanTipsScale);
    m_pConnectButton->setScale(kPortrait.buttonScale);
    m_pConnectButton->setPosition(w / 2 + 240, h / 2 - 70);
    m_pList->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    m_pList->setGravity(engine::ui::ListView::Gravity::Centre);
    m_pList->setPosition(w / 2, h / 2 * 0.5f);
}

void FriendRankLayer::layOutLandscape(float w, float h)
{
    if (m_pBg && m_pBg->getContentSize().width > 0 && m_pBg->getContentSize().height > 0) {
        // The sprite is turned on its side, so its width runs along the band's height and its
        // height across the band. A ribbon of 640 by 160 in a band 200 wide and 960 high gets
        // scales 1.5 and 1.0, and covers 160 of the 200. Both of its sides are divisors, hence the
        // check above.
        m_pBg->setScale(h / m_pBg->getContentSize().width, w / m_pBg->getContentSize().height * 0.8f);
        m_pBg->setRotation(-90);
        m_pBg->setPosition(w / 2, h / 2);
    }
    // Thai has its own words only across the bottom.
    showTexts("title", "tips_3");
    // Title, tips and button stand one below another at fixed heights of 480, 340 and 200 from the
    // band's foot.
    m_pTitleHolder->setPosition(w / 2, 480);
    m_pTipsHolder->setPosition(w / 2, 340);
    centre(m_pTitleLabel, kLandscape.titleWidth);
    centre(m_pTipsLabel, kLandscape.tipsWidth);
    if (m_pTitleLabel)
        m_pTitleLabel->setScale(kTitleScale);
    m_pConnectButton->setScale(kLandscape.buttonScale);
    m_pConnectButton->setPosition(w - m_pConnectButton->getContentSize().width / 2 - 40, 200);
    m_pList->setDirection(engine::ui::ScrollView::Direction::Vertical);
    m_pList->setGravity(engine::ui::ListView::Gravity::Centre);
    m_pList->setPosition(w / 2, h / 2);
}

// Called on each layout, before the labels are wrapped, because the Thai words differ between the
// two orientations.
void FriendRankLayer::showTexts(const char* titleKey, const char* tipsKey)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setString(GameUtils::localText(kTexts, titleKey));
    if (m_pTipsLabel)
        m_pTipsLabel->setString(GameUtils::localText(kTexts, tipsKey));
}

// Runs on each layout and again after a successful login, and shows either the list or the
// invitation, never both. The reward mark goes once the reward has been received.
void FriendRankLayer::initPanel()
{
    GameData* data = GameData::getInstance();
    if (data->isFBLogined()) {
        m_pConnectPanel->setVisible(false);
        m_pList->setVisible(true);
        initFriendList();
        return;
    }
    if (data->socialRewardGot && m_pRewardMark)
        m_pRewardMark->setVisible(false);
    m_pConnectPanel->setVisible(true);
    m_pList->setVisible(false);
}

void FriendRankLayer::initFriendList()
{
    // Emptied first, since each layout fills the list again and the rows would otherwise double.
    m_pList->removeAllItems();
    std::vector<CheckpointResult> rows;
    GameData::getInstance()->getFriendCheckpointData(m_nCheckId, rows);
    int rank = 0;
    for (const CheckpointResult& row : rows) {
        Friend_Node* node = Friend_Node::create();
        // The rank is the row's place in the order the data came in, counted from 1, so equal
        // scores still get different ranks.
        node->initWidget(++rank);
        node->setScale(kRowScale);
        node->setData(row.name, row.picture, row.score, row.id);
        m_pList->pushBackCustomItem(node);
    }
    // With no rows the whole layer is hidden, ribbon included, rather than showing an empty band.
    if (rows.empty())
        setVisible(false);
    else
        m_pList->refreshView();
}

// An empty payload is ignored. On success the panel changes before the notice opens; on failure
// the invitation stays as it was and only the notice appears.
void FriendRankLayer::fbConnectCallBack(const std::string& payload)
{
    if (payload.empty())
        return;
    if (MGF_Helper::string_atob(payload)) {
        initPanel();
        showNotice(kNoticeConnected);
    } else {
        showNotice(kNoticeNetworkError);
    }
}

// The notice belongs to the screens above this layer, so it is opened by name, one at a time as everywhere.
void FriendRankLayer::showNotice(int type)
{
    if (GameHelper::getInstance()->m_bAlertPanelShown || !getParent())
        return;
    // Added to the parent, not to this layer, which initFriendList may just have hidden along with
    // its children. The number travels as text and becomes the notice's type: "3" is the network
    // error.
    if (Abs_MGF_UI_View* notice = MGF_Mgr_DynamicView::createView("AlertPanel", MGF_Helper::string_itoa(type)))
        getParent()->addChild(notice, kNoticeZ);
}
