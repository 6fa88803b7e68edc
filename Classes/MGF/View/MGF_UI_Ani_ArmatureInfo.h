#pragma once

#include <string>

/// One request to an armature player: which movement, how it plays and how it joins the queue.
struct MGF_UI_Ani_ArmatureInfo
{
    /// How a request enters the queue.
    enum Mode
    {
        /// Appended; starts the head again while the queue is short.
        Append = 0,
        /// Drops everything queued.
        Replace = 1,
        /// Takes the place of the last request.
        ReplaceLast = 2,
        /// Goes before the head and plays at once.
        Interrupt = 3,
    };

    std::string m_strAniName;
    /// Negative: plays without end and raises no events. 0: once, with events. Positive: once, quietly.
    int m_nLoop = 0;
    int m_nMode = Append;
};
