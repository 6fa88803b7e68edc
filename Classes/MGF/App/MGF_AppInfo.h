#pragma once

#include <string>

/// What the host tells of the application.
struct MGF_AppInfo
{
    std::string m_strVersion;
    std::string m_strUnused2;
    std::string m_strAppName;
    std::string m_strUnused4;
    std::string m_strChannel;
    std::string m_strDownloadUrl;
};
