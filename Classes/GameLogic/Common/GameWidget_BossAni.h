#pragma once

#include "MGF/View/Game_UI_Armature.h"

#include <string>

/// The boss of a boss level. It shows its mood by the share of hit points it has left, reels when it is hurt, and
/// tells the board when the hurt has played out so that the round can go on.
class GameWidget_BossAni : public Game_UI_Armature
{
public:
    /// The hit-point bands: over two thirds, a third to two thirds, under a third, beaten.
    enum Band
    {
        kBandFresh = 0,
        kBandShaken = 1,
        kBandWeak = 2,
        kBandBeaten = 3,
    };

    /// Null for a negative id, or when the boss's armature file has no such armature.
    static GameWidget_BossAni* createWithBossID(int id);
    ~GameWidget_BossAni() override;

    static std::string getConfigFile(int id);
    static std::string getArmatureName(int id);
    /// The band of `hp` out of `maxHp`.
    static int getBand(int hp, int maxHp);

    void setType(int id) { m_nBossId = id; }
    int getType() const { return m_nBossId; }
    void setMaxHp(int hp) { m_nMaxHp = hp; }
    int getMaxHp() const { return m_nMaxHp; }
    int getShownHp() const { return m_nShownHp; }

    /// Names the movement for `hp`: the stand-by of its band when `previous` is -1, else the band's hurt. The
    /// request is left alone when `hp` equals `previous`.
    void getAniName(MGF_UI_Ani_ArmatureInfo& info, int hp, int previous) const;
    void playAni_standby(int hp, bool append);
    /// Plays the hurt of a loss of `-change` hit points, then the stand-by of the band it falls into. False when the
    /// armature has no such hurt, so that no end of it will be told.
    bool playAni_lostHp(int change);
    void playFullHp() { playAni_standby(m_nMaxHp, true); }

    /// "notify_chessboard_end_hit_boss_ani": the hurt has played out.
    void onEvent_endEachAni(const std::string& name) override;

private:
    int m_nBossId = 0;
    int m_nMaxHp = 1;
    int m_nShownHp = 0;
};
