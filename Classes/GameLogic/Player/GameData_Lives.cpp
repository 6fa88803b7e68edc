/*
 * Spends, buys and refills lives, up to kMaxLives. lifeRecoverTime is the moment on the now()
 * clock when the next life is due, or 0 when none is pending. Losing a life sets that time and
 * starts a repeating timer, whose scheduleUpdate adds lives as they fall due; reaching the maximum
 * clears the time and stops the timer.
 */
#include "GameLogic/Player/GameData.h"

#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"

#include <algorithm>

namespace {

constexpr const char* kLifeTimerKey = "GameData::scheduleUpdate";
constexpr float kLifeTimerInterval = 1.0f;

} // namespace

bool GameData::isCanAddLife(unsigned n) const
{
    // Widened first, because int plus unsigned would be added as unsigned and could wrap around.
    return static_cast<long long>(userData->lives) + n <= kMaxLives;
}

bool GameData::AddLife(unsigned n)
{
    if (!isCanAddLife(n))
        return false;
    userData->lives += static_cast<int>(n);
    resetLifeRecoverTime();
    saveUserDataLocal();
    post("notify_life_change", MGF_Helper::string_itoa(userData->lives), false);
    return true;
}

bool GameData::ReduceLife(unsigned n)
{
    if (userData->lives < 0 || static_cast<unsigned>(userData->lives) < n)
        return false;
    userData->lives -= static_cast<int>(n);
    // Started before the reset, which stops the timer again if lives are still full, as after
    // ReduceLife(0).
    startSchedule();
    resetLifeRecoverTime();
    post("notify_life_change", MGF_Helper::string_itoa(userData->lives), true);
    return true;
}

bool GameData::useLife()
{
    if (!ReduceLife(1))
        return false;
    saveUserDataLocal();
    return true;
}

bool GameData::recoverLife()
{
    if (!isCanAddLife(1) || userData->lifeRecoverTime - now() > 0)
        return false;
    AddLife(1);
    saveUserDataLocal();
    return true;
}

void GameData::buyLife(const std::function<void(bool)>& done)
{
    UserData& user = *userData;
    const bool affordable = user.money >= kLifePrice && user.lives < kMaxLives;
    if (affordable) {
        ReduceMoney(kLifePrice);
        purchased("生命", 1, kLifePrice);
        used("钻石", "购买生命", kLifePrice);
        // One purchase fills up to the maximum, however many lives were missing.
        user.lives = kMaxLives;
        user.lifeRecoverTime = 0;
        saveUserDataLocal();
        post("notify_life_change", MGF_Helper::string_itoa(kMaxLives), true);
    }
    if (done)
        done(affordable);
}

int GameData::getFullLifeTime() const
{
    const int pending = std::max(userData->lifeRecoverTime - now(), 0);
    // The pending life is covered by the first term, hence the - 1: with two of five lives and 100
    // seconds pending, the result is 100 + 2 * kLifeSeconds.
    return pending + std::max((kMaxLives - userData->lives - 1) * kLifeSeconds, 0);
}

void GameData::resetLifeRecoverTime()
{
    UserData& user = *userData;
    if (user.lives == kMaxLives) {
        user.lifeRecoverTime = 0;
        stopSchedule();
    } else if (user.lifeRecoverTime - now() > 0) {
        // The next life is already on its way.
    } else if (user.lifeRecoverTime == 0) {
        user.lifeRecoverTime = now() + kLifeSeconds;
    } else {
        // Counts on from the old due time, not from now(), so overdue time is kept. If a life
        // takes 600 seconds and was due at 1000, at 1700 the next is due at 1600 and
        // scheduleUpdate adds it too.
        user.lifeRecoverTime += kLifeSeconds;
    }
}

void GameData::startSchedule()
{
    if (m_lifeTimer)
        return;
    m_lifeTimer = true;
    MGF_App::startTimer(this, kLifeTimerKey, kLifeTimerInterval, [this](float dt) { scheduleUpdate(dt); });
}

void GameData::stopSchedule()
{
    if (!m_lifeTimer)
        return;
    m_lifeTimer = false;
    MGF_App::stopTimer(this, kLifeTimerKey);
}

bool GameData::isLifeTimerRunning() const
{
    return m_lifeTimer;
}

void GameData::scheduleUpdate(float)
{
    // Compared with the clock, not counted in ticks, so a timer held up in the background catches up at once.
    while (userData->lifeRecoverTime >= 1 && now() > userData->lifeRecoverTime) {
        AddLife(1);
        // Also ends the loop when AddLife refuses because lives are already full.
        if (userData->lives >= kMaxLives)
            break;
    }
}
