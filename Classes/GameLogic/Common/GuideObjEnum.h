#pragma once

/// The kind of view a guide points into. Stored with the running guide and passed by the screens that start one.
enum GuideObjEnum : int
{
    GUIDE_OBJ_NONE = -1,
    GUIDE_OBJ_PLAY = 0,
    GUIDE_OBJ_MAP = 1,
    GUIDE_OBJ_LEVELINFO = 2,
    GUIDE_OBJ_BOSSLEVEL = 3,
    GUIDE_OBJ_SCORE = 4,
    GUIDE_OBJ_FARM = 5,
};
