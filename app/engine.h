// The module's front door: the seven calls that a host makes. Engine.java hands its calls straight to these, and the
// stand-in host makes them itself. A Java back end must have been installed (engine/java/java.h).
//
// The thread that calls Start is the main thread, and makes all the other calls. A call at the wrong time or from the
// wrong thread throws Misuse, and one with a bad value std::invalid_argument; neither changes anything.
#pragma once

#include <stdexcept>
#include <string_view>

namespace Kivo {

class Engine {
public:
  class Misuse : public std::logic_error {
  public:
    using std::logic_error::logic_error;
  };

  enum Phase { BEGAN, MOVED, ENDED, CANCELLED };

  /// Takes the settings of settings.h, as JSON. Succeeds once in a process. Start-up runs in the first frame.
  static void Start(std::string_view settingsJson);

  /// Runs one frame, `seconds` after the last: at most a day. It draws into the EGL context that is current, if there
  /// is one.
  static void Frame(float seconds);

  static void Pause(bool paused);
  static void Resize(int width, int height);

  /// In pixels from the top left corner; `phase` is a Phase.
  static void Touch(int finger, int phase, float x, float y);

  /// Goes to the focused text field. "\b" deletes, and "\n" submits.
  static void Text(std::string_view typed);

  /// Disarms the proxies that the host holds, cancels every routine and download, and joins every thread.
  static void Stop();
};

}  // namespace Kivo
