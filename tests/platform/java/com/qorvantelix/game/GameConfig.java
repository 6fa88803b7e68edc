package com.qorvantelix.game;

/** Takes the game's configuration texts. */
public final class GameConfig {
    private GameConfig() {}

    public static void configFromGame(String text) {
        GameDispatcher.record("config " + text);
    }
}
