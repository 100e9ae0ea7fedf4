package org.makeover.host;

// A scripted session (the desktop program's script format, read and played by the same
// native code) as a phone's input: per frame, the touches and keys to forward, in the
// surface's pixels with the origin top left, then the screenshots due after the frame.
final class ScriptFeed {
    private ScriptFeed() {}

    static final int DOWN = 0, MOVE = 1, UP = 2, BACK = 3, RESIZE = 4;

    // Null when the script is read, else the reason ("FILE:LINE: what is wrong").
    static native String load(String path, int width, int height);
    // This frame's input as (kind, id, x, y) groups; null once the session is over.
    static native float[] nextFrame();
    // Paths of the screenshots to take of the frame just drawn.
    static native String[] shotsDue();
}
