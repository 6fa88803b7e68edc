/*
 * Makes autoreleased notification requests and listeners, and runs a listener's handler. A request
 * is matched to a listener by name, and its parameter is then handed to the overload that makes
 * the call.
 */
#include "MGF/App/MGF_NotificationMessage_Request.h"
#include "MGF/App/MGF_NotificationMessage_Response.h"

MGF_NotificationMessage_Request* MGF_NotificationMessage_Request::create(const std::string& name,
                                                                         const std::string& parameter)
{
    engine::Ptr<MGF_NotificationMessage_Request> request = engine::make<MGF_NotificationMessage_Request>();
    request->m_strName = name;
    request->m_strParam = parameter;
    return engine::autoreleased(std::move(request));
}

MGF_NotificationMessage_Response* MGF_NotificationMessage_Response::create()
{
    return engine::autoreleased(engine::make<MGF_NotificationMessage_Response>());
}

void MGF_NotificationMessage_Response::set(const std::string& name, engine::Object* target, MGF_NotifyHandler handler)
{
    m_strName = name;
    m_pTarget = target;
    m_pHandler = std::move(handler);
}

void MGF_NotificationMessage_Response::exec(const std::string& parameter)
{
    // A listener whose set was never called has neither target nor handler, and does nothing.
    if (m_pTarget && m_pHandler) {
        // Held through the call: the handler may remove this listener and with it the last hold on its target.
        const engine::Ptr<engine::Object> target = m_pTarget;
        // Copied too, since removing or resetting the listener from inside the handler would
        // destroy the function while it runs.
        const MGF_NotifyHandler handler = m_pHandler;
        handler(target.get(), parameter);
    }
}

void MGF_NotificationMessage_Response::exec(const MGF_NotificationMessage_Request* request)
{
    // A null request or another name is ignored silently.
    if (request && request->m_strName == m_strName)
        exec(request->m_strParam);
}
