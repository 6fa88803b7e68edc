#include "MGF/App/MGF_Message.h"

MGF_Message* MGF_Message::create()
{
    auto* message = new MGF_Message;
    message->autorelease();
    return message;
}

void MGF_Message::setID(int type, int subType)
{
    m_nType = static_cast<std::uint16_t>(type);
    m_nSubType = static_cast<std::uint16_t>(subType);
}
