#pragma once

#include "GameLogic/Player/Friend.h"

#include <memory>

/// The four kinds of message between friends.
enum FriendMessageType
{
    kAskLife = 1,
    kSendLife = 2,
    kAskHelp = 3,
    kGiveHelp = 4,
};

/// A message in the mailbox, or an entry of the list of friends already messaged.
struct FriendMessage
{
    /// The other player: the sender of a received message, the recipient of a sent one.
    std::shared_ptr<Friend> sender;
    int messageType = 0;
    /// Sent along by the back-end and kept as it is.
    int value = 0;
};
