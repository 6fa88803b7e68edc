/*
 * Makes autoreleased messages; setID keeps the low 16 bits, so 65537 becomes 1.
 */
#include "MGF/App/MGF_Message.h"

#include "engine/core/Ptr.h"

MGF_Message* MGF_Message::create()
{
    return engine::autoreleased(engine::make<MGF_Message>());
}

void MGF_Message::setID(int type, int subType)
{
    m_nType = static_cast<std::uint16_t>(type);
    m_nSubType = static_cast<std::uint16_t>(subType);
}
