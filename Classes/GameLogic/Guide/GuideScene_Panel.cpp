// One step on screen: the dimming with its holes and their frames, the text panel with the pig that presents it
// and its button, and the step's pictures.
#include "GameLogic/Guide/GuideScene.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/StencilClipNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

constexpr const char* kSheet = "guide.bundle/guide.plist";
constexpr const char* kPigFile = "guide.bundle/guide_pig.ExportJson";
constexpr const char* kPigName = "guide_pig";
constexpr const char* kBarFrame = "panelbar_9.png";
constexpr const char* kButtonFrame = "btn_yellow.png";
// Black at 178 of 255, about 70 percent opaque, so the screen beneath still shows through.
constexpr engine::Color4B kDimming{0, 0, 0, 178};
constexpr float kStencilAlpha = 0.05f;
/// Every hole picture is drawn 100 points square, with a 10-point rim that keeps its shape at any size.
constexpr engine::Insets kHoleInsets{10, 10, 10, 10};
// The landscape height applies only to a text that has a landscape place of its own. Other texts
// keep the 266 panel on a landscape screen too.
constexpr float kPanelHeight = 266, kPanelHeightLandscape = 213;
// Shares of the panel's height. The choice follows the screen alone, so a portrait-placed text on
// a landscape screen gets a bar 0.7 * 266 = 186.2 high.
constexpr float kBarHeight = 0.8f, kBarHeightLandscape = 0.7f;
// Wider than the panel: centred on it, the bar reaches a tenth of the panel's width past each
// side.
constexpr float kBarWidth = 1.2f;
constexpr float kLabelScale = 1, kLabelScaleLandscape = 1.1f;
/// The words stand right of the panel's middle, clear of the pig, on lines of at most the panel's width over 1.8.
constexpr float kLabelRight = 120, kLineWidthShare = 1.8f;
/// A text longer than this takes two lines or more, and stands higher to leave room for the button.
constexpr size_t kLongText = 69;
constexpr float kLongTextRise = 30;
constexpr float kButtonY = 40, kButtonScaleLandscape = 0.8f, kButtonTitleScale = 0.8f;
// The landscape pig is 0.8 times the portrait one: 2/3 * 0.8 = 8/15.
constexpr float kPigScale = 2.f / 3, kPigScaleLandscape = 8.f / 15, kPigLandscapeShift = 66.7f, kPigLift = 40,
                kPigMargin = 8;
constexpr float kPictureScale = 2.f / 3;
constexpr float kButtonPulse = 0.02f;
constexpr int kLabelStyle = 2;

// Column 2, row 3, one cell wide and high gives "play_chessboard@2@3@1@1". Holes and pictures both
// build their board keys here, so the same cell gets the same key from either.
std::string cellKey(int x, int y, int w, int h)
{
    return "play_chessboard@" + MGF_Helper::string_itoa(x) + "@" + MGF_Helper::string_itoa(y) + "@" +
           MGF_Helper::string_itoa(w) + "@" + MGF_Helper::string_itoa(h);
}

/// The class of view that a guide of each kind points into; a target of another class gets no step.
const char* targetClass(GuideObjEnum kind)
{
    switch (kind) {
    case GUIDE_OBJ_PLAY: return "GameView_Play";
    case GUIDE_OBJ_MAP: return "MapScene";
    case GUIDE_OBJ_LEVELINFO: return "GameView_LevelInfo";
    case GUIDE_OBJ_BOSSLEVEL: return "GameView_BossLevel";
    case GUIDE_OBJ_SCORE: return "BattleScoreLayer";
    case GUIDE_OBJ_FARM: return "FarmScene";
    default: return nullptr;
    }
}

// Goes by the type name the view carries, not its C++ class. A kind without a class answers false
// before the comparison, since a std::string must not be compared with a null pointer.
bool isOfKind(const Abs_MGF_UI_View& target, GuideObjEnum kind)
{
    const char* wanted = targetClass(kind);
    return wanted && target.m_strViewType == wanted;
}

// Both sides must be zero. A rect with no width but some height still counts as a place.
bool isEmpty(const engine::Rect& rect)
{
    return rect.size.width == 0 && rect.size.height == 0;
}

// A hole or its frame; a missing picture leaves a bare node, which still marks where touches pass.
engine::Node* holePicture(const std::string& frame, const engine::Rect& box)
{
    engine::Node* picture = nullptr;
    // The cache is asked first, so an unknown frame name falls through to the bare node below.
    if (engine::SpriteFrameCache::instance().getSpriteFrameByName(frame))
        picture = engine::NineSliceSprite::createWithSpriteFrameName(frame, kHoleInsets);
    if (!picture)
        picture = engine::Node::create();
    // With the anchor in the corner, the box's origin can be used as the position. The size is set
    // instead of a scale, which would stretch the rim of the picture as well.
    picture->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    picture->setContentSize(box.size);
    picture->setPosition(box.origin);
    return picture;
}

} // namespace

// Builds the overlay's two layers: the dimming, clipped by the holes, and above it the content
// layer for frames, text and pictures. The content layer is added after the clip node and outside
// it, so the holes cut nothing out of it.
void GuideScene::buildMask()
{
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    // Held by the overlay's own pointer because it is handed to the clip node as its stencil and
    // is not added as a child here.
    m_pStencilLayer = engine::Layer::create();
    m_pClip = engine::StencilClipNode::create(m_pStencilLayer.get());
    // Inverted, the clip draws the dimming where the stencil is empty and leaves it out where a
    // hole picture stands.
    m_pClip->setInverted(true);
    m_pClip->setAlphaThreshold(kStencilAlpha);
    addChild(m_pClip);
    m_pDark = engine::LayerColor::create(kDimming);
    m_pClip->addChild(m_pDark);
    m_pContentLayer = engine::Layer::create();
    addChild(m_pContentLayer);
    updatePos();
}

// Fits the layers to the overlay's present size and notes the orientation. The size is the
// overlay's own, the orientation the director's visible size, and a square screen counts as
// portrait. Holes, panels and pictures already placed are not moved.
void GuideScene::updatePos()
{
    const engine::Size size = getContentSize();
    for (engine::Node* layer : {static_cast<engine::Node*>(m_pDark), m_pStencilLayer.get(),
                                static_cast<engine::Node*>(m_pClip), static_cast<engine::Node*>(m_pContentLayer)}) {
        // Lets this run before buildMask has made the layers.
        if (!layer)
            continue;
        layer->setContentSize(size);
        layer->setPosition(0, 0);
    }
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    m_bLandscape = visible.width > visible.height;
}

// Puts the current step on screen: first the holes, then the texts, then the pictures. The
// refusals all come before the first hole is asked for, so a false result means that nothing was
// added.
bool GuideScene::initPanel()
{
    const Guide* guide = getGuideById(m_nGuideId);
    const Guide_Node* node = getGuideNode(guide, m_nStep);
    auto* target = dynamic_cast<Abs_MGF_UI_View*>(m_pTarget.get());
    if (!node || !target)
        return false;
    if (guide->type == Guide::kScreenGuide) {
        // The range test compares enum values, so reordering the kinds or inserting one changes
        // which of them a screen guide accepts. isOfKind then checks that the target really is the
        // view that kind points into.
        if (m_eKind < GUIDE_OBJ_MAP || m_eKind > GUIDE_OBJ_FARM || !isOfKind(*target, m_eKind))
            return false;
        for (const std::string& key : node->targetKeys)
            askHole(key, node->maskImage);
    } else if (node->board) {
        // A battle step with a board is drawn only on the play screen. One without a board skips
        // this check and asks for no holes; readNode gives such a step no texts or pictures
        // either.
        if (m_eKind != GUIDE_OBJ_PLAY || !isOfKind(*target, m_eKind))
            return false;
        addBoardHoles(*node);
    }
    for (const auto& text : node->texts)
        addGuideTxt(text.get());
    for (const auto& image : node->images)
        addGuideImage(image.get());
    return true;
}

// The play screen's widgets in a fixed order, then the board's cells; the last cells asked bound the move hints.
void GuideScene::addBoardHoles(const Guide_Node& node)
{
    const Guide_Board& board = *node.board;
    // The flags count only when exactly 1, while propId is a number that goes into the key: 3 asks
    // for "play_prop_3" and 0 asks for no prop.
    const std::pair<bool, std::string> keys[] = {
        {board.target == 1, "play_target"},
        {board.propId > 0, "play_prop_" + MGF_Helper::string_itoa(board.propId)},
        {board.steps == 1, "play_steps"},
        {board.hpPlayer == 1, "play_hp_player"},
        {board.hpBoss == 1, "play_hp_boss"},
        {board.targetBoss == 1, "play_target_boss"},
        {board.selectProp == 1, "play_select_prop"},
    };
    for (const auto& [asked, key] : keys)
        if (asked)
            askHole(key, node.maskImage);
    // These must stay after the widgets, so that the last rects the play screen is asked for are
    // the cells.
    for (const Battle& cell : board.cells)
        askHole(cellKey(cell.x, cell.y, cell.w, cell.h), node.maskImage);
}

// The target answers in world coordinates. When it has gone in the meantime, the cast gives null
// and no hole is cut.
void GuideScene::askHole(const std::string& key, const std::string& maskImage)
{
    if (auto* target = dynamic_cast<Abs_MGF_UI_View*>(m_pTarget.get()))
        addMaskView(target->getGuideRect(key), maskImage);
}

// Adds a hole and its frame as a pair with the same box: mask image "a" takes "a.png" for the
// stencil and "a_bg.png" for the visible rim. One conversion into the overlay's space serves both,
// because updatePos keeps both layers at its origin.
void GuideScene::addMaskView(const engine::Rect& worldRect, const std::string& maskImage)
{
    const engine::Rect box = MGF_UI_Helper::getWorldToNodeBox(this, worldRect);
    m_pStencilLayer->addChild(holePicture(maskImage + ".png", box));
    m_pContentLayer->addChild(holePicture(maskImage + "_bg.png", box));
}

// Starts a chain in which each stage sets off the next: the panel slides in, the end of the slide
// brings the pig, and the end of the pig's movement shows the button. Bar and label are on the
// panel before it moves, and the button is added hidden.
void GuideScene::addGuideTxt(const Guide_Text* text)
{
    if (!text)
        return;
    const engine::Size screen = getContentSize();
    // One landscape offset other than 0 is enough. With both at 0 the text keeps its portrait
    // place and panel height, though bar, label and button still take their landscape scales.
    const bool ownLandscape = m_bLandscape && (text->landscapeX != 0 || text->landscapeY != 0);
    m_pTextPanel = engine::Layer::create();
    m_pTextPanel->setContentSize({screen.width, ownLandscape ? kPanelHeightLandscape : kPanelHeight});
    // Heights in the table count two thirds: 300 stands at 200. On a screen 960 high a 266 panel
    // can go up to 694, so 1200, which would be 800, ends there. The max with 0 keeps the upper
    // bound from falling below the lower one when the panel is taller than the screen, which
    // std::clamp does not allow.
    const engine::Size panel = m_pTextPanel->getContentSize();
    // The panel keeps to the screen: a height past the top stands it at the top.
    const float y = std::clamp(2 * (ownLandscape ? text->landscapeY : text->y) / 3, 0.f,
                               std::max(0.f, screen.height - panel.height));
    m_pTextPanel->setPosition(ownLandscape ? 0 : text->x, y);
    m_pContentLayer->addChild(m_pTextPanel);
    if (engine::Sprite* bar = MGF_UI_Helper::createSprite(kBarFrame, int(MGF_UI_SpriteSource::CachedFrame))) {
        const engine::Size own = bar->getContentSize();
        // Scales the bar from its own size to the wanted one: a bar 300 wide on a 640 panel gets
        // 1.2 * 640 / 300 = 2.56.
        bar->setScaleX(kBarWidth * panel.width / own.width);
        bar->setScaleY((m_bLandscape ? kBarHeightLandscape : kBarHeight) * panel.height / own.height);
        bar->setPosition(panel.width / 2, panel.height / 2);
        m_pTextPanel->addChild(bar);
        m_pPanelBar = bar;
    }
    addPanelLabel(GameUtils::localText("guide", text->textKey));
    // The callback only compares this pointer and does not follow it. If another panel has taken
    // its place by the time the slide ends, no pig is added for the old one. The weak pointer
    // covers an overlay that is gone by then.
    engine::Layer* slid = m_pTextPanel;
    const engine::WeakPtr<GuideScene> weak = this;
    GameHelper::doEdgeMoveInAnimation(
        EDGE_BOTTOM, slid, this, 0, slid->getPositionY(), engine::CallFunc::create([weak, slid] {
            if (const auto overlay = weak.lock(); overlay && overlay->m_pTextPanel == slid)
                overlay->addPig();
        }));
    // The flag outlives the step, so it is set anew for each text before the button is tried.
    m_bHolesPass = true;
    // Without a button of its own the step could not be left, so it keeps its holes open.
    if (text->hasButton() && addButton(text->buttonTitle))
        m_bHolesPass = false;
}

// Puts the words on the newest panel, so m_pTextPanel must be set and sized before the call.
void GuideScene::addPanelLabel(const std::string& words)
{
    engine::log("=============%zu", words.size());
    const engine::Size panel = m_pTextPanel->getContentSize();
    // Whole points: a panel 640 wide gives 640 / 1.8 = 355.6, cut to 355.
    const int lineWidth = static_cast<int>(static_cast<float>(static_cast<int>(panel.width)) / kLineWidthShare);
    m_pLabel = GameUtils::createGameLabel(words, kLabelStyle, 0, engine::TextAlign::Left, lineWidth);
    if (!m_pLabel)
        return;
    m_pLabel->setScale(m_bLandscape ? kLabelScaleLandscape : kLabelScale);
    // The length is in bytes, not letters, so in UTF-8 a text with accents or Asian script passes
    // the limit with fewer letters. 69 bytes stay at mid-height, 70 rise by 30.
    m_pLabel->setPosition(panel.width / 2 + kLabelRight,
                          panel.height / 2 + (words.size() > kLongText ? kLongTextRise : 0));
    m_pTextPanel->addChild(m_pLabel);
}

// Adds the button hidden; showButton brings it up later. False tells addGuideTxt that there is
// none, and the holes then stay open.
bool GuideScene::addButton(const std::string& title)
{
    m_pButton = engine::ui::Button::create(kButtonFrame, "", "");
    // A button without width has no picture to tap and counts as missing.
    if (m_pButton && m_pButton->getContentSize().width <= 0)
        m_pButton = nullptr;
    if (!m_pButton)
        return false;
    m_pButton->setScale(m_bLandscape ? kButtonScaleLandscape : 1);
    // Placed by the button's unscaled width: a button 150 wide on a 640 panel stands at 490.
    m_pButton->setPosition({m_pTextPanel->getContentSize().width - m_pButton->getContentSize().width, kButtonY});
    m_pButton->setVisible(false);
    m_pButton->setName("GuideButton");
    m_pTextPanel->addChild(m_pButton);
    m_pButtonTitle = GameUtils::createGameLabel(title, kLabelStyle, 1, engine::TextAlign::Left, 0);
    if (m_pButtonTitle) {
        m_pButtonTitle->setScale(kButtonTitleScale);
        const engine::Size size = m_pButton->getContentSize();
        m_pButtonTitle->setPosition(size.width / 2, size.height / 2);
        m_pButton->addChild(m_pButtonTitle);
    }
    engine::ui::Button* button = m_pButton;
    // Each touch event updates the pressed look, but only a touch that ends on the button moves
    // the guide on.
    m_pButton->addTouchEventListener([this, button](engine::Object*, engine::ui::TouchEventType type) {
        GameHelper::updateButtonState(button, type, 1, nullptr);
        if (type == engine::ui::TouchEventType::Ended)
            onButton();
    });
    return true;
}

// The step moves on at the next tick; a second tap before then must not skip the step after it.
void GuideScene::onButton()
{
    if (m_bButtonPressed)
        return;
    m_bButtonPressed = true;
    // The map gets its command before the step change is posted, while this step is still the
    // current one. If the map has gone, the command is skipped and the notice still goes out.
    if (m_eKind == GUIDE_OBJ_MAP)
        if (auto* map = dynamic_cast<Abs_MGF_UI_View*>(m_pTarget.get()))
            map->doCommand("setUnlockPos", {});
    MGF_App::getInstance()->postNotify("notify_guide_step_change", "", false);
}

// The pig presents the text; its button shows once the pig has had its say, or at once when there is no pig.
void GuideScene::addPig()
{
    engine::ArmatureCache::instance().addFile(kPigFile);
    engine::Armature* pig =
        engine::ArmatureCache::instance().getArmature(kPigName) ? engine::Armature::create(kPigName) : nullptr;
    // The button is shown here too, because without a pig no movement would end and a step with
    // closed holes would have no way on.
    if (!pig || !m_pTextPanel) {
        showButton();
        return;
    }
    const float scale = m_bLandscape ? kPigScaleLandscape : kPigScale;
    const engine::Size size = pig->getContentSize();
    pig->setAnchorPoint(MGF_UI_Anchor::CENTER);
    // With the anchor at the centre, half the scaled width plus the margin leaves 8 points at the
    // screen's left edge; the panel's X is taken off because the pig is placed inside the panel. A
    // pig 200 wide on a panel at 0: portrait wants -100 and gets 100 * 2/3 + 8 = 74.7, landscape
    // wants -33.3 and gets 61.3.
    pig->setScale(scale);
    // Wholly left of the panel's origin, the pig would stand off the screen wherever the words have room; it keeps
    // to the screen's left edge instead.
    const float lowest = size.width / 2 * scale + kPigMargin - m_pTextPanel->getPositionX();
    pig->setPosition(std::max((m_bLandscape ? kPigLandscapeShift : 0) - size.width / 2, lowest),
                     size.height / 2 * scale + kPigLift);
    m_pTextPanel->addChild(pig);
    const engine::WeakPtr<GuideScene> weak = this;
    // The movement may end after the overlay is gone, hence the weak pointer. Events other than
    // Complete are ignored.
    pig->getPlayer().setMovementCallback([weak](engine::Armature*, engine::MovementEvent event, const std::string&) {
        if (const auto overlay = weak.lock(); overlay && event == engine::MovementEvent::Complete)
            overlay->showButton();
    });
    // A movement that does not start sends no Complete, so the button must not wait for it.
    if (!pig->getPlayer().playIndex(0, engine::MovementPlayer::kFromData, 0))
        showButton();
}

// Reached from several ends of the pig's path. The visibility test lets the first call through and
// makes later ones do nothing, so the animation is not started twice. A text without a button ends
// here as well.
void GuideScene::showButton()
{
    if (!m_pButton || m_pButton->isVisible())
        return;
    m_pButton->setVisible(true);
    engine::ui::Button* button = m_pButton;
    // The pulse starts from the shake's callback, so the two do not work on the button at once.
    GameHelper::doShakeAnimation(
        button, 0, engine::CallFunc::create([button] { GameHelper::doZoomAnimation(button, kButtonPulse); }));
}

// Places a picture beside its target, or by the screen when getImageRect finds none, then makes it
// as a sprite or an animation.
void GuideScene::addGuideImage(const Guide_Image* image)
{
    if (!image)
        return;
    const engine::Rect rect = getImageRect(image);
    // Each axis falls back by itself: a landscape value of 0 means that the portrait one holds.
    const int hx = m_bLandscape && image->landscapeX != 0 ? image->landscapeX : image->x;
    const int vy = m_bLandscape && image->landscapeY != 0 ? image->landscapeY : image->y;
    engine::Vec2 at;
    if (!isEmpty(rect)) {
        const engine::Rect box = MGF_UI_Helper::getWorldToNodeBox(this, rect);
        // Whole pixels, as the offsets in guide.xml are.
        const int x = static_cast<int>(box.origin.x + box.size.width) + hx / 2;
        // Offsets count from the target's bottom right corner and are halved as integers, dropping
        // the fraction toward zero. A box at x 100.6 and 50.2 wide ends at 150; an offset of 31
        // adds 15 and gives 165, one of -31 gives 135.
        const int y = static_cast<int>(box.origin.y) + vy / 2;
        at = {static_cast<float>(x), static_cast<float>(y)};
    } else {
        const bool ownLandscape = m_bLandscape && (image->landscapeX != 0 || image->landscapeY != 0);
        // Without a target the picture stands in the middle across and its x offset is not used.
        // The y value is then the height itself, not halved.
        at = {static_cast<float>(static_cast<int>(getContentSize().width / 2)),
              static_cast<float>(ownLandscape && image->landscapeY != 0 ? image->landscapeY : image->y)};
    }
    engine::Node* picture = nullptr;
    if (image->kind == 0) {
        // Kind 0 is a still picture and any other kind an animation, whose key names both its file
        // and the armature inside it.
        picture = MGF_UI_Helper::createSprite(image->imageKey + ".png", int(MGF_UI_SpriteSource::CachedFrame));
    } else {
        engine::ArmatureCache::instance().addFile("guide.bundle/" + image->imageKey + ".ExportJson");
        if (engine::ArmatureCache::instance().getArmature(image->imageKey))
            if (engine::Armature* armature = engine::Armature::create(image->imageKey)) {
                armature->setAnchorPoint(MGF_UI_Anchor::CENTER);
                armature->getPlayer().playIndex(0, engine::MovementPlayer::kFromData, 1);
                picture = armature;
            }
    }
    // A picture that cannot be made is dropped, and the rest of the step is still shown.
    if (!picture)
        return;
    picture->setScale(kPictureScale);
    picture->setPosition(at);
    m_pContentLayer->addChild(picture);
}

// Finds the world rect a picture points at. An empty rect means no target and sends addGuideImage
// to its placing by the screen.
engine::Rect GuideScene::getImageRect(const Guide_Image* image)
{
    const Guide* guide = getGuideById(m_nGuideId);
    auto* target = dynamic_cast<Abs_MGF_UI_View*>(m_pTarget.get());
    if (!guide || !target || !image)
        return {};
    if (guide->type == Guide::kScreenGuide) {
        // The result dialog is pointed at through its holes only.
        if (m_eKind < GUIDE_OBJ_MAP || m_eKind > GUIDE_OBJ_FARM || m_eKind == GUIDE_OBJ_SCORE ||
            !isOfKind(*target, m_eKind))
            return {};
        return target->getGuideRect(image->targetKey);
    }
    if (!getGuideNode(guide, m_nStep))
        return {};
    if (image->targetKey.empty()) {
        // Cell 4, 5 asks for "play_chessboard@4@5@1@1", a single cell.
        if (image->boardX >= 0 || image->boardY > 0)
            return target->getGuideRect(cellKey(image->boardX, image->boardY, 1, 1));
        return {};
    }
    // In battle guides the name of the table's element picks the widget. The prop selection needs
    // no more than its name, while "board_prop" adds its key: 3 gives "play_prop_3", the same key
    // addBoardHoles uses.
    if (image->targetName == "board_select_prop")
        return target->getGuideRect("play_select_prop");
    if (image->targetName == "board_prop")
        return target->getGuideRect("play_prop_" + image->targetKey);
    return target->getGuideRect("");
}
