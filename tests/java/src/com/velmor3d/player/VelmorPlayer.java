package com.velmor3d.player;

import host.Notes;

public class VelmorPlayer {
  private static final VelmorPlayer INSTANCE = new VelmorPlayer();

  public static VelmorPlayer getInstance() {
    return INSTANCE;
  }

  public void onVelmorInitialized() {
    Notes.add("ready");
  }
}
