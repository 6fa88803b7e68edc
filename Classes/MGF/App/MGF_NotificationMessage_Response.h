#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <functional>
#include <string>

class MGF_NotificationMessage_Request;

/// A notification handler: a member function of a target, which the listener keeps alive.
using MGF_NotifyHandler = std::function<void(engine::Object* target, const std::string& parameter)>;

class MGF_NotificationMessage_Response : public engine::Object
{
public:
    static MGF_NotificationMessage_Response* create();

    void set(const std::string& name, engine::Object* target, MGF_NotifyHandler handler);
    void exec(const std::string& parameter);
    void exec(const MGF_NotificationMessage_Request* request);

    std::string m_strName;
    engine::Ptr<engine::Object> m_pTarget;
    MGF_NotifyHandler m_pHandler;
};
