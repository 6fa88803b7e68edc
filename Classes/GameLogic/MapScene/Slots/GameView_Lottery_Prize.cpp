// What the reels stop on for each result, and the prize layers that follow.
#include "GameLogic/MapScene/Slots/GameView_Lottery.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/Shader.h"
#include "GameLogic/MapScene/Slots/GameWidget_Slot.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTopClass = 3;
/// Reel i turns for 3 + i seconds, so the reels stop in order, a second apart.
constexpr std::array<float, 3> kStopAfter = {3, 4, 5};
constexpr engine::Color4B kPrizeMask{0, 0, 0, 130};
// Above the top menu's 1, so the mask lies over the whole machine.
constexpr int kPrizeZ = 32;
// Back to front: the celebration, the reward, the button.
constexpr int kRewardZ = 1, kPrizeArmatureZ = 0, kContinueZ = 2;
constexpr float kContinueBelow = 300;
constexpr float kContinueShowsAfter = 0.5f;
constexpr float kRewardWidth = 160;
constexpr float kRewardPop = 0.2f;
constexpr float kCountScale = 1.2f;

using PrizeLook = GameView_Lottery::PrizeLook;
constexpr PrizeLook kFruitLook{"ui.bundle/bigwin3.ExportJson", "bigwin3", "bigwin_02", "fx_9", 1.0f};
constexpr PrizeLook kBoxLook{"ui.bundle/bigwin.ExportJson", "bigwin", "bigwin_0", "slots_big_win", 0.67f};
/// What the fruit celebration settles into once the prize shows.
constexpr const char* kFruitAfterglow = "bigwin_12";

/// The presentation draws from the C library's generator, apart from the one the spin itself is drawn from.
int pick(int below)
{
    // lrand48 is never negative, so the result runs from 0 to below - 1; below must be greater
    // than 0.
    return static_cast<int>(lrand48() % below);
}

} // namespace

// Turns the index of the drawn item into a reel pattern. An index outside the band, such as -1,
// yields an empty item, whose name matches no prize, and so ends in the losing pattern.
void GameView_Lottery::fruitPlayAniSlots(int index)
{
    const bool inBand = m_pLevelInfo && index >= 0 && index < static_cast<int>(m_pLevelInfo->items.size());
    // A spin that found nothing of its class won nothing, and shows that.
    const GameModel_LotteryItem item =
        inBand ? m_pLevelInfo->items[static_cast<std::size_t>(index)] : GameModel_LotteryItem{};
    engine::log("nSel:%d,count:%d,%s", index, item.count, item.key.c_str());
    if (item.name == "pea") {
        // Set before the reels start, because the prize layer and the machine's lights read it
        // when they stop.
        awardType = FruitWin;
        // Draws 0 to 7 for the symbols 1 to 8. A 7 would be the box symbol, which stands for
        // another kind of prize, so it is drawn again.
        int fruit = pick(kSymbolCount);
        while (fruit + 1 == kBoxSymbol)
            fruit = pick(kSymbolCount);
        // The top class lines up three fruits; any other bean win two.
        fruitPlayAniSlotsAward(fruit + 1, item.id >= kTopClass ? AllSame : TwoSame);
    } else if (item.name == "jewel" || item.name == "item") {
        awardType = BoxWin;
        fruitPlayAniSlotsAward(kBoxSymbol, AllSame);
    } else {
        // awardType is left to fruitNoneAward, which must first see whether the bonus bar is full.
        fruitPlayAniSlotsAward(0, None);
    }
}

void GameView_Lottery::fruitPlayAniSlotsAward(int symbol, int pattern)
{
    switch (pattern) {
    case None: fruitNoneAward(symbol); break;
    case AllSame: fruitAllSameAward(symbol); break;
    case TwoSame: fruitTwoSameAward(symbol); break;
    default: break;
    }
}

// Turns a symbol into its place in the order: with 3, 8, 1 at the front, symbol 8 gives 1. A
// symbol that is not in the list gives 0, so the result is a usable position even then.
int GameView_Lottery::positionOf(int symbol) const
{
    const auto found = std::find(m_vecFruitItems.begin(), m_vecFruitItems.end(), symbol);
    return found == m_vecFruitItems.end() ? 0 : static_cast<int>(found - m_vecFruitItems.begin());
}

void GameView_Lottery::fruitAllSameAward(int symbol)
{
    const int at = positionOf(symbol);
    // One position for all three reels lines the symbol up only as long as each reel follows the
    // order in m_vecFruitItems.
    startReels({at, at, at}, true);
}

// Draws the odd position until it differs from the pair's, then puts it on a random reel. With the
// pair at 2, an odd 5 and reel 1 drawn, the reels stop at 2, 5, 2.
void GameView_Lottery::fruitTwoSameAward(int symbol)
{
    const int at = positionOf(symbol);
    int odd = pick(kSymbolCount);
    while (odd == at)
        odd = pick(kSymbolCount);
    std::array<int, 3> positions = {at, at, at};
    positions[static_cast<std::size_t>(pick(3))] = odd;
    startReels(positions, true);
}

// Collects three different positions by skipping repeats: draws of 4, 4, 1, 6 give 4, 1, 6. Two
// equal ones would look like a win.
void GameView_Lottery::fruitNoneAward(int)
{
    std::vector<int> positions{pick(kSymbolCount)};
    while (positions.size() < 3) {
        const int next = pick(kSymbolCount);
        if (std::find(positions.begin(), positions.end(), next) == positions.end())
            positions.push_back(next);
    }
    // Losing on the spin that fills the bar still shows the big reward.
    const bool full = isBonusFull();
    awardType = full ? BigReward : NoWin;
    // On a plain loss the flag is false, so no prize layer opens when the last reel stops.
    startReels({positions[0], positions[1], positions[2]}, full);
}

void GameView_Lottery::startReels(const std::array<int, 3>& positions, bool lastOpensPrize)
{
    for (std::size_t i = 0; i < positions.size(); ++i) {
        GameWidget_Slot* reel = m_pSlotWidgets[i];
        if (reel)
            reel->slot(kStopAfter[i], positions[i]);
        // Only the third reel can open the prize: at i = 2, i + 1 equals the size of 3. The delay
        // equals the turning time, so the follow-up comes as that reel stops.
        slotsRunAciton(reel, i + 1 == positions.size() && lastOpensPrize, kStopAfter[i], static_cast<int>(i));
    }
}

void GameView_Lottery::slotsRunAciton(GameWidget_Slot* reel, bool last, float delay, int reelIndex)
{
    if (!reel) {
        engine::log("slot is null");
        return;
    }
    // Drops a sequence still waiting from an earlier spin, which would otherwise end in the middle
    // of this one. It has to precede runAction, or it would cancel the new sequence too.
    reel->stopAllActions();
    // The prize must open before slotActionEnd runs: that method turns BigReward into FruitWin,
    // and playGiftLayer needs the original value to pick the big reward.
    reel->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, last] {
                                     if (last)
                                         playAni_gainGift(false);
                                 }),
                                 engine::CallFunc::create([this, reelIndex] { slotActionEnd(reelIndex); })));
}

void GameView_Lottery::slotActionEnd(int reelIndex)
{
    // Reels 0 and 1 stop earlier; the lever is released only after the third.
    if (reelIndex < 2)
        return;
    if (engine::ui::Widget* lever = findUp("spinButtonCallback")) {
        lever->setTouchEnabled(true);
        lever->setHighlighted(false);
    }
    if (!m_pSlotsArmature)
        return;
    // The big reward behind a losing spin lights the machine as a fruit win does.
    if (awardType == BigReward)
        awardType = FruitWin;
    // The award value doubles as the index of the movement: 0 for no win, 1 for fruit, 2 for the
    // box. Renumbering AwardType would change what the machine plays.
    m_pSlotsArmature->getPlayer().playIndex(awardType);
}

// Opens one prize layer: a mask over the view, and in it a holder with the celebration, the reward
// and the continue button. A win that also fills the bar gets two layers, the second opened by
// onContinue.
void GameView_Lottery::playGiftLayer(bool big)
{
    engine::log("awardType:%d", awardType);
    if (!GameModel::csp_instance)
        return;
    const GameModel_LotterySpinInfo* spin = GameModel::csp_instance->m_lottery.getLastSpinInfo();
    // Chosen before big is raised below, so a win on a full bar shows its own prize first and the
    // big reward only after it.
    const GameModel_LotteryItem& item = big || awardType == BigReward ? spin->bigReward : spin->result;
    const bool full = isBonusFull();
    // A full bar owes the player the big reward after this prize.
    if (full && awardType != BigReward)
        big = true;
    if (awardType == NoWin)
        return;
    const engine::Size size = getContentSize();
    Shader* mask = Shader::create(kPrizeMask);
    engine::Node* holder = engine::Node::create();
    mask->setContentSize(size);
    mask->addChild(holder, 0, kGiftHolderTag);
    engine::Node* reward = getRewardNode(item);
    if (reward) {
        // Hidden until the celebration reaches its awaited movement; addPrizeArmature reveals it.
        reward->setVisible(false);
        holder->addChild(reward, kRewardZ);
        if (awardType == BoxWin)
            reward->setPositionY(reward->getContentSize().height / 2);
    }
    const PrizeLook& look = awardType == BoxWin ? kBoxLook : kFruitLook;
    engine::Armature* prize = addPrizeArmature(holder, reward, look);
    MGF_App::getInstance()->effect_play(look.sound, false);
    addContinueButton(holder, mask, prize, big, full);
    // Points to the holder, not the mask; onContinue compares the holder's parent with the mask it
    // is closing.
    m_pGiftLayer = holder;
    addChild(mask, kPrizeZ, kGiftLayerTag);
    mask->setPosition(size.width / 2, size.height / 2);
    holder->setPosition(size.width / 2, size.height / 2);
    // Needs the mask attached and everything in place, since it finds the layer by tag and
    // compares world positions.
    coverPriceUnderPrize();
}

// Upright, the continue button stands on the machine's price plate: the price is hidden under it rather than
// peeking out round its edges, and shows again once the last prize has been continued.
void GameView_Lottery::coverPriceUnderPrize()
{
    const engine::Node* prize = getChildByTag(kGiftLayerTag);
    const engine::Node* button = prize ? prize->findDescendant("ContinueButton") : nullptr;
    const engine::Node* plate = findUp("PricePlate");
    // Goes by the boxes, not by visibility, so the price is hidden from the moment the layer
    // opens, before the button appears. If the button or the plate is missing, the price stays
    // shown.
    const bool covered = button && plate && button->getWorldBoundingBox().intersects(plate->getWorldBoundingBox());
    for (const char* name : {"douZiLabel", "PriceBean"})
        if (engine::ui::Widget* part = findUp(name))
            part->setVisible(!covered);
}

// The prize shows once its celebration has opened; without the celebration, at once.
engine::Armature* GameView_Lottery::addPrizeArmature(engine::Node* holder, engine::Node* reward, const PrizeLook& look)
{
    engine::ArmatureCache::instance().addFile(look.file);
    engine::Armature* prize = engine::Armature::create(look.armature);
    if (!prize) {
        if (reward) {
            reward->setVisible(true);
            reward->setScale(1.0f);
        }
        return nullptr;
    }
    holder->addChild(prize, kPrizeArmatureZ);
    const std::string awaited = look.awaited;
    // Set before the first movement is played, so that its end cannot be missed.
    prize->getPlayer().setMovementCallback(
        [this, reward, awaited](engine::Armature* armature, engine::MovementEvent event, const std::string& name) {
            // Other movements end here too. The fruit afterglow, started below, has another name
            // and so does not reveal the prize a second time.
            if (event != engine::MovementEvent::Complete || name != awaited)
                return;
            if (awardType != BoxWin)
                armature->getPlayer().play(kFruitAfterglow);
            if (reward) {
                reward->setVisible(true);
                reward->runAction(engine::ScaleTo::create(kRewardPop, 1.0f));
            }
        });
    prize->getPlayer().playIndex(0);
    prize->setScale(look.scale);
    return prize;
}

// The flags big and full are stored in the button's listener as they stood when the layer opened,
// and onContinue acts on those.
void GameView_Lottery::addContinueButton(engine::Node* holder, engine::Node* mask, engine::Armature* prize, bool big,
                                         bool full)
{
    engine::ui::Button* button = engine::ui::Button::create("greenbtn.png");
    if (!button)
        return;
    const std::string text =
        GameModel::csp_instance ? GameModel::csp_instance->getStringRes("dlg_friendHelp", "btn_continue", "") : "";
    if (engine::Label* caption = GameUtils::createGameLabel(text, GameLabelStyle::BlackOutline, GameLabelSize::Large,
                                                            engine::TextAlign::Left, 0)) {
        caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(caption);
    }
    // coverPriceUnderPrize looks the button up by this name, so the two must stay the same.
    button->setName("ContinueButton");
    // A new armature stands at 0, so with or without one the button ends up at -300.
    const float below = prize ? prize->getPositionY() - kContinueBelow : -kContinueBelow;
    button->setPosition(0, below);
    holder->addChild(button, kContinueZ);
    button->setVisible(false);
    button->runAction(engine::Sequence::create(engine::DelayTime::create(kContinueShowsAfter), engine::Show::create()));
    // The raw pointers to mask and prize are usable here because the button sits inside the same
    // mask and is removed with it.
    button->addTouchEventListener(
        [this, mask, prize, big, full](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
            if (type == engine::ui::TouchEventType::Ended)
                onContinue(mask, prize, big, full);
        });
}

// Closes one prize layer and settles what hangs on it. If the bar was full, a fruit or box prize
// is followed by the big reward, and the count starts again.
void GameView_Lottery::onContinue(engine::Node* mask, engine::Armature* prize, bool big, bool full)
{
    // The button whose touch led here is inside the mask. Without this hold, removing the mask
    // could destroy both while the method is still running.
    const engine::Ptr<engine::Node> keep = mask;
    if (m_pSlotsArmature)
        m_pSlotsArmature->getPlayer().playIndex(0);
    // The check on awardType ends the chain: the big reward's own layer also carries big, but by
    // then awardType is BigReward and no third layer opens.
    if (big && awardType != BigReward) {
        awardType = BigReward;
        playAni_gainBigGift();
    }
    if (full && GameModel::csp_instance) {
        GameModel_Lottery& lottery = GameModel::csp_instance->m_lottery;
        lottery.resetLotteryCount();
        std::vector<int> counts;
        lottery.getLotteryReward(counts);
        // The bar is emptied by hand, with the total read after the reset.
        if (counts.size() >= 2)
            setPercent(0, counts[1]);
    }
    GameData::getInstance()->slotsEnd();
    if (prize)
        prize->getPlayer().stop();
    // If the big reward has just opened, m_pGiftLayer already points to the new holder, whose
    // parent is another mask, and must be kept.
    if (m_pGiftLayer && m_pGiftLayer->getParent() == mask)
        m_pGiftLayer = nullptr;
    mask->removeFromParent();
    // For a moment the old and the new layer shared one tag. With the old one gone, the lookup
    // finds the layer that remains, or none, and the price is hidden or shown accordingly.
    coverPriceUnderPrize();
}

// Returns null only for an item whose tool is unknown. An unknown name or a picture that cannot be
// loaded gives an empty node of no size, so the layer still opens, without a picture.
engine::Node* GameView_Lottery::getRewardNode(const GameModel_LotteryItem& item)
{
    std::string icon;
    if (item.name == "item") {
        const ToolConfigData* tool = ConfigData::getInstance()->getToolById(item.type);
        if (!tool)
            return nullptr;
        icon = tool->icon + ".png";
    } else if (item.name == "pea") {
        icon = "bean_3.png";
    } else if (item.name == "jewel") {
        icon = "diamond_1.png";
    }
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint({0.5f, 0.5f});
    engine::Sprite* picture = icon.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(icon);
    if (!picture)
        return node;
    // Every prize shows at one width, whatever its picture's size.
    const float k = kRewardWidth / picture->getContentSize().width;
    const engine::Size size = picture->getContentSize() * k;
    node->setContentSize(size);
    picture->setScale(k);
    picture->setPosition(size.width / 2, size.height / 2);
    node->addChild(picture, 0);
    engine::Label* count = GameUtils::createGameLabel("x" + std::to_string(item.count), GameLabelStyle::BlackOutline,
                                                      GameLabelSize::Normal, engine::TextAlign::Left, 0);
    if (count) {
        count->setScale(kCountScale);
        const engine::Size text = count->getContentSize();
        // Puts the count in the lower right corner: on a prize 160 wide, a text of 40 is centred
        // at 140.
        count->setPosition(size.width - text.width / 2, text.height / 2);
        node->addChild(count, 1);
    }
    return node;
}
