#pragma once

#include "MGF/View/MGF_UI_AniInfo.h"
#include "MGF/View/MGF_UI_AniStatus_FrameInfo.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

/// A bank of sprite frames with the statuses that play them, shared by every player of the same set. The set keeps
/// no playback state: each player passes its own record.
class MGF_UI_SpriteFrameSet
{
public:
    virtual ~MGF_UI_SpriteFrameSet() = default;

    /// Loads a sheet into the frame cache; the set itself does not change.
    void addPlist(const std::string& sheet);
    /// Appends the cached frames named `pattern` with first .. first + count - 1; missing ones are skipped, so the
    /// numbering closes up. The pattern holds one integer conversion ("walk_%02d.png").
    void addFrame(const std::string& pattern, int first, int count);
    /// The same, each name an image file.
    void addFrameWithSpriteName(const std::string& pattern, int first, int count);
    /// A status stepping through `frames`, each shown for `time`; its number, or -1 for an empty list.
    int pushStatus(const std::vector<int>& frames, float time, bool loop);

    /// Moves the record on by `dt`, at most one step a call; true when the step changed.
    bool nextFrame(float dt, MGF_UI_AniInfo* record) const;
    engine::SpriteFrame* getCurFrame(const MGF_UI_AniInfo* record) const;
    void updateFrame(const MGF_UI_AniInfo* record, engine::Sprite* sprite) const;
    /// Starts `status` from its first step; the status already playing starts over only when forced.
    void switchStatus(int status, MGF_UI_AniInfo* record, bool force) const;
    /// Changes the status but keeps the step and its time.
    void switchStatusAndJumpSameFrame(int status, MGF_UI_AniInfo* record) const;
    bool isEnd(const MGF_UI_AniInfo* record) const { return record && record->m_bEnd; }

    int getSetID() const { return m_nSetID; }
    void setSetID(int id) { m_nSetID = id; }
    std::size_t getFrameCount() const { return m_arrFrames.size(); }
    std::size_t getStatusCount() const { return m_vStatus.size(); }

private:
    template <typename Lookup>
    void appendFrames(const std::string& pattern, int first, int count, Lookup lookup);

    std::vector<engine::Ptr<engine::SpriteFrame>> m_arrFrames;
    std::vector<MGF_UI_AniStatus_FrameInfo> m_vStatus;
    int m_nSetID = 0;
};
