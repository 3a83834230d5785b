package cn.vexapp.ruvex.velmor;

public interface NativeCallback {
  void onResult(Object value);
}
