#pragma once

#include <string>

/// What the host tells of the device.
struct MGF_DeviceInfo
{
    std::string m_strPhoneVersion;
    std::string m_strDeviceName;
    std::string m_strPhoneModel;
};
