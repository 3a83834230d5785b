package cn.vexapp.ruvex.velmor.bridge.push;

public interface IPushCallback {
  void onResult(PushContent push);
}
