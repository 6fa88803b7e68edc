package com.qorvantelix.game;

/**
 * Drives the game's library the way a host does: it loads the library, and answers from threads of its own, never
 * from the thread the game called on.
 */
public final class HostProbe {
    static final String USER = "u-1@_@Åsa 农夫 \uD83D\uDE00@_@https://pictures.invalid/u-1.png";
    private static Thread replies;

    private HostProbe() {}

    public static void load() {
        System.loadLibrary("tillerhaven");
    }

    /** Sends the messages a host sends at launch, from a new thread, and waits for that thread. */
    public static void launch(String deviceId) throws InterruptedException {
        Thread thread = new Thread(() -> {
            GameDispatcher.postMsgFromJava("1", "{\"version\":\"7\",\"app_name\":\"Tillerhaven\"}");
            GameDispatcher.postMsgFromJava("100", deviceId);
        });
        thread.start();
        thread.join();
    }

    /** A login request is answered from another thread: the session opens, then the user comes. */
    static synchronized void answer(String id, String payload) {
        if (!id.equals("33"))
            return;
        replies = new Thread(() -> {
            GameDispatcher.postMsgFromJava("32", "1");
            GameDispatcher.postMsgFromJava("33", USER);
        });
        replies.start();
    }

    public static void awaitReplies() throws InterruptedException {
        Thread thread;
        synchronized (HostProbe.class) {
            thread = replies;
        }
        if (thread != null)
            thread.join();
    }

    public static String received() {
        return GameDispatcher.receivedLines();
    }
}
