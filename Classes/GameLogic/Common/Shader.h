#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class Widget;
}

/// A colour mask, centred on its anchor, whose child widget takes every touch that lands on it: what lies beneath
/// cannot be touched while a dialog shows above it. Size it to the view it covers.
class Shader : public engine::LayerColor
{
public:
    static Shader* create(engine::Color4B colour);
    virtual bool initWithColor(engine::Color4B colour);
    /// Sizes the layer and every child, and keeps them at its centre.
    void setContentSize(engine::Size size) override;

    engine::ui::Widget* getTouchWidget() const { return m_pTouchWidget; }

private:
    using engine::LayerColor::initWithColor;

    engine::ui::Widget* m_pTouchWidget = nullptr;
};
