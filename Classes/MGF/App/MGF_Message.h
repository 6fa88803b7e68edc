#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

/// A message to the game logic, delivered at the application's next tick.
class MGF_Message : public engine::Object
{
public:
    /// Message types in use.
    static constexpr std::uint16_t kTypeLoadResources = 1;
    static constexpr std::uint16_t kTypePayment = 128;
    static constexpr std::uint16_t kSubTypePaymentResult = 1;

    static MGF_Message* create();
    void setID(int type, int subType);

    std::string m_strText;
    std::uint16_t m_nType = 0;
    std::uint16_t m_nSubType = 0;
};
