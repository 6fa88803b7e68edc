/*
 * Passes the picture to the net-image loader under the friend's id plus ".jpg".
 */
#include "GameLogic/Farm/FarmFriendPicture.h"

#include "GameLogic/Player/Friend.h"
#include "MGF/Net/MGF_Mgr_NetImage.h"

void showFriendPicture(const Friend& person, engine::Sprite* sprite)
{
    if (sprite && !person.picture.empty())
        MGF_Mgr_NetImage::createNetImage(person.picture, person.id + ".jpg", sprite);
}
