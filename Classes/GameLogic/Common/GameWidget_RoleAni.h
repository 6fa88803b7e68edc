#pragma once

#include "MGF/View/Game_UI_Armature.h"

#include <string>

/// The player's pig on boss levels. It throws at the boss with a strike that grows with the hits of the round and,
/// when the throw is done, tells the boss bar where the apple left its hoof so that the pieces fly from there.
class GameWidget_RoleAni : public Game_UI_Armature
{
public:
    static constexpr const char* kStrikeBone = "apple";

    /// Null for a negative id, or when the role's armature file has no such armature.
    static GameWidget_RoleAni* createWithID(int id);
    ~GameWidget_RoleAni() override;

    /// Kind 0 names the stand-by, kind 1 the plain strike; other kinds leave the request alone.
    void getAniName(MGF_UI_Ani_ArmatureInfo& info, int kind) const;
    static std::string getStrikeName(int hits);
    void playAni_standby();
    /// Strikes for `hits` hits (none for 0), then stands by. False when no strike started that will tell its end:
    /// no hits, no such movement, or no strike bone.
    bool playAni_hit(int hits);
    float getHits() const { return m_fHits; }

    /// "notify_chessboard_hit_boss_ani" with the strike point, the hits and the strike bone's scale.
    void onEvent_endEachAni(const std::string& name) override;
    void onEvent_endLastAni(const std::string&) override {}
    void frameCallback(engine::Bone* bone, const std::string& event, int eventFrame, int frame) override;

private:
    float m_fHits = 0;
};
