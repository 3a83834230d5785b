package com.velmor3d.player;

import host.Notes;
import java.util.List;

public class VelmorBridge {
  public interface InvocationHandler {
    boolean invoke(String module, String method, List<Object> arguments);
  }

  public static volatile InvocationHandler handler;

  public static void setInvocationHandler(InvocationHandler handler) {
    VelmorBridge.handler = handler;
    Notes.add("handler");
  }

  public static void invokeCallback(int id, int typeCode, String text) {
    Notes.add("answer " + id + " " + typeCode + " " + text);
  }
}
