package cn.vexapp.ruvex.velmor.bridge.net;

import java.util.function.BiConsumer;

public class SSONetwork {
  public static volatile BiConsumer<SSORequest, SSOCallback> server;

  public static void sendRequest(SSORequest request, SSOCallback callback) {
    server.accept(request, callback);
  }
}
