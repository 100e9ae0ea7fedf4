package org.makeover.game;

// The game library's entry points, as an activity calls them (docs/phone-host.md).
// Coordinates are the surface's pixels, origin top left; times in seconds.
public final class GameLibrary {
    private GameLibrary() {}

    // Loads libmakeover.so: its JNI_OnLoad makes the game and writes the start-up line.
    public static void load() { System.loadLibrary("makeover"); }

    // Before the first surface.
    public static native void setResourceDirectory(String path);
    public static native void setWritableDirectory(String path);
    // The resources as one archive: an uncompressed asset of the package, `length` bytes at
    // `offset` in the file `fd` is open on (AssetFileDescriptor's descriptor, start offset
    // and length). The library keeps a duplicate of the descriptor: the caller may close it.
    public static native void setResourceArchive(int fd, long offset, long length);

    // On the GL thread, with the surface's context current.
    public static native void surfaceCreated(int width, int height, float density);
    public static native void surfaceChanged(int width, int height);
    public static native void drawFrame(float secondsSinceLast);

    // From any thread: queued for the next frame.
    public static native void touchDown(int id, float x, float y);
    public static native void touchMove(int id, float x, float y);
    public static native void touchUp(int id, float x, float y);
    public static native void touchCancel(int id);
    public static native void backKey();
    public static native void pause();
    public static native void resume();

    // From the audio thread, as an audio callback asks for its next buffer: fills the whole
    // buffer with what plays now, 16-bit stereo (left, right interleaved) at sampleRate.
    public static native void renderAudio(short[] buffer, int sampleRate);
}
