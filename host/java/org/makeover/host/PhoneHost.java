package org.makeover.host;

import java.awt.image.BufferedImage;
import java.io.BufferedOutputStream;
import java.io.DataOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Locale;
import javax.imageio.ImageIO;
import org.makeover.game.AppActivity;
import org.makeover.game.GameLibrary;

// Plays the phone activity's part without a phone: loads the game library, gives it an
// offscreen GL surface, forwards a scripted session's touches and runs its frames at a
// fixed step of 1/60 s on this one thread (the activity's GL thread), answers the game's
// calls (AppActivity) and saves the screenshots the script asks for.
//
//   PhoneHost (--resources DIR | --archive FILE [--archive-offset N]) --writable DIR --pictures DIR --script FILE [--size WxH]
//             [--pause-at FRAME] [--lose-context-at FRAME] [--sound FILE]
//   PhoneHost --misuse --resources DIR --writable DIR
//
// --archive gives the resources as an app's packaged asset, the archive at offset N (0) of
// FILE, through a file descriptor. --pause-at sends the activity to the background after that frame (twice, as a careless
// activity might) and brings it back before the next; --lose-context-at takes the GL
// context away there and gives the game a new surface; --sound keeps the sound pulled after
// every frame (and prints its loudness). --misuse makes every mistake a
// host can make, then plays a few frames. Exit code 0 when the session ran to its end.
public final class PhoneHost {
    private static final float STEP = 1.0f / 60.0f;
    private static final float DENSITY = 2.0f;
    private static final int SAMPLE_RATE = 44100;
    // One frame's worth of sound, pulled after each frame as an audio callback would.
    private static final int BACKGROUND_PULLS = 30;
    private final short[] sound = new short[2 * Math.round(SAMPLE_RATE * STEP)];

    private String resources, archive, writable, pictures, script;
    private long archiveOffset = 0;
    private int width = 768, height = 1024;
    private long pauseAt = -1, loseContextAt = -1;
    private boolean misuse = false;
    private String soundFile;
    private DataOutputStream soundOut;

    public static void main(String[] args) {
        PhoneHost host = new PhoneHost();
        try {
            host.parse(args);
        } catch (IllegalArgumentException e) {
            System.err.println("PhoneHost: " + e.getMessage());
            System.exit(2);
        }
        System.exit(host.misuse ? host.misuse() : host.play());
    }

    private void parse(String[] args) {
        for (int i = 0; i < args.length; ++i) {
            String a = args[i];
            if (a.equals("--misuse")) { misuse = true; continue; }
            if (i + 1 >= args.length) throw new IllegalArgumentException(a + " needs a value");
            String v = args[++i];
            switch (a) {
                case "--resources": resources = v; break;
                case "--archive": archive = v; break;
                case "--archive-offset": archiveOffset = Long.parseLong(v); break;
                case "--writable": writable = v; break;
                case "--pictures": pictures = v; break;
                case "--script": script = v; break;
                case "--sound": soundFile = v; break;
                case "--pause-at": pauseAt = Long.parseLong(v); break;
                case "--lose-context-at": loseContextAt = Long.parseLong(v); break;
                case "--size": {
                    String[] wh = v.split("x");
                    width = Integer.parseInt(wh[0]);
                    height = Integer.parseInt(wh[1]);
                    break;
                }
                default: throw new IllegalArgumentException("unknown option " + a);
            }
        }
        if ((resources == null && archive == null) || writable == null) throw new IllegalArgumentException("--resources or --archive, and --writable are needed");
        if (!misuse && (script == null || pictures == null)) throw new IllegalArgumentException("--script and --pictures are needed");
    }

    private static void say(String line) { System.out.println("[phonehost] " + line); }

    private boolean makeSurface() {
        String error = TestSurface.create(width, height);
        if (error != null) {
            System.err.println("PhoneHost: no offscreen GL surface: " + error);
            return false;
        }
        return true;
    }

    private void start() {
        System.loadLibrary("phonehost_test");
        GameLibrary.load();
        if (resources != null) GameLibrary.setResourceDirectory(resources);
        if (archive != null) openArchive();
        GameLibrary.setWritableDirectory(writable);
    }

    // As an app hands over its packaged asset: the descriptor, the offset, the length; the
    // library keeps its own duplicate, so this one is closed at once.
    private void openArchive() {
        int fd = AssetDescriptor.open(archive);
        long length = new File(archive).length() - archiveOffset;
        say("archive " + archive + ": descriptor " + fd + ", " + length + " bytes at " + archiveOffset);
        GameLibrary.setResourceArchive(fd, archiveOffset, length);
        AssetDescriptor.close(fd);
    }

    private int play() {
        start();
        AppActivity.configure(Path.of(writable), Path.of(pictures));
        String error = ScriptFeed.load(script, width, height);
        if (error != null) {
            System.err.println("PhoneHost: " + error);
            return 2;
        }
        if (!makeSurface() || !openSound()) return 1;
        GameLibrary.surfaceCreated(width, height, DENSITY);
        GameLibrary.surfaceChanged(width, height);
        boolean ok = true;
        for (long frame = 0; !AppActivity.quitAsked(); ++frame) {
            float[] input = ScriptFeed.nextFrame();
            if (input == null) break;
            forward(input);
            GameLibrary.drawFrame(STEP);
            pullSound();
            for (String shot : ScriptFeed.shotsDue()) ok &= saveShot(shot);
            if (frame == pauseAt) goToBackgroundAndBack(frame);
            if (frame == loseContextAt && !loseContext(frame)) return 1;
        }
        closeSound();
        return ok ? 0 : 1;
    }

    // The frame's sound. With --sound its samples go on to the file (16-bit little-endian,
    // left and right interleaved, 44100 frames a second) and its loudness is printed,
    // "[sound] RMS", the root mean square of its samples (0 = silence).
    private void pullSound() {
        GameLibrary.renderAudio(sound, SAMPLE_RATE);
        if (soundOut == null) return;
        double sum = 0;
        try {
            for (short s : sound) {
                sum += (double) s * s;
                soundOut.writeShort(Short.reverseBytes(s));
            }
        } catch (IOException e) {
            System.err.println("PhoneHost: cannot write the sound: " + e);
            soundOut = null;
        }
        System.out.println(String.format(Locale.ROOT, "[sound] %.1f", Math.sqrt(sum / sound.length)));
    }

    private boolean openSound() {
        if (soundFile == null) return true;
        try {
            soundOut = new DataOutputStream(new BufferedOutputStream(new FileOutputStream(soundFile)));
            return true;
        } catch (IOException e) {
            System.err.println("PhoneHost: cannot write the sound: " + e);
            return false;
        }
    }

    private void closeSound() {
        if (soundOut == null) return;
        try {
            soundOut.close();
        } catch (IOException e) {
            System.err.println("PhoneHost: cannot write the sound: " + e);
        }
    }

    private void forward(float[] input) {
        for (int i = 0; i + 3 < input.length; i += 4) {
            int kind = (int) input[i], id = (int) input[i + 1];
            float x = input[i + 2], y = input[i + 3];
            switch (kind) {
                case ScriptFeed.DOWN: GameLibrary.touchDown(id, x, y); break;
                case ScriptFeed.MOVE: GameLibrary.touchMove(id, x, y); break;
                case ScriptFeed.UP: GameLibrary.touchUp(id, x, y); break;
                case ScriptFeed.BACK: GameLibrary.backKey(); break;
                case ScriptFeed.RESIZE: resize((int) x, (int) y); break;
                default: break;
            }
        }
    }

    // The surface changed size (a rotation, a split screen): the view calls surfaceChanged.
    private void resize(int w, int h) {
        String error = TestSurface.resize(w, h);
        if (error != null) {
            System.err.println("PhoneHost: cannot resize the surface: " + error);
            return;
        }
        width = w;
        height = h;
        say("surface changed to " + w + " x " + h);
        GameLibrary.surfaceChanged(w, h);
    }

    // An activity paused and resumed draws no frames meanwhile: its GL thread waits. Its
    // audio callback may still ask for sound (half a second of it here): it must be silence.
    private void goToBackgroundAndBack(long frame) {
        say("pause after frame " + frame);
        GameLibrary.pause();
        GameLibrary.pause();
        for (int i = 0; i < BACKGROUND_PULLS; ++i) pullSound();
        say("resume");
        GameLibrary.resume();
    }

    private boolean loseContext(long frame) {
        say("the GL context is lost after frame " + frame);
        TestSurface.destroy();
        if (!makeSurface()) return false;
        GameLibrary.surfaceCreated(width, height, DENSITY);
        GameLibrary.surfaceChanged(width, height);
        return true;
    }

    private boolean saveShot(String path) {
        byte[] rgb = TestSurface.readPixels();
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        for (int y = 0, i = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x, i += 3) {
                int pixel = ((rgb[i] & 0xff) << 16) | ((rgb[i + 1] & 0xff) << 8) | (rgb[i + 2] & 0xff);
                image.setRGB(x, y, pixel);
            }
        }
        try {
            if (ImageIO.write(image, "png", new File(path))) return true;
        } catch (IOException e) {
            System.err.println("PhoneHost: " + e);
        }
        System.err.println("PhoneHost: cannot save " + path);
        return false;
    }

    // Each mistake once, in the order a careless activity might make them.
    private int misuse() {
        start();
        say("frame before a surface");
        GameLibrary.drawFrame(STEP);
        say("touches before a scene");
        GameLibrary.touchDown(0, 100, 100);
        GameLibrary.touchUp(0, 100, 100);
        GameLibrary.backKey();
        say("null writable directory");
        GameLibrary.setWritableDirectory(null);
        say("an archive at no place, and a file that is no archive");
        GameLibrary.setResourceArchive(-1, 0, 100);
        String notAnArchive = resources + "/Button Tap.wav";
        int fd = AssetDescriptor.open(notAnArchive);
        GameLibrary.setResourceArchive(fd, 0, new File(notAnArchive).length());
        AssetDescriptor.close(fd);
        say("sound pulled without a buffer");
        GameLibrary.renderAudio(null, SAMPLE_RATE);
        say("resume without a pause");
        GameLibrary.resume();
        say("surface of no size");
        GameLibrary.surfaceCreated(0, -5, DENSITY);
        if (!makeSurface()) return 1;
        GameLibrary.surfaceCreated(width, height, DENSITY);
        runFrames(30);
        say("a second surface: the context was lost");
        TestSurface.destroy();
        if (!makeSurface()) return 1;
        GameLibrary.surfaceCreated(width, height, DENSITY);
        runFrames(30);
        say("touch at no number");
        GameLibrary.touchDown(1, Float.NaN, 3);
        GameLibrary.touchUp(7, 10, 10);
        say("pause twice");
        GameLibrary.pause();
        GameLibrary.pause();
        GameLibrary.drawFrame(STEP);
        GameLibrary.resume();
        say("a frame of nonsense length");
        GameLibrary.drawFrame(Float.NaN);
        GameLibrary.drawFrame(-1);
        GameLibrary.drawFrame(1e9f);
        runFrames(30);
        say("done");
        return 0;
    }

    private static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) GameLibrary.drawFrame(STEP);
    }
}
