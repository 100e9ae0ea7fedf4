package org.makeover.game;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

// The host activity the game calls back (its static methods and getInstance), answering as
// the desktop program does: no advertisements; a shared or saved picture is kept in the
// pictures folder under a new name; more games and rating are called only after a grown-up
// passed the gate the game draws, and here no page opens; the back action on the main menu
// ends the session. Every call is printed "[activity] ..." in the order it arrives.
public class AppActivity {
    private static final AppActivity instance = new AppActivity();
    private static Path writable = Path.of(".");
    private static Path pictures = Path.of("Pictures");
    private static volatile boolean quitAsked = false;
    private static int kept = 0;

    public static void configure(Path writableDirectory, Path picturesFolder) {
        writable = writableDirectory;
        pictures = picturesFolder;
    }

    public static boolean quitAsked() { return quitAsked; }

    private static void say(String line) { System.out.println("[activity] " + line); }

    public static AppActivity getInstance() { return instance; }

    public static void showInterstitial() { say("showInterstitial: no advertisements here"); }
    public static void bannerEnabled() { say("bannerEnabled: no advertisements here"); }
    public static void OpenMoreGame() { say("OpenMoreGame: past the game's gate; no page here"); }
    public static void openRateGame() { say("openRateGame: past the game's gate; no page here"); }
    public static void BackButtonClicked() {
        say("BackButtonClicked: the session ends");
        quitAsked = true;
    }

    public void ShareDialog(String file) { keep("ShareDialog", file); }
    public void SaveToGallery(String file) { keep("SaveToGallery", file); }

    private static synchronized void keep(String call, String file) {
        Path from = writable.resolve(file);
        try {
            Files.createDirectories(pictures);
            Path to = pictures.resolve("makeover-" + (++kept) + ".png");
            Files.copy(from, to, StandardCopyOption.REPLACE_EXISTING);
            say(call + " " + file + ": kept as " + to);
        } catch (IOException e) {
            say(call + " " + file + ": cannot keep it: " + e);
        }
    }
}
