#include "MGF/App/MGF_App.h"

#include <algorithm>

void MGF_App::addNotifyListener(const std::string& name, engine::Object* target, MGF_NotifyHandler handler)
{
    if (!target || !handler)
        return;
    MGF_NotificationMessage_Response* listener = MGF_NotificationMessage_Response::create();
    listener->set(name, target, std::move(handler));
    m_arrNotifyListener.emplace_back(listener);
}

void MGF_App::removeNotifyListener(const std::string& name)
{
    // As below: the removed listeners are let go only once the list is settled.
    std::vector<engine::Ptr<MGF_NotificationMessage_Response>> removed;
    std::erase_if(m_arrNotifyListener, [&](const auto& listener) {
        const bool match = listener->m_strName == name;
        if (match)
            removed.push_back(listener);
        return match;
    });
}

void MGF_App::removeNotifyListener(engine::Object* target)
{
    // Removed listeners release their targets, whose destructors may remove listeners again: settle the list first.
    std::vector<engine::Ptr<MGF_NotificationMessage_Response>> removed;
    std::erase_if(m_arrNotifyListener, [&](const auto& listener) {
        const bool match = listener->m_pTarget.get() == target;
        if (match)
            removed.push_back(listener);
        return match;
    });
}

void MGF_App::dropOrphanedListeners()
{
    std::vector<engine::Ptr<MGF_NotificationMessage_Response>> removed;
    for (std::size_t i = m_arrNotifyListener.size(); i-- > 0;) {
        const auto& listener = m_arrNotifyListener[i];
        // Nobody but the listener holds the target: its owner is gone.
        if (listener->m_pTarget && listener->m_pTarget->referenceCount() == 1) {
            removed.push_back(listener);
            m_arrNotifyListener.erase(m_arrNotifyListener.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void MGF_App::postNotify(const std::string& name, const std::string& parameter, bool immediate)
{
    if (immediate) {
        deliver(name, parameter);
        return;
    }
    const std::lock_guard lock(m_pendingMutex);
    m_arrNotifyPending.emplace_back(MGF_NotificationMessage_Request::create(name, parameter));
}

void MGF_App::postNotify(MGF_NotificationMessage_Request* request, bool immediate)
{
    if (!request)
        return;
    if (immediate) {
        const engine::Ptr<MGF_NotificationMessage_Request> keep = request;
        deliver(request->m_strName, request->m_strParam);
        return;
    }
    const std::lock_guard lock(m_pendingMutex);
    m_arrNotifyPending.emplace_back(request);
}

void MGF_App::deliver(const std::string& name, const std::string& parameter)
{
    // A copy taken now: handlers may add and remove listeners, and only those here now are called, newest first.
    const auto listeners = m_arrNotifyListener;
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener)
        if ((*listener)->m_strName == name)
            (*listener)->exec(parameter);
}
