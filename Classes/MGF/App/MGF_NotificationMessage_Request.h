#pragma once

#include "engine/core/Object.h"

#include <string>

/// A notification waiting for the next tick.
class MGF_NotificationMessage_Request : public engine::Object
{
public:
    static MGF_NotificationMessage_Request* create(const std::string& name, const std::string& parameter);

    std::string m_strName;
    std::string m_strParam;
};
