package com.velmor3d.player;

public class JsonConvert {
  /** This host's records print themselves as JSON. */
  public static String serializeObject(Object value) {
    return String.valueOf(value);
  }
}
