/*
 * Writes the support mail, schedules the local reminders and carries the rating prompt between the
 * host and the installed panel. The player data and the panel may both be absent, so each is
 * checked before use. The rating flag is raised by the host's message and lowered by the
 * dismissal; showing the prompt neither reads nor changes it.
 */
#include "platform/SDKManager.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/core/Log.h"
#include "platform/PlatBridge.h"
#include "platform/SDKPlayerData.h"
#include "platform/SDKRatePanel.h"

namespace {

/// Where the support mail goes: the operator's address, a setting of the build.
constexpr const char* kSupportAddress = TILLERHAVEN_SUPPORT_ADDRESS;
/// A lives reminder for less than this is not worth one.
constexpr int kShortestLifeReminder = 30;
// One day: 24 * 60 * 60 seconds.
constexpr long kSleepReminderSeconds = 86400;

// Without a game model the key itself becomes the text, so a reminder would then read
// "push_farmDanger".
std::string localized(const char* key)
{
    Abs_MGF_GameModel* model = MGF_App::getInstance()->m_pModel.get();
    return model ? model->getStringRes("info_other", key, "") : key;
}

} // namespace

void SDKManager::openMailToSupport()
{
    const MGF_App& app = *MGF_App::getInstance();
    const std::string subject = engine::format("%s Support", app.m_appInfo.m_strAppName.c_str());
    const std::string body =
        engine::format("Hi,<br /><br /><br /><br /><br />System Info:<br />Device: %s<br />DeviceMode: %s <br />OS: "
                       "%s<br />Version:%s",
                       app.m_deviceInfo.m_strDeviceName.c_str(), app.m_deviceInfo.m_strPhoneModel.c_str(),
                       app.m_deviceInfo.m_strPhoneVersion.c_str(), app.m_appInfo.m_strVersion.c_str());
    plat_MailToSupport(subject, body, kSupportAddress);
}

void SDKManager::addLocalNotification()
{
    SDKPlayerData* playerData = m_playerData;
    if (playerData && playerData->isLifeNotifyOn()) {
        // The limit is exclusive: 30 seconds left schedules nothing, 31 schedules a reminder in 31
        // seconds.
        const int fullLife = playerData->getFullLifeTime();
        if (fullLife > kShortestLifeReminder)
            plat_AddLocalNotification("applicationLifesAreFull", localized("push_fulllife"), fullLife, "");
    }
    // Stands outside both checks of the player data, so each call schedules it.
    plat_AddLocalNotification("applicationSleepTooLong", localized("push_farmDanger"), kSleepReminderSeconds, "");
    if (playerData) {
        const int ripe = playerData->getFastestPlantTime();
        if (ripe > 0)
            plat_AddLocalNotification("applicationFarmHarvest", localized("push_farmfeed"), ripe, "");
    }
}

void SDKManager::removeLocalNofification()
{
    plat_RemoveLocalNofification();
}

void SDKManager::showRatingAlert()
{
    if (m_ratePanel)
        m_ratePanel->showRatePanel();
}

void SDKManager::ratingAlertDismiss(int n)
{
    // The host is told first, then the flag drops; shouldShowRatingAlert() answers false until the
    // flag is set again.
    plat_RatingAlertDismiss(n);
    m_ratingAlert = false;
}

bool SDKManager::isDevicePortrait() const
{
    return plat_DeviceOrientation();
}

void game_shouldShowRatingAlert(bool show)
{
    SDKManager::getInstance()->setShouldShowRatingAlert(show);
}

void game_showRatingAlert()
{
    SDKManager::getInstance()->showRatingAlert();
}
