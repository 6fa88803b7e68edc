#include "engine/app/Application.h"

#include "engine/render/GraphicsContext.h"

namespace engine {

// Until the GL renderer is here, the loop runs undrawn.
struct Application::Drawing
{};

void Application::DrawingDeleter::operator()(Drawing* drawing) const
{
    delete drawing;
}

bool Application::startDrawing()
{
    return true;
}

bool Application::enableOffscreenDrawing()
{
    return false;
}

void Application::stopDrawing()
{
    m_drawing.reset();
}

void Application::present() {}

GraphicsContext* Application::getGraphicsContext() const
{
    return nullptr;
}

int Application::drawCalls() const
{
    return 0;
}

} // namespace engine
