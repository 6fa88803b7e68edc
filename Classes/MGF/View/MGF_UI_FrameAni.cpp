/*
 * Plays shared frame sets on a sprite that stores only a set id and its own playback record. The
 * set is looked up in the registry at each use, so no pointer to a deleted or replaced set is
 * kept. Choosing a type starts the record at status 0; each update then advances it and puts its
 * current frame on the sprite.
 */
#include "MGF/View/MGF_UI_FrameAni.h"

#include "MGF/View/MGF_UI_Mgr_SpriteFrameSet.h"

MGF_UI_FrameAni* MGF_UI_FrameAni::create()
{
    return engine::createAutoreleased<MGF_UI_FrameAni>();
}

bool MGF_UI_FrameAni::init()
{
    if (!engine::Sprite::init())
        return false;
    scheduleUpdate();
    return true;
}

MGF_UI_SpriteFrameSet* MGF_UI_FrameAni::frameSet() const
{
    MGF_UI_Mgr_SpriteFrameSet* registry = MGF_UI_Mgr_SpriteFrameSet::getInstance();
    return registry ? registry->getGameAniFrameSet(m_nType) : nullptr;
}

void MGF_UI_FrameAni::setType(int id, Filler filler)
{
    setTypeEx(id, [filler](MGF_UI_SpriteFrameSet* set) {
        if (filler)
            filler(set);
    });
}

void MGF_UI_FrameAni::setTypeEx(int id, const FillerEx& filler)
{
    MGF_UI_Mgr_SpriteFrameSet* registry = MGF_UI_Mgr_SpriteFrameSet::getInstance();
    if (registry && !registry->getGameAniFrameSet(id)) {
        auto* set = new MGF_UI_SpriteFrameSet();
        set->setSetID(id);
        // Runs only for an id the registry lacks; sprites that ask for it later share the set as
        // filled here.
        if (filler)
            filler(set);
        registry->add(set);
    }
    m_nType = id;
    startSet();
}

void MGF_UI_FrameAni::startSet()
{
    if (MGF_UI_SpriteFrameSet* set = frameSet()) {
        // Forced, since a record already at status 0 would otherwise keep its old step and time.
        set->switchStatus(0, &m_aniInfo, true);
        set->updateFrame(&m_aniInfo, this);
    }
}

void MGF_UI_FrameAni::changeStatus(int status)
{
    MGF_UI_SpriteFrameSet* set = frameSet();
    if (!set || status == m_aniInfo.m_nStatus)
        return;
    set->switchStatus(status, &m_aniInfo, false);
    set->updateFrame(&m_aniInfo, this);
}

void MGF_UI_FrameAni::update(float dt)
{
    if (MGF_UI_SpriteFrameSet* set = frameSet()) {
        set->nextFrame(dt, &m_aniInfo);
        set->updateFrame(&m_aniInfo, this);
        if (m_bAutoRelease && set->isEnd(&m_aniInfo)) {
            const engine::Ptr<MGF_UI_FrameAni> keep = this;
            removeFromParent();
        }
    }
    engine::Sprite::update(dt);
}
