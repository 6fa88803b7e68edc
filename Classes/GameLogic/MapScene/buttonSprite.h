#pragma once

#include "engine/render/Sprite.h"

#include <string>

struct ScenePoint;
namespace engine {
class Armature;
class Label;
} // namespace engine

/// One stop on the level map: a level, a boss level or a road block, drawn from its kind and from how far the
/// player has come. What it was built with never changes; `setUnlock` changes only the picture.
class buttonSprite : public engine::Sprite
{
public:
    buttonSprite(const ScenePoint* point, bool unlocked, int stars, bool opened);
    static buttonSprite* create(const ScenePoint* point, bool unlocked, int stars, bool opened);

    bool init() override;
    void setUnlock(bool unlocked);

    int getIndex() const { return m_nIndex; }
    int getLevel() const { return m_nLevel; }
    int getType() const { return m_nType; }
    int getBlockTime() const { return m_nBlockTime; }
    std::string getReward() const { return m_strReward; }
    int getCount() const { return m_nCount; }
    bool isRoadBlock() const { return m_nType < 0; }

    engine::Sprite* getPicture() const { return m_pButton; }
    engine::Label* getLevelLabel() const { return m_pLevelLabel; }
    engine::Armature* getRewardMark() const { return m_pRewardAni; }

private:
    void layOutRoadBlock();
    void layOutLevel();
    void addStars(float w, float h);
    std::string roadBlockPicture(bool unlocked, bool opened) const;
    std::string levelPicture(bool unlocked) const;

    engine::Sprite* m_pButton = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
    engine::Vec2 m_ptPosition;
    int m_nIndex = 0;
    int m_nLevel = 0;
    bool m_bUnlock = false;
    bool m_bOpen = false;
    int m_nStar = 0;
    int m_nType = 0;
    int m_nBlockTime = 0;
    std::string m_strReward;
    int m_nCount = 0;
    engine::Armature* m_pRewardAni = nullptr;
};
