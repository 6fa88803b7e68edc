/*
 * Shows a reward as a box that opens over the map, with one gift on screen at a time. Each gift
 * builds its parts anew on m_pGiftLayer, whose visibility tells whether a box is open. When the
 * opening movement ends, the picture and the amount appear; the continue button closes the box,
 * runs the caller's action and then brings up the next waiting gift. The parts share one holder,
 * which is scaled to fit the screen.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/Shader.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 130};
constexpr const char* kGiftButtonFrame = "greenbtn.png";
// This is the largest scale the holder takes; fitGiftHolder only goes below it.
constexpr float kHolderScale = 2.f / 3;
constexpr float kBoxSpeed = 0.4f;
constexpr const char* kOpening = "bigwin_01";
constexpr const char* kOpen = "bigwin_11";
// Both offsets are measured from the middle of the box, in the holder's units before it is scaled.
constexpr engine::Vec2 kIconLift{0, 40}, kAmountAt{120, -25};
constexpr float kIconWidth = 150, kIconRevealWidth = 210, kRevealTime = 0.2f;
constexpr float kAmountScale = 1.5f, kButtonScale = 1.5f, kButtonBelowBox = 200;
// The box goes first and the rest of the layer 0.02 s later, both counted from the moment of
// closing.
constexpr float kBoxGone = 0.1f, kPartsGone = 0.12f;
/// Room kept between the continue button and the bottom of the screen, in the view's units.
constexpr float kButtonAboveEdge = 20;

} // namespace

// The text before the first "_" picks the kind: "jewel" and "pea" have fixed pictures, while
// "item_3" looks up tool 3 and adds ".png" to its icon. An unknown kind, a missing number or an
// unknown tool gives an empty name, and the box then opens without a picture.
std::string MapScene::giftPicture(const std::string& reward)
{
    std::vector<std::string> pieces;
    MGF_Helper::string_split(reward, pieces, "_");
    if (pieces.empty())
        return "";
    if (pieces[0] == "jewel")
        return "diamond_1.png";
    if (pieces[0] == "pea")
        return "bean.png";
    if (pieces[0] == "item" && pieces.size() > 1) {
        const ToolConfigData* tool = ConfigData::getInstance()->getToolById(MGF_Helper::string_atoi(pieces[1], 0));
        // The booster's small picture, as every list of rewards shows it.
        return tool ? tool->icon + ".png" : "";
    }
    return "";
}

// Only shows the reward: nothing here adds it to the player's data. The last argument is not read.
void MapScene::addGiftBox(const std::string& reward, const int& count, const std::function<void()>& onContinue, bool)
{
    if (!m_pGiftLayer)
        return;
    // A visible layer means a box is still open. The new gift waits with its own continue action,
    // and closeGift takes the waiting ones in the order they came.
    if (m_pGiftLayer->isVisible()) {
        m_vPendingGifts.push_back({reward, count, onContinue});
        return;
    }
    // closeGift leaves a delayed clearing on this layer. If the next box opens within those 0.12
    // s, that action must be stopped first, or it would remove the new parts.
    m_pGiftLayer->stopAllActions();
    m_pGiftLayer->removeAllChildren();
    m_pGiftLayer->setVisible(true);
    m_fnGiftContinue = onContinue;
    const engine::Size size = m_pGiftLayer->getContentSize();
    Shader* dimmer = Shader::create(kDim);
    dimmer->setContentSize(size);
    dimmer->setPosition(size.width / 2, size.height / 2);
    m_pGiftLayer->addChild(dimmer);
    m_pGiftShader = dimmer;

    // Everything but the dimmer hangs on this holder, so one scale shrinks box, picture, amount
    // and button together while the dimmer still covers the whole layer.
    m_pGiftHolder = engine::Node::create();
    m_pGiftHolder->setContentSize(size);
    m_pGiftHolder->setAnchorPoint({0.5f, 0.5f});
    m_pGiftHolder->setScale(kHolderScale);
    m_pGiftHolder->setPosition(size.width / 2, size.height / 2);
    m_pGiftLayer->addChild(m_pGiftHolder);

    engine::ArmatureCache::instance().addFile("ui.bundle/bigwin2.ExportJson");
    engine::Armature* box = engine::Armature::create("bigwin2");
    m_pGiftBox = box;
    if (box) {
        box->getPlayer().setSpeed(kBoxSpeed);
        box->getPlayer().setMovementCallback(
            [this](engine::Armature* armature, engine::MovementEvent event, const std::string& movement) {
                boxAniCallBack(armature, static_cast<int>(event), movement);
            });
        box->getPlayer().play(kOpening);
    } else {
        // A plain node stands in when the armature cannot be created, so that the code below still
        // has a position and a height to work from. The local box stays null, which is what
        // reveals the gift at once at the end.
        m_pGiftBox = engine::Node::create();
    }
    m_pGiftBox->setPosition(size.width / 2, size.height / 2);
    m_pGiftHolder->addChild(m_pGiftBox);
    const engine::Vec2 at = m_pGiftBox->getPosition();

    const std::string picture = giftPicture(reward);
    m_pGiftIcon = picture.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(picture);
    if (m_pGiftIcon) {
        m_pGiftIcon->setPosition(at + kIconLift);
        // Dividing by the picture's own width makes every picture 150 units wide whatever its
        // source: one 75 wide gets scale 2, and revealGift later takes it to 210 / 75 = 2.8.
        m_pGiftIcon->setScale(kIconWidth / m_pGiftIcon->getContentSize().width);
        m_pGiftIcon->setVisible(false);
        m_pGiftHolder->addChild(m_pGiftIcon);
    }
    m_pGiftNum = GameUtils::createGameLabel("x" + MGF_Helper::string_itoa(count), 2, 1, engine::TextAlign::Left, 0);
    // Anchored at the left edge, the amount grows to the right and longer numbers do not move
    // toward the picture.
    m_pGiftNum->setAnchorPoint({0, 0.5f});
    m_pGiftNum->setPosition(at + kAmountAt);
    m_pGiftNum->setScale(kAmountScale);
    m_pGiftNum->setVisible(false);
    m_pGiftHolder->addChild(m_pGiftNum);

    // The map's sheet carries the slot machine's green button under the same name.
    GameArt::ensureFrame(kGiftButtonFrame, "map.plist");
    m_pGiftButton = engine::ui::Button::create(kGiftButtonFrame);
    if (m_pGiftButton) {
        m_pGiftButton->setName("GiftContinue");
        const MGF_App* app = MGF_App::getInstance();
        const std::string title =
            app->m_pModel ? app->m_pModel->getStringRes("dlg_friendHelp", "btn_continue", "") : "";
        engine::Label* label = GameUtils::createGameLabel(title, 2, 1, engine::TextAlign::Centre, 0);
        label->setPosition(m_pGiftButton->getContentSize().width / 2, m_pGiftButton->getContentSize().height / 2);
        m_pGiftButton->addChild(label);
        m_pGiftButton->setScale(kButtonScale);
        m_pGiftButton->setPosition(size.width / 2, at.y - m_pGiftBox->getContentSize().height - kButtonBelowBox);
        m_pGiftButton->addTouchEventListener([this](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, kButtonScale, nullptr);
            if (type == engine::ui::TouchEventType::Ended)
                closeGift();
        });
        m_pGiftHolder->addChild(m_pGiftButton);
    }
    // The fit needs the heights of both the box and the button, so it comes after both are made.
    fitGiftHolder();
    // Without the box's animation there is nothing to wait for.
    if (!box)
        revealGift();
}

void MapScene::boxAniCallBack(engine::Node* box, int eventType, const std::string& movement)
{
    engine::log("=======boxAniCallBack======%s", movement.c_str());
    // The movement started below reports to this same callback. Checking the name as well as the
    // event keeps the end of that movement from revealing the gift again.
    if (eventType != static_cast<int>(engine::MovementEvent::Complete) || movement != kOpening)
        return;
    revealGift();
    if (auto* armature = dynamic_cast<engine::Armature*>(box))
        armature->getPlayer().play(kOpen);
}

// Reached from the end of the opening movement, or straight from addGiftBox when there is no
// animation. The picture grows from 150 to 210 units in 0.2 s, while the amount appears at once.
void MapScene::revealGift()
{
    if (m_pGiftIcon) {
        m_pGiftIcon->setVisible(true);
        m_pGiftIcon->runAction(
            engine::ScaleTo::create(kRevealTime, kIconRevealWidth / m_pGiftIcon->getContentSize().width));
    }
    if (m_pGiftNum)
        m_pGiftNum->setVisible(true);
}

void MapScene::closeGift()
{
    // The layer is hidden further down, so a second press on the button ends here and the continue
    // action does not run twice.
    if (!m_pGiftLayer->isVisible())
        return;
    if (m_pGiftBox) {
        m_pGiftBox->setVisible(false);
        if (auto* armature = dynamic_cast<engine::Armature*>(m_pGiftBox))
            armature->getPlayer().stop();
        m_pGiftBox->runAction(
            engine::Sequence::create(engine::DelayTime::create(kBoxGone), engine::RemoveSelf::create()));
        m_pGiftBox = nullptr;
    }
    m_pGiftLayer->setVisible(false);
    engine::Node* layer = m_pGiftLayer;
    // The layer disappears at once but is emptied a moment later. The action runs on the layer
    // itself, so addGiftBox can cancel it there.
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(kPartsGone),
                                              engine::CallFunc::create([layer] { layer->removeAllChildren(); })));
    m_pGiftIcon = nullptr;
    m_pGiftNum = nullptr;
    m_pGiftButton = nullptr;
    // What follows may open the next box; take the action before it can be replaced.
    const std::function<void()> next = std::move(m_fnGiftContinue);
    // A moved-from std::function has no guaranteed content, so it is emptied by hand. This has to
    // happen before next() runs, since that call may store the action of a new box here.
    m_fnGiftContinue = nullptr;
    if (next)
        next();
    // The continue action may already have opened a box of its own; the waiting gifts then stay in
    // the queue until that one is closed.
    if (!m_vPendingGifts.empty() && !m_pGiftLayer->isVisible()) {
        // Copied, not referenced, because the erase on the next line destroys the front entry.
        const PendingGift gift = m_vPendingGifts.front();
        m_vPendingGifts.erase(m_vPendingGifts.begin());
        addGiftBox(gift.reward, gift.count, gift.onContinue, false);
    }
}

void MapScene::resetBoxPos()
{
    if (!m_pGiftLayer)
        return;
    // The size comes from the view, as the layer still has the size it was built with.
    const engine::Size size = getContentSize();
    m_pGiftLayer->setPosition(0, 0);
    m_pGiftLayer->setContentSize(size);
    // The direct children are the dimmer and the holder, and both fill the layer from its middle.
    // The parts inside the holder are placed one by one below.
    for (const auto& child : m_pGiftLayer->getChildren()) {
        child->setContentSize(size);
        child->setPosition(size.width / 2, size.height / 2);
    }
    if (!m_pGiftHolder)
        return;
    const engine::Vec2 at{size.width / 2, size.height / 2};
    if (m_pGiftBox)
        m_pGiftBox->setPosition(at);
    if (m_pGiftIcon)
        m_pGiftIcon->setPosition(at + kIconLift);
    if (m_pGiftNum)
        m_pGiftNum->setPosition(at + kAmountAt);
    if (m_pGiftButton)
        m_pGiftButton->setPosition(size.width / 2,
                                   at.y - (m_pGiftBox ? m_pGiftBox->getContentSize().height : 0) - kButtonBelowBox);
    fitGiftHolder();
}

void MapScene::fitGiftHolder()
{
    // At two thirds the box and the button below it take more than the height of a landscape screen: the holder
    // shrinks there until the button the player must press stands on the screen.
    if (!m_pGiftHolder || !m_pGiftButton)
        return;
    const float boxHeight = m_pGiftBox ? m_pGiftBox->getContentSize().height : 0;
    // This is the distance from the middle of the holder to the lower edge of the button, before
    // scaling. A box 300 high and a button 80 high give 300 + 200 + 60 = 560.
    const float below = boxHeight + kButtonBelowBox + m_pGiftButton->getContentSize().height * kButtonScale / 2;
    const float room = m_pGiftHolder->getContentSize().height / 2 - kButtonAboveEdge;
    // With those 560 units, a holder 960 high has room for 460, and 0.82 is cut to two thirds; one
    // 640 high has room for 300 and gets about 0.54. The lower bound keeps the scale from turning
    // negative on a very low view.
    m_pGiftHolder->setScale(below > 0 ? std::clamp(room / below, 0.f, kHolderScale) : kHolderScale);
}
