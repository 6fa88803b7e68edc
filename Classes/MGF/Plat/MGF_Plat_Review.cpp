/*
 * Decides whether the rating question may be put, sends it to the host and records the answer.
 * showSystemReview asks canReviewWithInfo, which remembers the info text and checks it against the
 * stored settings. The host's answer returns through MGF_Plat_Session::callback to
 * callbackSystemReview, which commits it. The commit stores the remembered info, so the check has
 * to run before the commit.
 */
#include "MGF/Plat/MGF_Plat_Review.h"

#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat_Session.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "platform/PlatBridge.h"

namespace {

// Changing this key makes the next check see a new version and reset the stored answer.
constexpr const char* kVersionKey = "review_version";
constexpr const char* kModelKey = "review_model";
constexpr const char* kInfoKey = "review_info";

/// What the last questions were, for the answer to come; lost at exit.
struct ReviewMemory
{
    std::string info;
    std::string doneNotify;
};

ReviewMemory& memory()
{
    static ReviewMemory remembered;
    return remembered;
}

engine::Settings& settings()
{
    return engine::Settings::instance();
}

void store(int answer)
{
    settings().setInt(kModelKey, answer);
    settings().setString(kInfoKey, memory().info);
    settings().flush();
}

} // namespace

int MGF_Plat_Review::canReview()
{
    const std::string& version = MGF_App::getInstance()->m_appInfo.m_strVersion;
    // A query with a side effect: the first call under a new version clears the old answer and
    // info and flushes them.
    if (settings().getString(kVersionKey, "") != version) {
        settings().setString(kVersionKey, version);
        settings().setInt(kModelKey, NotAsked);
        settings().setString(kInfoKey, "");
        settings().flush();
        return 1;
    }
    switch (settings().getInt(kModelKey, NotAsked)) {
    case Later: return 2;
    case NotAsked: return 1;
    // Agreed ends here, and so does any value outside the enum: after commit_cancelReview(3) the
    // result is 0 until the version changes.
    default: return 0;
    }
}

bool MGF_Plat_Review::canReviewWithInfo(const std::string& info)
{
    // Remembered before the checks, so a later commit stores this info even if the result here is
    // false.
    memory().info = info;
    if (canReview() == 0)
        return false;
    // After "later" at "level10", asking again with "level10" gives false, while "level20" gives
    // true.
    return settings().getString(kInfoKey, "") != info;
}

std::string MGF_Plat_Review::getLastCommitInfo()
{
    return settings().getString(kInfoKey, "");
}

void MGF_Plat_Review::commit_review()
{
    store(Agreed);
    plat_RatingAlertDismiss(1);
}

void MGF_Plat_Review::commit_cancelReview(int state)
{
    store(state);
}

void MGF_Plat_Review::showSystemReview(const std::string& doneNotify, const std::string& tips, const std::string& info)
{
    if (!canReviewWithInfo(info)) {
        engine::log("has review");
        return;
    }
    memory().doneNotify = doneNotify;
    const MGF_Plat_Session::Params params{
        {"tips", tips}, {"title", ""}, {"url", MGF_App::getInstance()->m_appInfo.m_strDownloadUrl}};
    // The third argument must equal kReviewNotify in the session code, or the answer would be
    // posted as an ordinary notification.
    MGF_Plat_Session::actMsg("SystemDialog", "rateApp", "MGF_Plat_Review", params, {});
}

void MGF_Plat_Review::callbackSystemReview(const std::string& status)
{
    engine::log("MGF_Plat_Review::callbackSystemReview: %s", status.c_str());
    // Any status other than these two stores nothing, so the same question may come up again.
    if (status == "done") {
        commit_review();
        if (!memory().doneNotify.empty())
            MGF_App::getInstance()->postNotify(memory().doneNotify, "", true);
    } else if (status == "later") {
        commit_cancelReview(Later);
    }
}
