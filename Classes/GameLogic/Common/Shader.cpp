/*
 * Builds a window-sized colour layer holding one touch-enabled widget, and resizes the two
 * together from then on.
 */
#include "GameLogic/Common/Shader.h"

#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

Shader* Shader::create(engine::Color4B colour)
{
    engine::Ptr<Shader> shader = engine::make<Shader>();
    if (!shader->initWithColor(colour))
        return nullptr;
    return engine::autoreleased(std::move(shader));
}

bool Shader::initWithColor(engine::Color4B colour)
{
    engine::log("Shader::initWithColor");
    const engine::Size window = engine::Director::instance().getWinSize();
    if (!engine::LayerColor::initWithColor(colour, window.width, window.height))
        return false;
    // With the anchor honoured, setPosition places the middle of the mask.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(MGF_UI_Anchor::CENTER);
    engine::ui::Widget* widget = engine::ui::Widget::create();
    widget->setAnchorPoint(MGF_UI_Anchor::CENTER);
    widget->setTouchEnabled(true);
    // The widget joins after the layer has its window size, so it takes on a size and a centred
    // place when setContentSize is next called.
    addChild(widget);
    m_pTouchWidget = widget;
    return true;
}

void Shader::setContentSize(engine::Size size)
{
    engine::LayerColor::setContentSize(size);
    for (const auto& child : getChildren()) {
        child->setContentSize(size);
        // A size of 200 by 100 puts each child at 100, 50.
        child->setPosition(size.width / 2, size.height / 2);
    }
}
