// The records of the live windows, found by handle: the library's own view
// of the window table, so that its lookups need no call. A handle holds a
// slot's index and the generation of its occupant; a slot that is given out
// again counts its generation up, so an old handle finds no record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tavwin/window_table.h"

namespace tavwin {

class WindowSlots {
 public:
  // A new record in a free slot. The records are allocated one by one, so a
  // new one lies where the allocator has memory at hand.
  WindowRecord& Add();

  WindowRecord* Find(HWND window) {
    const auto value = reinterpret_cast<uintptr_t>(window);
    const auto low = static_cast<uint32_t>(value);
    if (low < kFirstHandle || (low - kFirstHandle) % kHandleStep != 0) return nullptr;
    const size_t index = (low - kFirstHandle) / kHandleStep;
    if (index >= m_slots.size()) return nullptr;
    const Slot& slot = m_slots[index];
    return slot.generation == static_cast<uint32_t>(value >> 32) ? slot.record.get() : nullptr;
  }

  // The handle is stale before the record's destructor runs.
  void Remove(HWND window);

  size_t Count() const { return m_count; }

 private:
  struct Slot {
    uint32_t generation = 0;
    std::unique_ptr<WindowRecord> record;
  };

  static constexpr uintptr_t kFirstHandle = 0x10000;
  static constexpr uintptr_t kHandleStep = 4;

  static HWND HandleOf(uint32_t index, uint32_t generation) {
    return reinterpret_cast<HWND>((static_cast<uintptr_t>(generation) << 32) | (kFirstHandle + kHandleStep * index));
  }
  std::vector<Slot> m_slots;
  std::vector<uint32_t> m_freeSlots;
  size_t m_count = 0;
};

// Made on first use and never destroyed. The pointer is null from load time,
// before any constructor runs, so a lookup pays for a test only.
extern WindowSlots* theWindowSlots __attribute__((visibility("hidden")));
WindowSlots& MakeWindowSlots() __attribute__((visibility("hidden")));

inline WindowSlots& Slots() { return theWindowSlots ? *theWindowSlots : MakeWindowSlots(); }

// FindWindowRecord inside the library.
inline WindowRecord* FindRecord(HWND window) { return Slots().Find(window); }

}  // namespace tavwin
