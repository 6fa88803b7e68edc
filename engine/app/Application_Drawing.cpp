/*
 * Ties the graphics context and the renderer into one object that lives as long as the application
 * can draw, to a window or offscreen. Making it gives the director its renderer, and destroying it
 * takes the renderer away. Without it, presenting does nothing and the draw call count is 0.
 */
#include "engine/app/Application.h"

#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/Director.h"

namespace engine {

struct Application::Drawing
{
    std::unique_ptr<GraphicsContext> context;
    // Declared after `context` so that it is destroyed first, while the context still exists.
    GlRenderer renderer;

    explicit Drawing(std::unique_ptr<GraphicsContext> made) : context(std::move(made))
    {
        Director::instance().setRenderer(&renderer);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing()
    {
        Director::instance().setRenderer(nullptr);
        // The renderer's GL objects go while their context is still current.
        context->makeCurrent();
    }
};

void Application::DrawingDeleter::operator()(Drawing* drawing) const
{
    // `Drawing` is complete only in this source, so the header's `unique_ptr` needs this deleter
    // to destroy it from elsewhere.
    delete drawing;
}

bool Application::startDrawing()
{
    auto context = GraphicsContext::createForWindow(m_window);
    if (!context)
        return false;
    m_drawing.reset(new Drawing(std::move(context)));
    return true;
}

bool Application::startDrawingOffscreen()
{
    const Size size = m_options.windowSize;
    auto context = GraphicsContext::createOffscreen(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!context)
        return false;
    m_drawing.reset(new Drawing(std::move(context)));
    return true;
}

void Application::stopDrawing()
{
    m_drawing.reset();
}

void Application::present()
{
    if (m_drawing)
        m_drawing->context->present();
}

GraphicsContext* Application::getGraphicsContext() const
{
    return m_drawing ? m_drawing->context.get() : nullptr;
}

int Application::drawCalls() const
{
    return m_drawing ? m_drawing->renderer.getDrawCalls() : 0;
}

} // namespace engine
