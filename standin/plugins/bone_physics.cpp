/*
 * Parses text commands into one system per skeleton and, at each update, writes the new bone
 * placements straight into the caller's frame. Boot stores the caller's callbacks and has to come
 * first, because a creation reads its texts through them. An update turns the spinning bones, then
 * moves the pinned ones, then draws the capsules. The callbacks, the journal, the systems and the
 * id counter are shared by all entry points without a lock, so calls must come one at a time.
 */
#include "standin/plugins/bone_physics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace Standin::BonePhysics {

// The binary interface

struct Placement {
  float translation[3];
  float rotation[4];
  float scale[3];
};

// The caller's memory, changed in place. A system keeps a reference to it, so it must outlive the
// system, and bone indices must stay below 1024. A changed bone has its modified flag set to 1,
// and nothing here sets it back.
struct Frame {
  Placement world;
  Placement bones[1024];
  uint8_t modified[1024];
};

struct Bone {
  int32_t parent;
  const char* name;
};

struct Trace {
  int32_t system;
  int32_t slot;
  int32_t bone;
  float direction[3];
  float behind;
  float ahead;
};

// The triangle that a trace found. Each of its three corners has four influences: a bone, negative
// when unused, and four floats, which are the position in that bone's space and then the weight.
// The corner weights say where in the triangle the point lies.
struct Patch {
  int32_t bones[3][4];
  float positionAndWeight[3][4][4];
  float cornerWeights[3];
  float point[3];
  float direction[3];
  float origin[3];
};

// The type decides how many floats the values hold: 8 for a sphere, 13 for a capsule and 10 for a
// line, with the colour as the last four.
struct Shape {
  enum Type : int32_t { SPHERE, CAPSULE, LINE };

  int32_t system;
  Type type;
  const float* values;
};

struct Callbacks {
  void (*log)(const char*);
  const char* (*readText)(const char*);
  void (*draw)(const Shape*);
  int32_t (*trace)(const Trace*, Patch*);
};

namespace {

Callbacks s_module;
Journal s_journal;

glm::vec3 VectorOf(const float* values) { return {values[0], values[1], values[2]}; }
// The interface stores x, y, z, w, while the constructor is given w first.
glm::quat RotationOf(const float* values) { return {values[3], values[0], values[1], values[2]}; }

// Scale applies first, then rotation, then translation, so a bone's scale does not stretch its own
// offset from the parent.
glm::mat4 MatrixOf(const Placement& placement) {
  const glm::mat4 moved = glm::translate(glm::mat4(1), VectorOf(placement.translation));
  return glm::scale(moved * glm::mat4_cast(RotationOf(placement.rotation)), VectorOf(placement.scale));
}

class System {
public:
  // Names are copied, so the array of bones may go once this returns. Of two bones with the same
  // name, the later one is found.
  System(int32_t id, const Bone* bones, int32_t boneCount, Frame& frame) : m_id(id), m_frame(frame) {
    for (int32_t bone = 0; bone < boneCount; ++bone) {
      m_ids[bones[bone].name] = bone;
      m_parents.push_back(bones[bone].parent);
    }
  }

  /// False when a line is wrong.
  bool Read(const char* text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      // A missing or malformed number sets the fail bit, which is caught here. A blank line fails
      // too, since it names no bone, but surplus words at the end of a line are ignored.
      if (!ReadCommand(words) || words.fail()) return false;
    }
    return true;
  }

  // The result tells whether the bones were updated. After "settle 2" the first two calls return
  // false and touch nothing, and the third moves the bones.
  bool Update(float seconds) {
    if (m_stepsToSettle > 0) {
      --m_stepsToSettle;
      return false;
    }
    // The order matters: pins are worked out from world matrices that the spins have just changed,
    // and the capsules show the finished pose.
    for (const Spin& spin : m_spins) Turn(spin.bone, spin.degrees * seconds);
    for (Pin& pin : m_pins) Hold(pin);
    for (const Capsule& capsule : m_capsules) Show(capsule);
    return true;
  }

private:
  struct Spin {
    int32_t bone;
    float degrees = 0;
  };

  struct Pin {
    Trace trace;
    bool traced = false;
    std::optional<Patch> patch;
  };

  struct Capsule {
    int32_t bone;
    float y = 0;
    float radius = 0;
    float length = 0;
  };

  bool ReadCommand(std::istream& words) {
    std::string command;
    words >> command;
    if (command == "settle") return static_cast<bool>(words >> m_stepsToSettle);

    std::string boneName;
    words >> boneName;
    if (!m_ids.contains(boneName)) return false;
    const int32_t bone = m_ids.at(boneName);
    if (command == "spin") {
      words >> m_spins.emplace_back(Spin{bone}).degrees;
    } else if (command == "capsule") {
      Capsule& capsule = m_capsules.emplace_back(Capsule{bone});
      words >> capsule.y >> capsule.radius >> capsule.length;
    } else if (command == "skinDrivenBone") {
      Trace& trace = m_pins.emplace_back(Pin{{.system = m_id, .bone = bone}}).trace;
      words >> trace.slot >> trace.direction[0] >> trace.direction[1] >> trace.direction[2];
      words >> trace.behind >> trace.ahead;
    } else {
      return false;
    }
    return true;
  }

  /// -1 stands for what the skeleton hangs from.
  glm::mat4 WorldMatrix(int32_t bone) const {
    // Nothing is cached, so a bone moved earlier in the same update already counts here. The chain
    // of parents must end in a negative index, or the recursion would not stop.
    return bone < 0 ? MatrixOf(m_frame.world) : WorldMatrix(m_parents[bone]) * MatrixOf(m_frame.bones[bone]);
  }

  void Turn(int32_t bone, float degrees) {
    float* rotation = m_frame.bones[bone].rotation;
    // Multiplying on the right turns the bone about its own y axis, on top of its present
    // rotation. At 30 degrees a second, an update of 0.5 seconds adds 15 degrees.
    const glm::quat turned = RotationOf(rotation) * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
    std::ranges::copy(std::array{turned.x, turned.y, turned.z, turned.w}, rotation);
    m_frame.modified[bone] = 1;
  }

  /// The trace waits for the first update, because the module does not know the system's id any sooner.
  void Hold(Pin& pin) {
    // Marked as traced before the answer is known, so a trace that finds nothing is not repeated
    // and its pin leaves the bone alone from then on.
    if (!std::exchange(pin.traced, true)) {
      Patch patch{};
      const int32_t found = s_module.trace(&pin.trace, &patch);
      s_journal.calls.push_back("TraceTriangle " + std::to_string(found));
      if (found) pin.patch = patch;
    }
    if (!pin.patch) return;

    const int32_t bone = pin.trace.bone;
    const glm::vec3 from = WorldMatrix(bone)[3];
    const glm::vec3 to = Skinned(*pin.patch);
    // A translation is relative to the parent, so the world point is taken back through the
    // parent's matrix. For a root bone that is the world placement.
    const glm::vec3 local = glm::inverse(WorldMatrix(m_parents[bone])) * glm::vec4(to, 1);
    std::ranges::copy(std::array{local.x, local.y, local.z}, m_frame.bones[bone].translation);
    m_frame.modified[bone] = 1;
    Draw(Shape::LINE, {from.x, from.y, from.z, to.x, to.y, to.z, 0, 0, 1, 1});
    Draw(Shape::SPHERE, {to.x, to.y, to.z, 0.02f, 1, 0, 0, 1});
  }

  /// Where the traced point is in the world now.
  glm::vec3 Skinned(const Patch& patch) const {
    glm::vec3 point(0);
    for (int corner = 0; corner < 3; ++corner) {
      for (int influence = 0; influence < 4; ++influence) {
        const int32_t bone = patch.bones[corner][influence];
        if (bone < 0) continue;
        const float* bound = patch.positionAndWeight[corner][influence];
        // Both weights multiply: in a corner of weight 0.5, influences of 0.6 and 0.4 add 0.3 and
        // 0.2 of their points. The result is a true average only if the products add up to 1.
        point += glm::vec3(WorldMatrix(bone) * glm::vec4(VectorOf(bound), 1)) * bound[3] * patch.cornerWeights[corner];
      }
    }
    return point;
  }

  void Show(const Capsule& capsule) const {
    const glm::mat4 world = WorldMatrix(capsule.bone);
    const glm::vec3 at = world * glm::vec4(0, capsule.y, 0, 1);
    // Scale in the world matrix can leave the quaternion off unit length.
    const glm::quat turn = glm::normalize(glm::quat_cast(world));
    Draw(Shape::CAPSULE,
         {at.x, at.y, at.z, capsule.radius, capsule.length, turn.x, turn.y, turn.z, turn.w, 0, 1, 0, 1});
  }

  void Draw(Shape::Type type, std::initializer_list<float> values) const {
    // The values live only until the call of Draw ends, so the callback must copy whatever it
    // wants to keep.
    const Shape shape{m_id, type, values.begin()};
    s_module.draw(&shape);
  }

  int32_t m_id;
  Frame& m_frame;
  std::map<std::string, int32_t> m_ids;
  std::vector<int32_t> m_parents;
  int m_stepsToSettle = 0;
  std::vector<Spin> m_spins;
  std::vector<Pin> m_pins;
  std::vector<Capsule> m_capsules;
};

std::map<int32_t, System> s_systems;
int32_t s_nextId = 0;

void RecordBones(const Bone* bones, int32_t boneCount, const Frame& frame) {
  s_journal.bones.clear();
  for (int32_t bone = 0; bone < boneCount; ++bone) {
    std::ostringstream line;
    line << bones[bone].name << ' ' << bones[bone].parent << ' ' << frame.bones[bone].scale[1];
    s_journal.bones.push_back(line.str());
  }
}

}  // namespace

const Journal& GetJournal() { return s_journal; }
const char* ReadText(const char* name) { return s_module.readText(name); }

// Only whether something was found counts; the patch is thrown away. No system needs to exist
// under the given id.
bool TracesTop(int system, int bone) {
  const Trace trace{.system = system, .slot = 6, .bone = bone, .direction = {0, 1, 0}, .behind = 1, .ahead = 1};
  Patch patch{};
  return s_module.trace(&trace, &patch) != 0;
}

extern "C" {

void Boot(decltype(Callbacks::log) log, decltype(Callbacks::readText) readText, decltype(Callbacks::draw) draw,
          decltype(Callbacks::trace) trace) {
  s_module = {log, readText, draw, trace};
  s_journal.calls.push_back("Boot");
  log("bone physics is up");
}

int32_t CreatePhysics(int32_t boneCount, const Bone* bones, Frame* frame, const char* bodyLimit,
                      const char* const* settings, int32_t settingsCount) {
  RecordBones(bones, boneCount, *frame);
  // Built under the next id, which is used up only on success: if the first creation fails it
  // returns -1, and the next good one still gets 0.
  System system(s_nextId, bones, boneCount, *frame);
  // The settings must be followed by a null entry: with two of them, settings[2] has to be null.
  bool isSound = system.Read(ReadText(bodyLimit)) && settings[settingsCount] == nullptr;
  std::string names = bodyLimit;
  for (int32_t i = 0; i < settingsCount; ++i) {
    // After the first failure no further text is read, but the names still go into the journal.
    isSound = isSound && system.Read(ReadText(settings[i]));
    names += std::string(" ") + settings[i];
  }

  const int32_t id = isSound ? s_nextId++ : -1;
  if (isSound) s_systems.emplace(id, std::move(system));
  s_journal.calls.push_back("CreatePhysics " + std::to_string(id) + " " + names);
  return id;
}

int32_t UpdatePhysics(int32_t id, float seconds) {
  const auto found = s_systems.find(id);
  // An unknown id gives 0, the same answer as a system that is still settling.
  return found != s_systems.end() && found->second.Update(seconds);
}

void DisposePhysics(int32_t id) {
  s_systems.erase(id);
  s_journal.calls.push_back("DisposePhysics " + std::to_string(id));
}

}  // extern "C"

}  // namespace Standin::BonePhysics
