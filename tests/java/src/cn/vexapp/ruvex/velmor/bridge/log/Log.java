package cn.vexapp.ruvex.velmor.bridge.log;

import host.Notes;

public class Log {
  public static void d(String tag, String message) {
    Notes.add("log d " + tag + " " + message);
  }

  public static void i(String tag, String message) {
    Notes.add("log i " + tag + " " + message);
  }

  public static void w(String tag, String message) {
    Notes.add("log w " + tag + " " + message);
  }

  public static void e(String tag, String message) {
    Notes.add("log e " + tag + " " + message);
  }
}
