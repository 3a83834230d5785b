package cn.vexapp.ruvex.velmor.bridge.net;

public interface SSOCallback {
  void onResult(SSOResponse response);
}
