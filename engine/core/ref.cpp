/*
 * Gives each object a slot in a table and raises the slot's generation at release, so that older
 * handles stop matching.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace Velmor {

Handle ObjectTable::Reserve() {
  if (s_free.empty()) {
    s_free.push_back(static_cast<uint32_t>(s_slots.size()));
    s_slots.push_back({nullptr, 1});
  }
  const uint32_t slot = s_free.back();
  s_free.pop_back();
  return {slot, s_slots[slot].generation};
}

void ObjectTable::Release(Handle handle) {
  Slot& slot = s_slots[handle.slot];
  // A handle released before, as by Expire and then the destructor, stops here, so its slot is not
  // listed as free twice.
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  // 4294967295 wraps to 0, which Find takes for no object.
  if (++slot.generation == 0) slot.generation = 1;
  s_free.push_back(handle.slot);
}

Object::Object() : m_handle(ObjectTable::Reserve()) { ObjectTable::Fill(m_handle, this); }

Object::Object(const Object& original) : m_handle(ObjectTable::Remap(original.m_handle)) {
  if (m_handle == original.m_handle) m_handle = ObjectTable::Reserve();
  ObjectTable::Fill(m_handle, this);
}

void ThrowNullReference(const std::type_info& type) {
  throw NullReference("the " + TypeName(type) + " is missing or has been destroyed");
}

}  // namespace Velmor
