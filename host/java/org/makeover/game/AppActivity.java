package org.makeover.game;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.DirectoryStream;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;

// The host activity the game calls back (its static methods and getInstance), answering as
// the desktop program does: no advertisements; a shared or saved picture is kept in the
// pictures folder under a new name; more games and rating are called only after a grown-up
// passed the gate the game draws, and here no page opens; the back action on the main menu
// ends the session. Every call is printed "[activity] ..." in the order it arrives, and the
// game's log lines among them.
public class AppActivity {
    private static final AppActivity instance = new AppActivity();
    private static final DateTimeFormatter STAMP = DateTimeFormatter.ofPattern("yyyyMMdd-HHmmss");
    // The hidden name a copy has while it is written; what a kill leaves is removed at start.
    private static final String PARTIAL = ".Makeover-copy.";
    private static final int MAX_PER_SECOND = 10000;
    private static Path writable = Path.of(".");
    private static Path pictures = Path.of("Pictures");
    private static volatile boolean quitAsked = false;

    public static void configure(Path writableDirectory, Path picturesFolder) {
        writable = writableDirectory;
        pictures = picturesFolder;
        removeLeftovers();
    }

    public static boolean quitAsked() { return quitAsked; }

    private static void say(String line) { System.out.println("[activity] " + line); }

    public static AppActivity getInstance() { return instance; }

    // Every log line of the game, from whichever thread wrote it: level 0 debug, 1 info,
    // 2 warning, 3 error. An app forwards it to the system log; here it is printed as the
    // desktop program prints it, "[tag] message".
    public static void log(int level, String tag, String message) {
        System.out.println("[" + tag + "] " + message);
    }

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

    // The copy is written whole under a hidden name, flushed, then takes the first free name
    // "Makeover-YYYYmmdd-HHMMSS-N.png" (local time, N from 1) by a hard link, which never
    // replaces a file: a copy under a photo's name is always complete, and an earlier copy
    // (or any file of that name) is never overwritten.
    private static synchronized void keep(String call, String file) {
        Path partial = null;
        try {
            Files.createDirectories(pictures);
            partial = Files.createTempFile(pictures, PARTIAL, "");
            Files.copy(writable.resolve(file), partial, StandardCopyOption.REPLACE_EXISTING);
            Files.setPosixFilePermissions(partial, PosixFilePermissions.fromString("rw-r--r--"));
            try (FileChannel channel = FileChannel.open(partial, StandardOpenOption.WRITE)) {
                channel.force(true);
            }
            say(call + " " + file + ": kept as " + takeFreeName(partial));
        } catch (IOException | UnsupportedOperationException e) {
            say(call + " " + file + ": cannot keep it: " + e);
        } finally {
            if (partial != null) {
                try {
                    Files.deleteIfExists(partial);
                } catch (IOException e) {
                    say("cannot remove " + partial + ": " + e);
                }
            }
        }
    }

    private static Path takeFreeName(Path partial) throws IOException {
        String base = "Makeover-" + LocalDateTime.now().format(STAMP) + "-";
        for (int n = 1; n <= MAX_PER_SECOND; ++n) {
            Path to = pictures.resolve(base + n + ".png");
            try {
                Files.createLink(to, partial);
                return to;
            } catch (FileAlreadyExistsException taken) {
                // an earlier copy has this name: try the next
            }
        }
        throw new IOException("no free name left in " + pictures);
    }

    private static void removeLeftovers() {
        if (!Files.isDirectory(pictures)) return;
        try (DirectoryStream<Path> left = Files.newDirectoryStream(pictures, PARTIAL + "*")) {
            for (Path p : left) Files.deleteIfExists(p);
        } catch (IOException e) {
            say("cannot remove what earlier copies left in " + pictures + ": " + e);
        }
    }
}
