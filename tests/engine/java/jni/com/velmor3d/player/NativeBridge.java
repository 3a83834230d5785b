package com.velmor3d.player;

/** The least host that the benchmark of host calls needs: every module is the one fixture object. */
public class NativeBridge {
  private static final Object MODULE = new fixture.Subject();

  public static Object getModule(String name) {
    return MODULE;
  }
}
