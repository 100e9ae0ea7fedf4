package org.makeover.host;

// What an app's AssetFileDescriptor gives for an uncompressed asset: a descriptor open on
// the package, here on a plain file (the native test helper opens it).
final class AssetDescriptor {
    private AssetDescriptor() {}

    // The descriptor, or -1 when the file cannot be opened.
    static native int open(String path);
    static native void close(int fd);
}
