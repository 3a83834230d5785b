package cn.vexapp.ruvex.velmor.bridge.net;

public class SSORequest {
  public String command;
  public boolean withoutLogin;
  public long timeout;
  private byte[] data;

  public void setData(byte[] data) {
    this.data = data;
  }

  public byte[] getData() {
    return data;
  }
}
