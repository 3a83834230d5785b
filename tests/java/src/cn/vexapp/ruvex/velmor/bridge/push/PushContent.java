package cn.vexapp.ruvex.velmor.bridge.push;

public class PushContent {
  public long type;
  public long subType;
  public byte[] body;
}
