// How the farm screen builds its widgets, places them for the window's shape, and points the tutorial at them.
#include "GameLogic/Farm/FarmScene.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Common/buttonAni.h"
#include "GameLogic/Farm/FarmPlant.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

#include <algorithm>

namespace {

// A path or frame name that fails to load is tolerated: addBackground then leaves m_pBackground
// null, and the code that uses the picture tests for that.
constexpr const char* kBackground = "farm_bg.png";
// The file fills the armature cache, the name picks the armature out of it, and the position is
// where the tuft stands on the picture.
struct Grass
{
    const char* file;
    const char* name;
    engine::Vec2 at;
};
// Tufts on the background picture, in its own points.
constexpr Grass kGrass[] = {{"play_ani.bundle/grass01.ExportJson", "grass01", {629, 108}},
                            {"play_ani.bundle/grass02.ExportJson", "grass02", {292, 492}},
                            {"play_ani.bundle/grass03.ExportJson", "grass03", {504, 535}}};
// Multiplies the scale the layout gave a count label instead of replacing it.
constexpr float kCountScale = 1.3f;
constexpr float kPlusScale = 0.8f;
// Plots sit at quarters of this area, so one grid step is 868 / 4 = 217 by 608 / 4 = 152, the same
// as kPlantSize. Index 7 falls in column 1 of row 2, at (434, 152). Change the two sizes together.
constexpr engine::Size kLandSize{868, 608};
constexpr float kLandscapeLandScale = 0.9f;
// The largest part of a button's width that a translated title may fill.
constexpr float kTitleShare = 0.7f;
constexpr engine::Size kFriendInfoSize{332, 132};
constexpr float kFriendInfoDrop = 32;
constexpr float kPictureX = 100, kPictureShare = 0.9f;
/// The plate starts 30 before the name, under the picture's frame.
constexpr float kNameGap = 85, kNameBackGap = 55;
constexpr float kNameSize = 40;
/// The name stands on a wooden plate, in the light ink that writing on colour takes, outlined in the wood's dark.
constexpr const char* kNamePlate = "name_plate.png";
constexpr engine::Insets kNamePlateEnds{40, 40, 40, 40};
constexpr engine::Color4B kNameOutline{0x54, 0x2A, 0x10, 255};
constexpr float kNameOutlineWidth = 3;
constexpr const char* kNameFont = "黑体";
// The widths at which the bars stand at scale 1, one for each orientation.
constexpr float kPortraitWidth = 1080, kLandscapeWidth = 1920;
constexpr float kButtonMargin = 20, kButtonDrop = 90;

} // namespace

// Sizes the picture so that its width equals the longer design side: with a 1080 by 1920 design, a
// picture 960 wide gets scale 2. Without a model the screen's own height stands in. changeSize may
// enlarge it later.
void FarmScene::addBackground()
{
    m_pBackground = engine::ui::ImageView::create(kBackground);
    if (!m_pBackground)
        return;
    m_pBackground->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    m_pBackground->setPosition(getContentSize().width / 2, 0);
    const auto& model = MGF_App::getInstance()->m_pModel;
    const float design =
        model ? static_cast<float>(std::max(model->m_nDesignWidth, model->m_nDesignHeight)) : getContentSize().height;
    // A picture without a width would make this a division by zero.
    if (m_pBackground->getContentSize().width > 0)
        m_pBackground->setScale(design / m_pBackground->getContentSize().width);
    m_pBackground->setTouchEnabled(true);
    // A tap that reaches the meadow drops the selection, which also slides the bottom panel away.
    m_pBackground->addTouchEventListener([this](engine::Object*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended)
            clearSelect();
    });
    addChild(m_pBackground);
}

// Needs addBackground to have run, because the tufts are children of the picture and so move and
// scale with it.
void FarmScene::addGrass()
{
    if (!m_pBackground)
        return;
    for (const Grass& grass : kGrass) {
        // The file has to be in the cache before an armature can be created by name.
        engine::ArmatureCache::instance().addFile(grass.file);
        engine::Armature* tuft = engine::Armature::create(grass.name);
        if (!tuft)
            continue;
        tuft->getPlayer().playIndex(0);
        tuft->setPosition(grass.at);
        m_pBackground->addChild(tuft);
    }
}

// Takes the two bars out of the layout file and makes the container for the plots in code.
void FarmScene::addPanels()
{
    engine::ui::Widget* root = GameUtils::getWidgetFromJsonFile("FarmWidget.json", false, false);
    if (root) {
        // The layout only carries the two panels; its root never reaches the screen.
        const engine::Ptr<engine::ui::Widget> keep = root;
        // Both bars are looked up while the local pointer still holds the root; they stay on as
        // children of the screen.
        addTopBar(root);
        addBottomPanel(root);
    }
    // Made even when the layout fails to load, since addPlot puts its land buttons here whatever
    // became of the bars.
    m_pLandContainer = engine::ui::Panel::create();
    m_pLandContainer->setAnchorPoint(MGF_UI_Anchor::CENTER);
    m_pLandContainer->setContentSize(kLandSize);
    addChild(m_pLandContainer);
}

// Without the bar in the layout m_pTopBar stays null; inTopBar and the placing code allow for
// that.
void FarmScene::addTopBar(engine::ui::Widget* root)
{
    m_pTopBar = engine::ui::Widget::find(root, "TopBarPanel");
    if (!m_pTopBar)
        return;
    addChild(m_pTopBar, 1);
    // Only the vertical scale is read, and the result is applied to both axes: a label at 0.5 ends
    // at 0.65.
    for (const char* name : {"WaterLabel", "SunLabel", "MoneyLabel"})
        if (engine::ui::Widget* label = inTopBar(name))
            label->setScale(kCountScale * label->getScaleY());
    // The layout's widget serves only as a holder; the button that reacts is created here and put
    // at its middle.
    engine::ui::Widget* holder = inTopBar("btn_plus");
    buttonAni* plus = holder ? buttonAni::createWithFrameName("btn_plus.png", "btn_plus.png", false) : nullptr;
    if (!plus)
        return;
    plus->setCallbackFunc(this, &FarmScene::buyDiamonCallBack);
    plus->setButtonScale(kPlusScale);
    plus->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(plus);
}

// The panel starts hidden at minus its own height, the same resting place that showBottomPanel
// slides it back to. A panel 300 high waits at y = -300.
void FarmScene::addBottomPanel(engine::ui::Widget* root)
{
    m_pBottomPanel = engine::ui::Widget::find(root, "BottomPanel");
    if (!m_pBottomPanel)
        return;
    m_pBottomPanel->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    m_pBottomPanel->setPosition(getContentSize().width / 2, -m_pBottomPanel->getContentSize().height);
    m_pBottomPanel->setVisible(false);
    addChild(m_pBottomPanel, 1);
    // Looks the button up through m_pBottomPanel, so that field must be set first. A name the
    // layout lacks is passed over.
    auto bind = [this](const char* name, void (FarmScene::*action)()) {
        engine::ui::Widget* button = inBottomPanel(name);
        if (!button)
            return;
        button->setTouchEnabled(true);
        // Every touch event updates the button's look, but only the end of a touch runs the
        // action.
        button->addTouchEventListener([this, action](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
            if (type == engine::ui::TouchEventType::Ended)
                (this->*action)();
        });
    };
    // Both actions work on m_nSelectedPlantId. showBottomPanel shows just one of these buttons at
    // a time: Sow for an empty plot, Speed for a planted one.
    bind("SowButton", &FarmScene::sowButtonPressed);
    bind("SpeedButton", &FarmScene::speedUpButtonPressed);
    translateButton("SowButton", "title_sow", "btn_sow");
    translateButton("SpeedButton", "title_speedup", "btn_speedup");
}

// In English the layout's titles stand; a translated title is shrunk to fit its button.
void FarmScene::translateButton(const char* button, const char* title, const char* key)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    engine::ui::Widget* owner = inBottomPanel(button);
    engine::ui::Widget* label = owner ? engine::ui::Widget::findIfPresent(owner, title) : nullptr;
    if (!model || model->getLocalLang() == "en" || !label)
        return;
    // The text goes in before the width is measured, as the fit depends on the translated string.
    GameUtils::setLabelString(label, model->getStringRes("farm", key, ""));
    // On a button 200 wide the room is 140, so a title 175 wide is scaled to 0.8. A title that
    // fits keeps the layout's scale.
    const float room = kTitleShare * owner->getContentSize().width;
    if (label->getContentSize().width > room)
        label->setScale(room / label->getContentSize().width);
}

// Returns null when the button cannot be created; callers store that as it is, and later uses test
// the field.
engine::ui::Button* FarmScene::addScreenButton(const char* frame, void (FarmScene::*action)())
{
    engine::ui::Button* button = engine::ui::Button::create(frame);
    if (!button)
        return nullptr;
    button->addTouchEventListener([this, action](engine::Object* sender, engine::ui::TouchEventType type) {
        GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
        if (type == engine::ui::TouchEventType::Ended)
            (this->*action)();
    });
    addChild(button);
    return button;
}

void FarmScene::addScreenButtons()
{
    m_pFriendsButton = addScreenButton("farm_friends.png", &FarmScene::openFriends);
    m_pHomeButton = addScreenButton("farm_home.png", &FarmScene::goHome);
    // Home stays hidden until loadFarmData finds that the farm on show is a friend's.
    if (m_pHomeButton)
        m_pHomeButton->setVisible(false);
    m_pQuitButton = addScreenButton("quit_button.png", &FarmScene::quit);
}

// Builds a fully transparent layer holding the friend's picture, frame, name and plate. It stays
// hidden until showOwner finds that the farm belongs to somebody else.
void FarmScene::addFriendInfo()
{
    m_pFriendInfo = engine::LayerColor::create({0, 0, 0, 0}, kFriendInfoSize.width, kFriendInfoSize.height);
    m_pFriendInfo->setVisible(false);
    addChild(m_pFriendInfo);
    // The frame lives in the friends' sheet, which only the screens that show people load.
    GameArt::loadFriendsSheet();
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("blue_box.png");
    // The picture is a little smaller than its frame: a frame 100 wide takes a picture of 90.
    m_pFriendPicture =
        frame ? GameWidget_Avatar::create(kPictureShare * frame->getContentSize().width * frame->getScale()) : nullptr;
    // Leaving here keeps m_pFriendName null as well. showOwner tests only the name before it uses
    // the picture, so the name must never exist without the picture.
    if (!m_pFriendPicture)
        return;
    const float middle = kFriendInfoSize.height / 2;
    m_pFriendPicture->setPosition(kPictureX, middle);
    frame->setPosition(m_pFriendPicture->getPosition());
    // The text is a filler until showOwner puts in the friend's name.
    m_pFriendName = engine::Label::createWithTTF("test1", kNameFont, kNameSize);
    m_pFriendName->setAnchorPoint(MGF_UI_Anchor::LEFT_MIDDLE);
    m_pFriendName->setPosition(kPictureX + kNameGap, middle);
    m_pFriendName->enableOutline(kNameOutline, kNameOutlineWidth);
    // The plate is optional. showOwner stretches it to the name's width plus 55: a name 200 wide
    // spans 185 to 385, and its plate 155 to 410.
    m_pFriendNameBack = engine::NineSliceSprite::createWithSpriteFrameName(kNamePlate, kNamePlateEnds);
    if (m_pFriendNameBack) {
        m_pFriendNameBack->setAnchorPoint(MGF_UI_Anchor::LEFT_MIDDLE);
        m_pFriendNameBack->setPosition(kPictureX + kNameBackGap, middle);
        m_pFriendInfo->addChild(m_pFriendNameBack);
    }
    // Children of equal order draw in the order they are added: the plate lies lowest, then name
    // and picture, with the frame on top.
    m_pFriendInfo->addChild(m_pFriendName);
    m_pFriendInfo->addChild(m_pFriendPicture);
    m_pFriendInfo->addChild(frame);
}

// Fits everything to a new window size. The view size is read only after the base class has
// handled the change.
void FarmScene::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    const engine::Size view = getContentSize();
    if (m_pBackground)
        m_pBackground->setPosition(view.width / 2, 0);
    // In a view 1920 high this gives y = 1920 - 132 - 32 = 1756.
    if (m_pFriendInfo)
        m_pFriendInfo->setPosition(0, view.height - m_pFriendInfo->getContentSize().height - kFriendInfoDrop);
    if (m_pLandContainer)
        m_pLandContainer->setScale(view.width > view.height ? kLandscapeLandScale : 1.0f);
    // The scale is only ever raised here. A picture 1920 wide at scale 1 goes to 1.25 in a view
    // 2400 wide; the height test then starts from that scale, so raising it further cannot uncover
    // the sides.
    if (m_pBackground && m_pBackground->getContentSize().width * m_pBackground->getScaleX() < view.width)
        m_pBackground->setScale(view.width / m_pBackground->getContentSize().width);
    // A tall window shows the sky above the meadow too.
    if (m_pBackground && m_pBackground->getContentSize().height * m_pBackground->getScaleY() < view.height)
        m_pBackground->setScale(view.height / m_pBackground->getContentSize().height);
    // The panels must come first, because placeButtons reads the scale that placePanels gives the
    // top bar.
    placePanels(width, height);
    placeButtons(view.width, view.height);
}

// The bars follow the width the window was given; the grid sits lower on a tall screen.
void FarmScene::placePanels(float width, float height)
{
    const engine::Size view = getContentSize();
    // A slide under way aims at the x it had when it began, and would drag the panel back to the
    // old middle.
    for (engine::ui::Widget* panel : {m_pTopBar, m_pBottomPanel})
        if (panel)
            panel->stopAllActions();
    if (m_pBottomPanel) {
        // Only x changes; y tells whether the panel is up or down and has to survive a resize.
        m_pBottomPanel->setPosition(view.width / 2, m_pBottomPanel->getPositionY());
        m_pBottomPanel->setContentSize({view.width, m_pBottomPanel->getContentSize().height});
    }
    // A square window counts as landscape.
    const bool portrait = width < height;
    // A portrait window 540 wide gives 540 / 1080 = 0.5; a landscape one 1920 wide gives 1.
    const float barScale = width / (portrait ? kPortraitWidth : kLandscapeWidth);
    for (engine::ui::Widget* panel : {m_pTopBar, m_pBottomPanel})
        if (panel)
            panel->setScale(barScale);
    if (m_pLandContainer)
        m_pLandContainer->setPosition(view.width / 2, portrait ? view.height / 4 : view.height / 2);
    if (m_pTopBar) {
        // The content size ignores the scale, so it is multiplied in before centring the bar and
        // setting it against the top edge.
        const engine::Size bar = m_pTopBar->getContentSize() * m_pTopBar->getScale();
        m_pTopBar->setPosition((view.width - bar.width) / 2, view.height - bar.height);
    }
}

// Friends and quit hang below the top bar at opposite sides. Home borrows the friends button's
// width so that both share one x: with a view 1080 wide and a button 120 wide, 1080 - 60 - 20 =
// 1000.
void FarmScene::placeButtons(float width, float height)
{
    // A missing bar counts as no height, and the buttons move up accordingly.
    const float bar = m_pTopBar ? m_pTopBar->getContentSize().height * m_pTopBar->getScale() : 0;
    auto size = [](const engine::Node* node) { return node->getContentSize(); };
    if (m_pFriendsButton)
        m_pFriendsButton->setPosition(width - size(m_pFriendsButton).width / 2 - kButtonMargin,
                                      height - bar - size(m_pFriendsButton).height / 2 - kButtonDrop);
    if (m_pQuitButton)
        m_pQuitButton->setPosition(size(m_pQuitButton).width / 2 + kButtonMargin,
                                   height - bar - size(m_pQuitButton).height / 2 - kButtonDrop);
    // The home button takes the top right corner, where the top bar is hidden on a friend's farm.
    if (m_pHomeButton && m_pFriendsButton)
        m_pHomeButton->setPosition(width - size(m_pFriendsButton).width / 2 - kButtonMargin,
                                   height - size(m_pHomeButton).height / 2 - kButtonMargin);
}

// Null means that either the bar or the named part is missing; callers test for it.
engine::ui::Widget* FarmScene::inTopBar(const char* name) const
{
    return m_pTopBar ? engine::ui::Widget::findIfPresent(m_pTopBar, name) : nullptr;
}

// Kept apart from inTopBar because names such as SunLayer are looked up in both panels and mean
// different widgets.
engine::ui::Widget* FarmScene::inBottomPanel(const char* name) const
{
    return m_pBottomPanel ? engine::ui::Widget::findIfPresent(m_pBottomPanel, name) : nullptr;
}

// Turns a tutorial key into the world box of the widget to point at. An unknown key, or a widget
// that does not exist yet, gives an empty rectangle.
engine::Rect FarmScene::getGuideRect(const std::string& key)
{
    const engine::Node* target = nullptr;
    // Found by plant id, not by place in the list; null while no such plot is loaded.
    const FarmPlant* first = getFarmPlantByPlantId(1);
    if (key == "farm_seed")
        target = first ? first->getSeedButton() : nullptr;
    else if (key == "farm_progress_bar")
        target = first ? first->getProgressBar() : nullptr;
    else if (key == "farm_sow")
        target = inBottomPanel("SowButton");
    else if (key == "farm_speed_up")
        target = inBottomPanel("SpeedButton");
    else if (key == "farm_sun")
        target = inTopBar("SunLayer");
    else if (key == "farm_water")
        target = inTopBar("WaterLayer");
    else if (key == "farm_need_sun")
        target = inBottomPanel("SunLayer");
    else if (key == "farm_need_water")
        target = inBottomPanel("WaterLayer");
    else if (key == "farm_land") {
        // addPlot leaves null entries for plots it cannot show, so this takes the first land that
        // is really there.
        const auto land = std::ranges::find_if(m_vLandButtons, [](const auto* button) { return button != nullptr; });
        target = land == m_vLandButtons.end() ? nullptr : *land;
    } else if (key == "farm_friend")
        target = m_pFriendsButton;
    return target ? MGF_UI_Helper::getNodeToWorldBox(target) : engine::Rect{};
}
