/*
 * Tracks which device objects have a living owner and which wait to be deleted. Construction
 * enters an object as owned, and destruction moves it to the abandoned list without touching the
 * device, until DeleteAbandoned runs with the context. DisownAll empties both lists and advances
 * the epoch, which makes every existing Object test false at once. The mutex guards the lists and
 * is also held while the epoch advances.
 */
#include "engine/render/gl/object.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <vector>

namespace Velmor::Gl {
namespace {

struct Ledger {
  std::mutex mutex;
  std::set<Object::Entry> owned;
  std::vector<Object::Entry> abandoned;
};

/// Counts contexts. An empty object has epoch 0.
constinit std::atomic<uint32_t> s_epoch = 1;

/// Never destroyed, since static textures and meshes die at exit in any order.
Ledger& TheLedger() {
  static auto* ledger = new Ledger;
  return *ledger;
}

GLuint Generate(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  return name;
}

}  // namespace

void Object::Delete(const Entry& entry) {
  const GLuint name = entry.second;
  switch (entry.first) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
}

Object::Object(Kind kind) : m_kind(kind), m_name(Generate(kind)), m_epoch(s_epoch) {
  Ledger& ledger = TheLedger();
  const std::lock_guard lock(ledger.mutex);
  ledger.owned.emplace(m_kind, m_name);
}

Object::~Object() {
  // Default-made and moved-from objects hold nothing, so they need neither the ledger nor its
  // lock.
  if (m_epoch == 0) return;
  Ledger& ledger = TheLedger();
  const std::lock_guard lock(ledger.mutex);
  // Checked under the lock, so that DisownAll cannot come between the test and the changes. An
  // object from an earlier epoch must leave the ledger alone: a new context may have given the
  // same name to something else.
  if (m_epoch != s_epoch) return;
  ledger.owned.erase({m_kind, m_name});
  ledger.abandoned.emplace_back(m_kind, m_name);
}

Object::operator bool() const { return m_epoch == s_epoch; }

size_t Object::Count() {
  Ledger& ledger = TheLedger();
  const std::lock_guard lock(ledger.mutex);
  return ledger.owned.size();
}

size_t Object::Count(Kind kind) {
  Ledger& ledger = TheLedger();
  const std::lock_guard lock(ledger.mutex);
  return static_cast<size_t>(std::ranges::count(ledger.owned, kind, &Entry::first));
}

bool Object::AnyAbandoned() {
  Ledger& ledger = TheLedger();
  const std::lock_guard lock(ledger.mutex);
  return !ledger.abandoned.empty();
}

void Object::DeleteAbandoned() {
  Ledger& ledger = TheLedger();
  const std::lock_guard lock(ledger.mutex);
  // Runs under the lock, so an owner dying on another thread waits and is noted after the list has
  // been cleared.
  for (const Entry& entry : ledger.abandoned) Delete(entry);
  ledger.abandoned.clear();
}

std::vector<Object::Entry> Object::DisownAll() {
  Ledger& ledger = TheLedger();
  const std::lock_guard lock(ledger.mutex);
  // Takes the abandoned entries along with the owned ones, since their names mean nothing in a
  // later context.
  std::vector<Entry> entries = std::exchange(ledger.abandoned, {});
  entries.insert(entries.end(), ledger.owned.begin(), ledger.owned.end());
  ledger.owned.clear();
  // An object made in epoch 1 is empty once this reaches 2, and its destructor returns early, so
  // no entry is handed out here and then abandoned as well.
  ++s_epoch;
  return entries;
}

}  // namespace Velmor::Gl
