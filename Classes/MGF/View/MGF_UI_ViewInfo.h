#pragma once

#include <string>

/// A view switch or overlay waiting for its delay.
struct MGF_UI_ViewInfo
{
    std::string m_strClassName;
    std::string m_strParameter;
    std::string m_strUnused;
    float m_fDelay = 0;
};
