package org.makeover.host;

// A GL surface for a JVM that has none: the native test helper makes an OpenGL ES 2.0
// context drawing into an offscreen pbuffer, current on the calling thread.
final class TestSurface {
    private TestSurface() {}

    // Null when the context is made and current, else why it could not be.
    static native String create(int width, int height);
    // The context and everything in it go, as when a phone takes the surface away.
    static native void destroy();

    // A new surface of another size for the same context; null, or why it failed.
    static native String resize(int width, int height);
    // What the surface shows: RGB, rows from the top.
    static native byte[] readPixels();
}
