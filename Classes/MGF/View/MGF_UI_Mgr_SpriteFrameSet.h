#pragma once

#include "MGF/App/MGF_Singleton.h"
#include "MGF/View/MGF_UI_SpriteFrameSet.h"

#include <memory>
#include <vector>

/// Owns the frame sets by id, for the life of the process.
class MGF_UI_Mgr_SpriteFrameSet : public MGF_Singleton<MGF_UI_Mgr_SpriteFrameSet>
{
public:
    ~MGF_UI_Mgr_SpriteFrameSet() override;

    /// Takes the set; a set of the same id already there is deleted and the new one takes its place.
    void add(MGF_UI_SpriteFrameSet* set);
    MGF_UI_SpriteFrameSet* getGameAniFrameSet(int id) const;
    /// Deletes every set. Their slots stay, empty.
    void cleanAll();

private:
    std::vector<std::unique_ptr<MGF_UI_SpriteFrameSet>> m_vSets;
};
