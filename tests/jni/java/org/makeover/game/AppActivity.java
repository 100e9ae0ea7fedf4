package org.makeover.game;

// The phone's host activity as the game sees it: every method the game calls, with the
// names and types it looks them up by. Each call is recorded with its argument so that the
// test can read back what arrived.
public class AppActivity {
    private static final AppActivity instance = new AppActivity();
    private static final StringBuilder calls = new StringBuilder();

    private static synchronized void record(String call) {
        if (calls.length() > 0) calls.append('\n');
        calls.append(call);
    }

    public static AppActivity getInstance() { return instance; }

    public static void showInterstitial() { record("showInterstitial"); }
    public static void bannerEnabled() { record("bannerEnabled"); }
    public static void OpenMoreGame() { record("OpenMoreGame"); }
    public static void openRateGame() { record("openRateGame"); }
    public static void BackButtonClicked() { record("BackButtonClicked"); }

    public void ShareDialog(String file) { record("ShareDialog " + file); }
    public void SaveToGallery(String file) { record("SaveToGallery " + file); }

    // What arrived since the last call, one call per line.
    // Each log line of the game: its level, tag and message.
    public static void log(int level, String tag, String message) {
        record("log " + level + " " + tag + " " + message);
    }

    public static synchronized String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }
}
