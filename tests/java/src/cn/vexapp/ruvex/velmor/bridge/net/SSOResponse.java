package cn.vexapp.ruvex.velmor.bridge.net;

public class SSOResponse {
  public boolean success;
  public int code;
  public String message;
  public byte[] data;
}
