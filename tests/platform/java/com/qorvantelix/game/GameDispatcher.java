package com.qorvantelix.game;

import java.util.ArrayList;
import java.util.List;

/** The host's end of the channel, as small as a test needs: it records what the game sends. */
public final class GameDispatcher {
    private static final List<String> received = new ArrayList<>();

    private GameDispatcher() {}

    public static native void postMsgFromJava(String id, String payload);

    public static void postMsgFromC(String id, String payload) {
        record("msg " + id + " " + payload);
        HostProbe.answer(id, payload);
    }

    public static void postMsgFromGame(String plugin, String action, String json) {
        record("plugin " + plugin + " " + action + " " + json);
    }

    static synchronized void record(String line) {
        received.add(line);
    }

    static synchronized String receivedLines() {
        return String.join("\n", received);
    }
}
