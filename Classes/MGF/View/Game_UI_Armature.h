#pragma once

#include "MGF/View/MGF_UI_Ani_ArmatureInfo.h"
#include "engine/animation/Armature.h"

#include <string>
#include <vector>

/// The base of the game's skeletal animations: a queue of requests, played head first, that moves on as each
/// movement completes and tells subclasses when one begins and ends.
class Game_UI_Armature : public engine::Armature
{
public:
    static Game_UI_Armature* create(const std::string& name);

    bool initWithName(const std::string& name) override;
    bool initWithName(const std::string& name, engine::Bone* parentBone) override;

    void play(const MGF_UI_Ani_ArmatureInfo& request);
    /// Starts the head of the queue, when it is due to start.
    void playAni();

    virtual void onEvent_beginEachAni(const std::string&) {}
    virtual void onEvent_endEachAni(const std::string&) {}
    /// A movement with events ended and the next request plays quietly (an endless stand-by, say).
    virtual void onEvent_endLastAni(const std::string&) {}
    virtual void movementCallback(engine::Armature* armature, engine::MovementEvent event, const std::string& name);
    virtual void frameCallback(engine::Bone*, const std::string&, int, int) {}

    const std::vector<MGF_UI_Ani_ArmatureInfo>& getQueue() const { return m_vecAniQueue; }

protected:
    bool m_bStartHead = false;
    std::string m_strArmatureName;
    std::vector<MGF_UI_Ani_ArmatureInfo> m_vecAniQueue;

private:
    void listen(bool on);
};
