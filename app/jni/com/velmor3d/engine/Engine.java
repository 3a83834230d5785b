package com.velmor3d.engine;

/**
 * Runs the module. Load the native library first: {@code System.loadLibrary("kivo")}.
 *
 * <p>The thread that calls {@link #start} is the main thread and makes all the other calls. A call before start, after
 * stop or from another thread throws {@link IllegalStateException}, and one with a bad value {@link
 * IllegalArgumentException}.
 */
public final class Engine {
  private Engine() {}

  /**
   * Succeeds once in a process. Start-up runs in the first frame.
   *
   * @param settingsJson {@code dataPath} (required), {@code width}, {@code height}, {@code cdnUrl}, {@code device} and
   *     {@code performance}
   */
  public static native void start(String settingsJson);

  /** Runs one frame. It draws into the EGL context that is current on this thread, or else off-screen. */
  public static native void frame(float seconds);

  public static native void pause(boolean paused);

  public static native void resize(int width, int height);

  /** The phase is 0 began, 1 moved, 2 ended or 3 cancelled. Positions are pixels from the top left corner. */
  public static native void touch(int finger, int phase, float x, float y);

  /** A turn of a mouse wheel over a point, pixels from the top left; the deltas are in lines, y positive away from the user. */
  public static native void scroll(float x, float y, float deltaX, float deltaY);

  /** Goes to the focused text field. "\b" deletes, and "\n" submits. */
  public static native void text(String typed);

  /** Ends the module and its threads. Callbacks that the host still holds do nothing from then on. */
  public static native void stop();
}
