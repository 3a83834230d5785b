package com.velmor3d.player;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

public class NativeBridge {
  public static final Map<String, Object> modules = new ConcurrentHashMap<>();

  public static Object getModule(String name) {
    return modules.get(name);
  }
}
