package cn.vexapp.ruvex.velmor.bridge.push;

public class Push {
  public static volatile IPushCallback callback;

  public static void setCallback(IPushCallback callback) {
    Push.callback = callback;
  }
}
