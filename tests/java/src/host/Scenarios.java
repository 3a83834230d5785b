package host;

import cn.vexapp.ruvex.velmor.bridge.net.SSONetwork;
import com.velmor3d.engine.Engine;
import com.velmor3d.player.NativeBridge;
import com.velmor3d.player.VelmorBridge;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.lang.ref.WeakReference;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.Set;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/**
 * Drives libkivo.so from a real JVM. Each public method is a test, run in a process of its own: {@code java
 * host.Scenarios NAME}.
 */
public final class Scenarios extends Driver {
  /** QueryDeviceImageQualityRsp with image_quality "fluency". */
  private static final byte[] FLUENCY = {0x08, 0x03};

  /** MissionCompleteEvent with uid 77. */
  private static final byte[] MISSION_OF_77 = {0x18, 77};

  /** GetOtherAvatarRsp with a female avatar, who wears the default parts. */
  private static final byte[] A_WOMAN = {0x1a, 2, 0x18, 2};

  private static final byte[] NOISE = {-1, -1, -1, -1, -1, -1, 0x7f};

  private Scenarios(String dataPath) {
    super(dataPath);
  }

  public static void main(String[] arguments) throws Exception {
    System.loadLibrary("kivo");
    Path dataPath = Files.createTempDirectory("kivo-");
    try {
      Scenarios scenarios = new Scenarios(dataPath.toString());
      Scenarios.class.getMethod(arguments[0]).invoke(scenarios);
      scenarios.cdn.stop();
    } catch (Exception error) {
      Notes.print();
      error.printStackTrace();
      Runtime.getRuntime().halt(1);
    }
    try (Stream<Path> files = Files.walk(dataPath)) {
      files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
    }
  }

  public void startsInOrder() {
    Engine.start(settings);
    check(Notes.find("getSettings") < 0, "start-up waits for the first frame");
    Engine.frame(0);
    int previous = -1;
    for (String step : new String[] {
      "getSettings", "handler", "currentUin", "getType", "ready", "registerType 3842 4", "registerType 3842 5"
    }) {
      check(Notes.find(step) > previous, step + " comes in its turn");
      previous = Notes.find(step);
    }
    await("isDebug: False, isPowerSaving: False");

    Engine.resize(1080, 2400);
    Engine.touch(0, 0, 10, 10);
    Engine.touch(0, 2, 10, 10);
    Engine.text("\uD83D\uDE00\n");
    Engine.pause(true);
    Engine.pause(false);
    Engine.frame(1f / 30);
    Engine.stop();
    check(Notes.find("report ") < 0 && Notes.find("log e ") < 0, "no error comes of having no performance SDK");
  }

  public void answersCalls() {
    start();
    check(invoke("SceneLoader", "LoadScene", "Splash", "", 7), "a load is accepted");
    await("answer 7 3 True");
    check(invoke("SceneLoader", "UnloadScene", "Nowhere", 8L), "any number will do for an id");
    await("answer 8 3 False");

    String name = "\uD83D\uDE00 \u732B \u0000 \u00E9";
    check(invoke("Account", "OnChanged", name), "a change of account is accepted");
    await("update uin:" + name);
    Engine.stop();
  }

  /** The whole road: a scene, a server's reply, downloads, an animation, drawing, a file, and the answer. */
  public void takesASnapshot() throws IOException {
    SSONetwork.server = (request, callback) -> {
      if (request.command.equals("Gateway.AvatarSvc_GetOtherAvatar")) {
        reply(new Request(request, callback), A_WOMAN);
      } else {
        refuse(new Request(request, callback)); // The built-in tables will do.
      }
    };
    start();
    invoke("SceneLoader", "LoadScene", "AvatarShotScene", "", 1);
    await("answer 1 3 True");

    check(invoke("AvatarShotBridge", "ShotAvatar", 20002L, 100134, 2), "the call is accepted");
    File file = new File(dataPath, "100134_ShotAvatar.png");
    check(await("answer 2 ") == Notes.find("answer 2 ", file.getPath()), "the answer is the file's path");
    Engine.stop();

    BufferedImage picture = ImageIO.read(file);
    check(picture.getWidth() == 400 && picture.getHeight() == 660, "the size");
    check(picture.getRGB(0, 0) == 0, "the background is clear");
    check(picture.getRGB(200, 330) >>> 24 == 255, "the avatar is in the middle");
    check(Notes.find("report ", "Exception") < 0, "nothing was thrown");
  }

  public void stacksScenes() {
    start();
    invoke("SceneLoader", "LoadScene", "QualitySettings#1", "", 1);
    invoke("SceneLoader", "LoadScene", "QualitySettings#2", "", 2);
    invoke("SceneLoader", "UnloadScene", "QualitySettings#2", 3);
    invoke("SceneLoader", "UnloadScene", "QualitySettings#2", 4);
    check(await("answer 1 3 True") < await("answer 2 3 True"), "loads answer in turn");
    check(await("answer 3 3 True") < await("answer 4 3 False"), "a scene closes once");

    invoke("SceneLoader", "LoadScene", "QualitySettings#1", "", 5);
    await("answer 5 3 True");
    await("the scene is in front already");
    Engine.stop();
    check(Notes.find("report ") < 0, "drawing and stopping with a scene open report nothing");
  }

  public void refusesBadCalls() {
    start();
    onOtherThread(() -> check(!invoke("Network", "OnChanged", 1), "a call from another thread"));
    await("invoke was called on another thread than the main one, module: Network, method: OnChanged");
    check(!invoke("account", "OnChanged", "1"), "an unknown module");
    check(!invoke("Account", "Change", "1"), "an unknown method");
    check(!invoke("Account", "OnChanged"), "too few arguments");
    check(!invoke("Network", "OnChanged", "wifi"), "text for a number");
    check(!invoke("Network", "OnChanged", new Object()), "an object for a number");
    check(!VelmorBridge.handler.invoke("Network", "OnChanged", null), "no argument list");
    check(!VelmorBridge.handler.invoke(null, null, null), "nothing at all");
    await("no such module, name: account");
    await("no such method, name: Change");
    check(invoke("Network", "OnChanged", 1), "the module goes on");
    Engine.stop();
  }

  /** Java's own narrowing would answer each of these under another id: 5, 2, -1, 0 and 5. */
  public void refusesCallbackIdsThatAreNoInts() {
    start();
    for (Object id : new Object[] {4294967301L, 2.75, Long.MAX_VALUE, Double.NaN, new BigInteger("18446744073709551621")}) {
      check(!invoke("SceneLoader", "UnloadScene", "Nowhere", id), id + " is refused");
    }
    await("invoke failed", "a callback id is a whole number of 32 bits, not the long 4294967301");
    await("invoke failed", "not the double 2.75");
    Object noNumber = new Object() {
      @Override
      public String toString() {
        return "the seventh";
      }
    };
    check(!invoke("SceneLoader", "UnloadScene", "Nowhere", noNumber), "an object that is no Number is refused");
    await("invoke failed", "a callback id is a whole number of 32 bits, not the Object the seventh");
    for (Object id : new Object[] {(byte) 1, 2.0f, -3.0, new BigDecimal("4.000")}) {
      check(invoke("SceneLoader", "UnloadScene", "Nowhere", id), id + " is taken");
    }
    for (int id : new int[] {1, 2, -3, 4}) await("answer " + id + " 3 False");
    check(Notes.find("answer 5 ") < 0 && Notes.find("answer 0 ") < 0 && Notes.find("answer -1 ") < 0, "no other");
    Engine.stop();
  }

  /** Start-up finishes, with the defaults of missing modules, whatever the host's modules answer. */
  public void startsThroughAnswersOfTheWrongType() {
    NativeBridge.modules.put("AppSetting", new Object() {
      public Object getSettings() {
        return new Object() {
          @Override
          public String toString() {
            return "{\"isDebug\": \"yes\"}";
          }
        };
      }
    });
    NativeBridge.modules.put("Network", new Object() {
      public String getType() {
        return "wifi";
      }
    });
    NativeBridge.modules.put("Push", new Modules.Push() {
      @Override
      public void registerType(long type, long subType) {
        if (subType == 4) throw new IllegalStateException("no user changes here");
        super.registerType(type, subType);
      }
    });
    start();
    await("AppSetting.getSettings failed, and its default is taken");
    await("Network.getType failed, and its default is taken", "String");
    await("Push.registerType failed, and its default is taken", "no user changes here");
    await("isDebug: False, isPowerSaving: False");
    Engine.stop();
  }

  public void startsThroughMalformedAnswersAndModulesThatThrow() {
    NativeBridge.modules.put("AppSetting", new Object() {
      public Object getSettings() {
        return "{\"isDebug\": tr";
      }
    });
    NativeBridge.modules.put("Account", new Object() {
      public String currentUin() {
        throw new IllegalStateException("nobody is logged in");
      }
    });
    NativeBridge.modules.put("Network", new Object() {
      public Integer getType() {
        return null;
      }
    });
    start();
    await("AppSetting.getSettings failed, and its default is taken");
    await("Account.currentUin failed, and its default is taken", "nobody is logged in");
    await("Network.getType failed, and its default is taken");
    check(invoke("Network", "OnChanged", 2), "the module takes calls");
    Engine.stop();
  }

  public void startsThroughSettingsThatThrow() {
    NativeBridge.modules.put("AppSetting", new Object() {
      public Object getSettings() {
        throw new UnsupportedOperationException("no settings");
      }
    });
    start();
    await("AppSetting.getSettings failed, and its default is taken", "no settings");
    Engine.stop();
  }

  public void takesRepliesAndPushesFromOtherThreads() {
    start();
    Request query = nextRequest();
    check(query.request().command.equals("Gateway.UserSetting_QueryDeviceImageQuality"), "the command");
    check(query.request().withoutLogin && query.request().timeout == 30000, "the flags");
    check(new String(query.request().getData(), StandardCharsets.UTF_8).contains("Java host"), "the device's model");

    reply(query, FLUENCY);
    await("[Thread-1]", "qualityLevel=Low");
    push(3842, 5, MISSION_OF_77);
    await("[Thread-1]", "missionCompleteEvent.uid =77");
    Engine.stop();
  }

  public void survivesNoiseForRepliesAndPushes() {
    start();
    reply(nextRequest(), NOISE);
    await("failed parse protobuffer");
    push(3842, 4, NOISE);
    await("failed parse , type");
    push(3842, 4, (byte[]) null);
    Engine.frame(0);
    Engine.stop();
  }

  public void survivesAHostThatThrowsOrLacksModules() {
    SSONetwork.server = (request, callback) -> {
      throw new IllegalStateException("offline");
    };
    NativeBridge.modules.remove("Network");
    start();
    await("module not found name: Network");
    await("GetQualityLevelFromNet() onError", "offline");

    // The module calls back into the host from inside this call, and that call throws: it is logged, and read as a
    // host without the module.
    check(invoke("NativePushBridge", "RegisterMsgType", -1L, 0L), "the host's failure is its own");
    await("Push.registerType failed, and its default is taken", "IllegalArgumentException",
        "no such push \uD83D\uDEAB");
    check(invoke("NativePushBridge", "RegisterMsgType", 1L, 2L), "the module goes on");
    await("registerType 1 2");
    Engine.stop();
  }

  public void keepsProxiesThroughGarbageCollection() {
    start();
    Request query = nextRequest();
    collect(new WeakReference<>(new Object()));

    reply(query, FLUENCY);
    await("qualityLevel=Low");
    push(3842, 5, MISSION_OF_77);
    await("missionCompleteEvent.uid =77");
    check(invoke("Network", "OnChanged", 1), "the handler still works");

    WeakReference<Object> usedCallback = new WeakReference<>(query.callback());
    query = null;
    collect(usedCallback);
    Engine.stop();
  }

  private static void collect(WeakReference<Object> reference) {
    runUntil(() -> {
      System.gc();
      return reference.get() == null;
    }, "an object that nobody holds to be collected");
  }

  public void stopsCleanly() {
    Set<Thread> before = Thread.getAllStackTraces().keySet();
    start();
    Request unanswered = nextRequest();
    Engine.stop();

    Set<Thread> left = Thread.getAllStackTraces().keySet().stream()
        .filter(thread -> !before.contains(thread))
        .collect(Collectors.toSet());
    check(left.isEmpty(), "threads are left: " + left);

    int notes = Notes.count();
    reply(unanswered, FLUENCY);
    push(3842, 5, MISSION_OF_77);
    check(!invoke("Network", "OnChanged", 1), "calls are refused");
    check(Notes.count() == notes, "late answers do nothing");
  }

  /** A host need not call stop: the module must not keep the process alive, nor crash its exit. */
  public void exitsWithoutAStop() {
    start();
    nextRequest();
  }

  public void explainsMisuse() {
    checkThrows(IllegalStateException.class, "before start", () -> Engine.frame(0));
    checkThrows(IllegalArgumentException.class, "settings", () -> Engine.start(null));
    checkThrows(IllegalArgumentException.class, "dataPath", () -> Engine.start("{}"));
    checkThrows(IllegalArgumentException.class, "NUL", () -> Engine.start("{\"dataPath\":\"/tmp/kivo\\u0000\"}"));
    start();
    checkThrows(IllegalStateException.class, "once", () -> Engine.start(settings));
    checkThrows(IllegalStateException.class, "thread", () -> onOtherThread(Engine::stop));
    checkThrows(IllegalArgumentException.class, "phase", () -> Engine.touch(0, 4, 0, 0));
    checkThrows(IllegalArgumentException.class, "finger", () -> Engine.touch(-1, 0, 0, 0));
    checkThrows(IllegalArgumentException.class, "point", () -> Engine.touch(0, 0, Float.NaN, 0));
    checkThrows(IllegalArgumentException.class, "a frame cannot take", () -> Engine.frame(1e30f));
    Engine.stop();
    checkThrows(IllegalStateException.class, "after stop", () -> Engine.text("a"));
  }
}
