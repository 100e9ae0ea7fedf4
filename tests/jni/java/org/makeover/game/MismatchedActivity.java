package org.makeover.game;

// An activity whose methods have the right names but the wrong types, and one that throws:
// none of the game's look-ups may find them, and a throwing host must not break the next
// call.
public class MismatchedActivity {
    private static final MismatchedActivity instance = new MismatchedActivity();
    private static final StringBuilder calls = new StringBuilder();

    private static void record(String call) {
        if (calls.length() > 0) calls.append('\n');
        calls.append(call);
    }

    public static MismatchedActivity getInstance() { return instance; }

    public static void showInterstitial(int times) { record("showInterstitial " + times); }
    public void bannerEnabled() { record("bannerEnabled"); }
    public static int OpenMoreGame() { record("OpenMoreGame"); return 0; }
    public static void openRateGame() { throw new IllegalStateException("no store here"); }
    public static void BackButtonClicked() { record("BackButtonClicked"); }

    public static void ShareDialog(String file) { record("ShareDialog " + file); }
    public void SaveToGallery(Object file) { record("SaveToGallery " + file); }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }
}
