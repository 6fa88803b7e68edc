#pragma once

#include "MGF/View/MGF_UI_AniInfo.h"
#include "engine/render/Sprite.h"

#include <functional>

class MGF_UI_SpriteFrameSet;

/// A sprite that plays a frame set from the registry, building the set on first use.
///
/// Until its type is set it shows nothing of any set and only runs as a plain sprite.
class MGF_UI_FrameAni : public engine::Sprite
{
public:
    using Filler = bool (*)(MGF_UI_SpriteFrameSet* set);
    using FillerEx = std::function<void(MGF_UI_SpriteFrameSet* set)>;

    static MGF_UI_FrameAni* create();
    bool init() override;
    void update(float dt) override;

    /// Plays set `id` from its first status; when the registry has no such set, `filler` fills a new one first.
    virtual void setType(int id, Filler filler);
    virtual void setTypeEx(int id, const FillerEx& filler);
    /// Removes the sprite from its parent once a status that does not loop has ended.
    virtual void setAutoReleaseAfterPlayEnd(bool release) { m_bAutoRelease = release; }
    void changeStatus(int status);

    const MGF_UI_AniInfo& getAniInfo() const { return m_aniInfo; }
    int getType() const { return m_nType; }

private:
    MGF_UI_SpriteFrameSet* frameSet() const;
    void startSet();

    MGF_UI_AniInfo m_aniInfo;
    int m_nType = -1;
    bool m_bAutoRelease = false;
};
