package host;

import cn.vexapp.ruvex.velmor.bridge.net.SSOCallback;
import cn.vexapp.ruvex.velmor.bridge.net.SSONetwork;
import cn.vexapp.ruvex.velmor.bridge.net.SSORequest;
import cn.vexapp.ruvex.velmor.bridge.net.SSOResponse;
import cn.vexapp.ruvex.velmor.bridge.push.Push;
import cn.vexapp.ruvex.velmor.bridge.push.PushContent;
import com.velmor3d.engine.Engine;
import com.velmor3d.player.VelmorBridge;
import java.time.Duration;
import java.time.Instant;
import java.util.Arrays;
import java.util.Queue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.BooleanSupplier;

/** What the scenarios are written with: the host's side of each exchange, and checks. */
abstract class Driver {
  record Request(SSORequest request, SSOCallback callback) {}

  /** Only a failing run waits this long; an emulated processor is given longer by kivo.patience, in seconds. */
  private static final Duration PATIENCE = Duration.ofSeconds(Long.getLong("kivo.patience", 60));

  final Queue<Request> requests = new ConcurrentLinkedQueue<>();
  final Cdn cdn = new Cdn();
  final String dataPath;
  final String settings;

  Driver(String dataPath) {
    this.dataPath = dataPath;
    settings = """
        {"dataPath": "%s", "cdnUrl": "%s", "width": 750, "height": 1334, "device": {"model": "Java host"}}
        """.formatted(dataPath, cdn.url());
    Modules.register();
    SSONetwork.server = (request, callback) -> requests.add(new Request(request, callback));
  }

  void start() {
    Engine.start(settings);
    await("registerType 3842 5");
  }

  static boolean invoke(String module, String method, Object... arguments) {
    return VelmorBridge.handler.invoke(module, method, Arrays.asList(arguments));
  }

  Request nextRequest() {
    runUntil(() -> !requests.isEmpty(), "a request");
    return requests.remove();
  }

  static void reply(Request request, byte... data) {
    SSOResponse response = new SSOResponse();
    response.success = true;
    response.data = data;
    onOtherThread(() -> request.callback().onResult(response));
  }

  static void refuse(Request request) {
    SSOResponse response = new SSOResponse();
    response.code = 503;
    response.message = "not served";
    onOtherThread(() -> request.callback().onResult(response));
  }

  static void push(long type, long subType, byte... body) {
    PushContent push = new PushContent();
    push.type = type;
    push.subType = subType;
    push.body = body;
    onOtherThread(() -> Push.callback.onResult(push));
  }

  /** Runs the action on a new thread, waits for it, and throws what it threw. */
  static void onOtherThread(Runnable action) {
    try {
      CompletableFuture.runAsync(action, task -> new Thread(task).start()).join();
    } catch (CompletionException error) {
      throw (RuntimeException) error.getCause();
    }
  }

  /** Runs frames until the module has said something that contains all the texts, and returns its position. */
  static int await(String... texts) {
    runUntil(() -> Notes.find(texts) >= 0, Arrays.toString(texts));
    return Notes.find(texts);
  }

  static void runUntil(BooleanSupplier done, String what) {
    Instant deadline = Instant.now().plus(PATIENCE);
    while (!done.getAsBoolean()) {
      check(Instant.now().isBefore(deadline), "waiting for " + what);
      Engine.frame(1f / 30);
      Thread.yield();
    }
  }

  static void check(boolean holds, String what) {
    if (!holds) throw new AssertionError(what);
  }

  static void checkThrows(Class<? extends RuntimeException> type, String text, Runnable action) {
    try {
      action.run();
    } catch (RuntimeException error) {
      check(error.getClass() == type && error.getMessage().contains(text), "expected " + text + ", not " + error);
      return;
    }
    throw new AssertionError("nothing was thrown for " + text);
  }
}
