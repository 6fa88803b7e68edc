/*
 * Makes and restyles the game's labels and puts localized text into nodes found by name. The title
 * and label helpers find the target node, create a label through createGameLabel, scale it, centre
 * it as a child of the target and may then bend it letter by letter. An empty child name stands
 * for the given widget itself, and these helpers return null when there is no target or no label.
 */
#include "GameLogic/Common/GameUtils.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kLargeSize = 53;
constexpr float kNormalSize = 24;
// Outlines grow thicker on labels above this size.
constexpr float kThickOutlineAbove = 30;
constexpr engine::Color4B kOutlineBlack{0, 0, 0, 180};
constexpr engine::Color4B kShadowRed{255, 0, 0, 255};
constexpr engine::Color4B kUpdateOutline{12, 66, 140, 255};
constexpr engine::Color4B kUpdateShadow{12, 140, 64, 156};
constexpr engine::Vec2 kShadowOffset{2, -2};
constexpr float kTitleWidth = 320;
constexpr float kTitleBend = 0.15f;

// Without an app or a model the key itself becomes the text, where localText answers an empty
// string. With a model, the default handed over for the lookup is empty.
std::string localized(const std::string& section, const std::string& key)
{
    MGF_App* app = MGF_App::getInstance();
    return app && app->m_pModel ? app->m_pModel->getStringRes(section, key, "") : key;
}

engine::Node* targetOf(engine::Node* widget, const std::string& childName)
{
    if (!widget)
        return nullptr;
    return childName.empty() ? widget : widget->findDescendant(childName);
}

// Label and target must not be null; both callers check first. The position is in the target's own
// space, so half its content size is its middle whatever scale the target has.
void placeAtCentre(engine::Label* label, engine::Node* target)
{
    const engine::Size size = target->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    target->addChild(label);
}

} // namespace

std::string GameUtils::getGameFontName()
{
    return "fonts/DroidSansFallback.ttf";
}

engine::Label* GameUtils::createGameLabel(const std::string& text, int style, int sizeKind, engine::TextAlign align,
                                          int maxLineWidth)
{
    const bool large = sizeKind == 1 || sizeKind == 2;
    const float size = large ? kLargeSize : kNormalSize;
    // The font is read from m_s_strDefaultTTF at each call, not from getGameFontName(), and it is
    // empty until something assigns it.
    engine::Label* label = engine::Label::createWithTTF(text, m_s_strDefaultTTF, size, {}, align);
    if (!label)
        return nullptr;
    // Zero or a negative width sets no line limit; the title and label helpers pass 0.
    if (maxLineWidth > 0)
        label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    // The threshold of 30 lies between the two sizes in use, so a label of size 53 gets an outline
    // of 3 and one of size 24 an outline of 2. Plain and unknown styles get neither outline nor
    // shadow.
    if (style == GameLabelStyle::BlackOutline)
        label->enableOutline(kOutlineBlack, size > kThickOutlineAbove ? 3.f : 2.f);
    else if (style == GameLabelStyle::RedShadow)
        label->enableShadow(kShadowRed, kShadowOffset);
    return label;
}

engine::Label* GameUtils::updateGameLabel(engine::Label* label, int style)
{
    if (label && (style == GameLabelStyle::RedShadow || style == GameLabelStyle::BlackOutline)) {
        label->enableOutline(kUpdateOutline, 2);
        label->enableShadow(kUpdateShadow, kShadowOffset);
    }
    return label;
}

engine::ui::Widget* GameUtils::updateGameWidget(engine::ui::Widget* widget, int style)
{
    // The cast gives null for null and for widgets that are not ui::Text, so those come back
    // unchanged.
    auto* text = dynamic_cast<engine::ui::Text*>(widget);
    if (text && (style == GameLabelStyle::RedShadow || style == GameLabelStyle::BlackOutline)) {
        text->enableOutline(kUpdateOutline, 2);
        text->enableShadow(kUpdateShadow, kShadowOffset);
    }
    return widget;
}

// Bends the label in place. The rotation of a letter is set outright, but its drop is taken off
// its present height, so bend a given text only once.
engine::Label* GameUtils::label_bending(engine::Label* label, float factor)
{
    // Written as a negated test so that NaN is turned away too; it also keeps the division by
    // factor below from meeting zero.
    if (!label || !(factor > 0))
        return label;
    const int count = label->getStringLength();
    if (count <= 1)
        return label;
    const float width = label->getContentSize().width;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        engine::Sprite* letter = label->getLetter(i);
        if (!letter)
            continue;
        const float w = letter->getContentSize().width;
        x += w / 2;
        // Half the letter is added before this line and half after it, so t is the middle of the
        // letter as a share of the label's width: near 0 at the left end, 0.5 in the middle. A
        // position without a sprite adds nothing to x.
        const float t = x / width;
        x += w / 2;
        // In degrees. With a factor of 0.15 the turn runs from about -13.5 at the left end through
        // 0 in the middle to about 13.5 at the right.
        letter->setRotation((t - 0.5f) * factor * 180);
        const float turn = (0.5f - t) * factor;
        // How far a circle of radius width / (factor * pi) has fallen below its top at this turn.
        // For a label 300 wide and a factor of 0.15 the radius is about 637, so the ends, turned
        // by 13.5 degrees, drop by about 17.6 while the middle stays where it was.
        const double drop = (1 - std::cos(turn * std::numbers::pi)) * width / factor / std::numbers::pi;
        letter->setPositionY(static_cast<float>(letter->getPositionY() - drop));
    }
    return label;
}

engine::Label* GameUtils::addTitle(engine::Node* widget, const std::string& childName, const std::string& text, float)
{
    engine::Node* target = targetOf(widget, childName);
    if (!target)
        return nullptr;
    engine::Label* label =
        createGameLabel(text, GameLabelStyle::BlackOutline, GameLabelSize::Large, engine::TextAlign::Left, 0);
    if (!label)
        return nullptr;
    const engine::Size size = label->getContentSize();
    engine::log("size:%f,%f", size.width, size.height);
    // Only wide titles shrink: one 400 wide gets a scale of 0.8, one 200 wide stays at 1. The
    // scale does not change the content size, so label_bending still works in unscaled units.
    if (size.width > kTitleWidth)
        label->setScale(kTitleWidth / size.width);
    placeAtCentre(label, target);
    label_bending(label, kTitleBend);
    return label;
}

engine::Label* GameUtils::addTitleFormConf(engine::Node* widget, const std::string& childName,
                                           const std::string& section, const std::string& key, float scale)
{
    return addTitle(widget, childName, localized(section, key), scale);
}

engine::Label* GameUtils::addLabelFormConf(engine::Node* widget, const std::string& childName,
                                           const std::string& section, const std::string& key, float scale, bool bend)
{
    const std::string text = localized(section, key);
    engine::Node* target = targetOf(widget, childName);
    if (!target)
        return nullptr;
    engine::Label* label =
        createGameLabel(text, GameLabelStyle::RedShadow, GameLabelSize::Large, engine::TextAlign::Left, 0);
    if (label) {
        // Applied as given; the width limit of addTitle does not hold here.
        label->setScale(scale);
        placeAtCentre(label, target);
        if (bend)
            label_bending(label, kTitleBend);
    }
    return label;
}

engine::Node* GameUtils::updateLabelFormConf(engine::Node* widget, const std::string& childName,
                                             const std::string& section, const std::string& key)
{
    engine::Node* target = targetOf(widget, childName);
    // A null target fails both casts and ends at the null return. An engine::Label is not matched
    // here either, though setLabelString does accept one.
    if (auto* text = dynamic_cast<engine::ui::Text*>(target)) {
        text->setString(localized(section, key));
        return text;
    }
    if (auto* text = dynamic_cast<engine::ui::BitmapText*>(target)) {
        text->setString(localized(section, key));
        return text;
    }
    return nullptr;
}

std::string GameUtils::localText(const std::string& section, const std::string& key)
{
    MGF_App* app = MGF_App::getInstance();
    return app && app->m_pModel ? app->m_pModel->getStringRes(section, key, "") : "";
}

void GameUtils::setLabelString(engine::Node* node, const std::string& text)
{
    // Null, or a node of another type, matches none of the three casts and is left alone.
    if (auto* widget = dynamic_cast<engine::ui::Text*>(node))
        widget->setString(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::BitmapText*>(node))
        bitmap->setString(text);
    else if (auto* label = dynamic_cast<engine::Label*>(node))
        label->setString(text);
}

engine::Node* GameUtils::resizeLabel(engine::Node* node, bool relativeToParent, engine::Size box)
{
    if (!node)
        return node;
    engine::Size limit = box;
    if (relativeToParent) {
        // Fractions need a parent to be taken from, so a node without one keeps its scale.
        if (!node->getParent())
            return node;
        const engine::Size parent = node->getParent()->getContentSize();
        // A box of 0.5 by 0.25 in a parent of 400 by 200 gives a limit of 200 by 50.
        limit = {parent.width * box.width, parent.height * box.height};
    }
    // Measured at the node's present scale, so a second call on a node that already fits changes
    // nothing. A node is never enlarged again when its text gets shorter.
    const engine::Size size{node->getContentSize().width * node->getScaleX(),
                            node->getContentSize().height * node->getScaleY()};
    if (size.width > limit.width || size.height > limit.height) {
        // The smaller ratio is used for both axes, which keeps the proportions and makes both
        // sides fit. A node of 200 by 100 in a box of 100 by 80 gives 0.5 and 0.8, so it ends at
        // 100 by 50.
        const float sx = limit.width / size.width, sy = limit.height / size.height;
        const float ratio = sx < sy ? sx : sy;
        // The ratios are measured on the scaled size, so they scale the present scale.
        node->setScale(node->getScaleX() * ratio, node->getScaleY() * ratio);
    }
    return node;
}
