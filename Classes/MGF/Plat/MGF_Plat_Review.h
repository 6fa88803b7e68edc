#pragma once

#include <string>

/// Whether the player may be asked to rate the game, and what the player answered. Asked once a version and
/// point of the game; an agreement holds until the version changes. Kept in the stored settings; main thread.
class MGF_Plat_Review
{
public:
    enum Answer : int
    {
        NotAsked = 0,
        Later = 2,
        Agreed = 4,
    };

    /// 0: do not ask; 1: not asked in this version; 2: asked before, and the player chose later.
    static int canReview();
    static bool canReviewWithInfo(const std::string& info);
    static std::string getLastCommitInfo();
    static void commit_review();
    static void commit_cancelReview(int state);
    /// Asks through the host's own rating dialog; `doneNotify` is posted when the player went to rate.
    static void showSystemReview(const std::string& doneNotify, const std::string& tips, const std::string& info);
    static void callbackSystemReview(const std::string& status);
};
