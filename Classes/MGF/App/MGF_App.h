#pragma once

#include "MGF/App/MGF_AppInfo.h"
#include "MGF/App/MGF_DeviceInfo.h"
#include "MGF/App/MGF_NotificationMessage_Request.h"
#include "MGF/App/MGF_NotificationMessage_Response.h"
#include "MGF/App/MGF_Singleton.h"
#include "engine/core/Ptr.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Abs_MGF_GameModel;
class I_MGF_GameLogic;
class MGF_GameLayer;
class MGF_Message;

namespace engine {
class PhysicsWorld;
class Scene;
} // namespace engine

/// The side of the square design resolution the framework works in.
inline constexpr float g_fMaxDesignedDimension = 2048.0f;

/// The application: owns the game model and logic, holds the root layer of the one scene, queues framework
/// messages, runs the notification centre and plays the audio.
class MGF_App : public MGF_Singleton<MGF_App>
{
public:
    MGF_App();
    ~MGF_App() override;

    bool onInit() override;
    virtual void onPause();
    virtual void onResume();
    virtual void doExit();
    virtual void onChangeScreenSize(int width, int height, bool landscape, engine::Scene* scene);

    bool setModel(Abs_MGF_GameModel* model);
    bool startWithLogic(I_MGF_GameLogic* logic);
    /// The tick, every 0.2 seconds.
    void run(float dt);
    void postMsg(MGF_Message* message);
    /// Calls `tick` every `interval` seconds of the engine's clock, from the next frame on, until `stopTimer` with
    /// the same target and key; starting a timer that runs already changes it.
    static void startTimer(engine::Object* target, const std::string& key, float interval,
                           std::function<void(float dt)> tick);
    static void stopTimer(engine::Object* target, const std::string& key);
    void jumpView(const std::string& name, const std::string& parameter, float delay);

    // Notifications

    void addNotifyListener(const std::string& name, engine::Object* target, MGF_NotifyHandler handler);
    /// The usual form: a member function of the target taking the parameter.
    template <typename T>
    void addNotifyListener(const std::string& name, T* target, void (T::*handler)(const std::string&))
    {
        if (!target || !handler)
            return;
        addNotifyListener(name, target, [handler](engine::Object* object, const std::string& parameter) {
            (static_cast<T*>(object)->*handler)(parameter);
        });
    }
    void removeNotifyListener(const std::string& name);
    void removeNotifyListener(engine::Object* target);
    /// Immediate posts run the listeners, newest first, before returning; main thread only. Queued posts may come
    /// from any thread and are delivered at the next tick.
    void postNotify(const std::string& name, const std::string& parameter, bool immediate);
    void postNotify(MGF_NotificationMessage_Request* request, bool immediate);

    // Audio

    std::string getAudioPath_sound(const std::string& name) const;
    std::string getAudioPath_effect(const std::string& name) const;
    void sound_preload(const std::string& name);
    bool sound_play(const std::string& name, int count);
    void sound_stop();
    void sound_pause();
    void sound_resume();
    void sound_setVolume(float volume);
    float sound_getVolume() const;
    void sound_setOn(bool on);
    bool sound_isOn() const { return m_bSoundOn; }
    void effect_preload(const std::string& name);
    void effect_unload(const std::string& name);
    unsigned effect_play(const std::string& name, bool loop);
    void effect_play_click();
    void effect_stop(unsigned id);
    void effect_pause();
    void effect_resume();
    void effect_setVolume(float volume);
    float effect_getVolume() const;
    void effect_setOn(bool on);
    bool effect_isOn() const { return m_bEffectOn; }

    std::vector<engine::Ptr<MGF_Message>> m_arrMessage;
    std::vector<engine::Ptr<MGF_NotificationMessage_Response>> m_arrNotifyListener;
    std::vector<engine::Ptr<MGF_NotificationMessage_Request>> m_arrNotifyPending;
    engine::Ptr<Abs_MGF_GameModel> m_pModel;
    std::unique_ptr<I_MGF_GameLogic> m_pLogic;
    MGF_GameLayer* m_pRootLayer = nullptr;
    std::string m_strSoundPath;
    std::vector<std::string> m_vPreloadedSound;
    bool m_bSoundLoop = false;
    bool m_bSoundOn = true;
    bool m_bEffectOn = true;
    bool m_bStarted = false;
    MGF_AppInfo m_appInfo;
    MGF_DeviceInfo m_deviceInfo;
    engine::PhysicsWorld* m_pPhysicsWorld = nullptr;

private:
    void deliver(const std::string& name, const std::string& parameter);
    void dropOrphanedListeners();

    std::mutex m_pendingMutex;
    // The scene holds the root layer; so does the application, so that a reply or a timer that arrives after the
    // scene has gone (between tests, or at shutdown) finds a layer that is detached but still there.
    engine::Ptr<engine::Object> m_rootLayerHold;
};
