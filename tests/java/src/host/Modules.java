package host;

import com.velmor3d.player.NativeBridge;

/** The host modules that start-up calls. */
public final class Modules {
  private Modules() {}

  static void register() {
    NativeBridge.modules.put("AppSetting", new AppSetting());
    NativeBridge.modules.put("Account", new Account());
    NativeBridge.modules.put("Network", new Network());
    NativeBridge.modules.put("Push", new Push());
    NativeBridge.modules.put("ExceptionReporter", new ExceptionReporter());
  }

  public record Settings(boolean isDebug, boolean isPowerSaving) {
    @Override
    public String toString() {
      return "{\"isDebug\":" + isDebug + ",\"isPowerSaving\":" + isPowerSaving + "}";
    }
  }

  public static class AppSetting {
    public Settings getSettings() {
      Notes.add("getSettings");
      return new Settings(false, false);
    }
  }

  public static class Account {
    public String currentUin() {
      Notes.add("currentUin");
      return "10001";
    }
  }

  public static class Network {
    public int getType() {
      Notes.add("getType");
      return 2;
    }
  }

  public static class Push {
    public void registerType(long type, long subType) {
      if (type < 0) throw new IllegalArgumentException("no such push \uD83D\uDEAB");
      Notes.add("registerType " + type + " " + subType);
    }
  }

  public static class ExceptionReporter {
    public void report(String type, String reason, String stackTrace, String extraInfo) {
      Notes.add("report " + type + ": " + reason);
    }
  }
}
