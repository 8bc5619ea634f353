// The msctls_updown32 class: a position within a range, stepped by the arrows
// and shown in a buddy window. With UDS_SETBUDDYINT the buddy's text is the
// position: rewritten whenever the position is set or stepped, and read
// before a step. UDS_AUTOBUDDY takes the previous sibling as the buddy.
// With UDS_ALIGNRIGHT (UDS_ALIGNLEFT) the up-down moves to the right (left)
// edge inside its buddy's rectangle, as high as the buddy, and the buddy is
// narrowed by the up-down's width. With UDS_ARROWKEYS the up-down takes the
// Up and Down keys pressed in its buddy as clicks of its arrows.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "controls/control_procs.h"
#include "tavwin/control_messages.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {
namespace {

struct UpDownState final : WindowClassState {
  // The default range runs from 100 down to 0, as Win32's does.
  int minimum = 100;
  int maximum = 0;
  int position = 0;
  int base = 10;
  HWND buddy = nullptr;
  std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}};

  int Low() const { return std::min(minimum, maximum); }
  int High() const { return std::max(minimum, maximum); }
  bool InRange(long value) const { return value >= Low() && value <= High(); }
  int Clamp(long long value) const { return static_cast<int>(std::clamp<long long>(value, Low(), High())); }

  void Describe(const WindowRecord&, std::string& out) const override {
    out += " pos=" + std::to_string(position) + " range=" + std::to_string(minimum) + ".." + std::to_string(maximum);
    if (base != 10) out += " base=" + std::to_string(base);
    if (buddy) out += " buddy=" + std::to_string(GetDlgCtrlID(buddy));
  }
};

bool SetsBuddyInt(HWND window) { return (GetWindowLongPtrA(window, GWL_STYLE) & UDS_SETBUDDYINT) != 0; }

// "%d", or "0x%04X" in base 16.
std::string FormatPosition(const UpDownState& state) {
  char text[32];
  char* end = nullptr;
  if (state.base == 16) {
    char digits[16];
    char* digitsEnd = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(state.position), 16).ptr;
    const auto count = static_cast<size_t>(digitsEnd - digits);
    end = std::copy_n("0x", 2, text);
    if (count < 4) end = std::fill_n(end, 4 - count, '0');
    end = std::transform(digits, digitsEnd, end,
                         [](char ch) { return ch >= 'a' ? static_cast<char>(ch - 'a' + 'A') : ch; });
  } else {
    end = std::to_chars(text, text + sizeof text, state.position).ptr;
  }
  return std::string(text, end);
}

void WriteBuddy(HWND window, const UpDownState& state) {
  if (!SetsBuddyInt(window) || !IsWindow(state.buddy)) return;
  SetWindowTextA(state.buddy, FormatPosition(state).c_str());
}

// Takes the buddy's number as the position; false, leaving the position as
// it was, when the text is not a whole number within the range.
bool ReadBuddy(HWND window, UpDownState& state) {
  if (!SetsBuddyInt(window) || !IsWindow(state.buddy)) return true;
  const int length = GetWindowTextLengthA(state.buddy);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(state.buddy, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, state.base);
  if (errno != 0 || *end != '\0' || !state.InRange(value)) return false;
  state.position = static_cast<int>(value);
  return true;
}

LRESULT SetPosition(HWND window, UpDownState& state, long long position) {
  const int old = state.position;
  state.position = state.Clamp(position);
  WriteBuddy(window, state);
  return old;
}

LRESULT SetAccels(UpDownState& state, WPARAM count, LPARAM accels) {
  const auto* given = reinterpret_cast<const UDACCEL*>(accels);
  if (count == 0 || !given) return FALSE;
  state.accels.assign(given, given + count);
  return TRUE;
}

LRESULT GetAccels(const UpDownState& state, WPARAM count, LPARAM accels) {
  auto* out = reinterpret_cast<UDACCEL*>(accels);
  if (out) std::copy_n(state.accels.begin(), std::min<size_t>(count, state.accels.size()), out);
  return static_cast<LRESULT>(state.accels.size());
}

void NotifyScroll(HWND window, const UpDownState& state, UINT code) {
  const UINT message = (GetWindowLongPtrA(window, GWL_STYLE) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  SendMessageA(GetParent(window), message, MAKEWPARAM(code, state.position), reinterpret_cast<LPARAM>(window));
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)); }

// Moves a window to a rectangle given in screen coordinates.
void MoveToScreenRect(HWND window, const RECT& screen) {
  RECT parent{};
  if (!(StyleOf(window) & WS_CHILD) || !GetWindowRect(GetParent(window), &parent)) parent = RECT{};
  SetWindowPos(window, nullptr, screen.left - parent.left, screen.top - parent.top, screen.right - screen.left,
               screen.bottom - screen.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void AlignToBuddy(HWND upDown, HWND buddy) {
  const DWORD style = StyleOf(upDown);
  if (!(style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) || !IsWindow(buddy)) return;
  RECT own{};
  RECT area{};
  GetWindowRect(upDown, &own);
  GetWindowRect(buddy, &area);
  const LONG width = std::min(own.right - own.left, area.right - area.left);
  RECT narrowed = area;
  RECT placed = area;
  if (style & UDS_ALIGNRIGHT) {
    narrowed.right -= width;
    placed.left = narrowed.right;
  } else {
    narrowed.left += width;
    placed.right = narrowed.left;
  }
  MoveToScreenRect(buddy, narrowed);
  MoveToScreenRect(upDown, placed);
}

// The buddies whose keys an up-down takes, with the procedure each had.
struct KeyLink {
  HWND upDown = nullptr;
  WNDPROC original = nullptr;
};

std::unordered_map<HWND, KeyLink>& KeyLinks() {
  static auto* links = new std::unordered_map<HWND, KeyLink>;
  return *links;
}

LRESULT BuddyKeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto link = KeyLinks().find(window);
  if (link == KeyLinks().end()) return DefWindowProcA(window, message, wParam, lParam);
  const KeyLink taken = link->second;
  if (message == WM_NCDESTROY) KeyLinks().erase(window);
  if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && IsWindowEnabled(taken.upDown)) {
    StepUpDown(taken.upDown, wParam == VK_UP);
    return 0;
  }
  return CallWindowProcA(taken.original, window, message, wParam, lParam);
}

void TakeKeysOf(HWND upDown, HWND buddy) {
  if (!(StyleOf(upDown) & UDS_ARROWKEYS) || !IsWindow(buddy) || KeyLinks().count(buddy)) return;
  const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(buddy, GWLP_WNDPROC));
  KeyLinks()[buddy] = KeyLink{upDown, original};
  SetWindowLongPtrA(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyKeyProc));
}

// Gives the buddy its own procedure back, unless another one replaced ours.
void LeaveKeysOf(HWND upDown, HWND buddy) {
  const auto link = KeyLinks().find(buddy);
  if (link == KeyLinks().end() || link->second.upDown != upDown) return;
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(buddy, GWLP_WNDPROC)) == &BuddyKeyProc) {
    SetWindowLongPtrA(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link->second.original));
  }
  KeyLinks().erase(link);
}

HWND SetBuddy(HWND upDown, UpDownState& state, HWND buddy) {
  const HWND old = state.buddy;
  LeaveKeysOf(upDown, old);
  state.buddy = buddy;
  AlignToBuddy(upDown, buddy);
  TakeKeysOf(upDown, buddy);
  return old;
}

}  // namespace

void StepUpDown(HWND upDown, bool up) {
  auto* state = StateOf<UpDownState>(FindRecord(upDown));
  if (!state) return;
  ReadBuddy(upDown, *state);
  // The up arrow moves toward the maximum, also when it is below the minimum.
  int delta = static_cast<int>(state->accels.front().nInc);
  if (!up) delta = -delta;
  if (state->minimum > state->maximum) delta = -delta;
  NMUPDOWN change{};
  change.iPos = state->position;
  change.iDelta = delta;
  if (NotifyParent(upDown, change.hdr, UDN_DELTAPOS) == 0 && (state = StateOf<UpDownState>(FindRecord(upDown)))) {
    SetPosition(upDown, *state, static_cast<long long>(state->position) + change.iDelta);
  }
  if ((state = StateOf<UpDownState>(FindRecord(upDown)))) {
    NotifyScroll(upDown, *state, SB_THUMBPOSITION);
    NotifyScroll(upDown, *state, SB_ENDSCROLL);
  }
}

LRESULT UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) InstallWindowState<UpDownState>(window);
  WindowRecord* record = FindRecord(window);
  if (!record) return 0;
  auto* state = StateOf<UpDownState>(record);
  if (!state) return DefWindowProcOf(*record, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      if (StyleOf(window) & UDS_AUTOBUDDY) SetBuddy(window, *state, GetWindow(window, GW_HWNDPREV));
      return 0;
    case WM_DESTROY: LeaveKeysOf(window, state->buddy); return 0;
    case UDM_SETRANGE32:
      state->minimum = static_cast<int>(wParam);
      state->maximum = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = state->minimum;
      if (lParam) *reinterpret_cast<int*>(lParam) = state->maximum;
      return 0;
    case UDM_SETPOS32: return SetPosition(window, *state, static_cast<int>(lParam));
    case UDM_GETPOS32: {
      const bool valid = ReadBuddy(window, *state);
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = valid ? FALSE : TRUE;
      return state->position;
    }
    case UDM_SETBUDDY: return reinterpret_cast<LRESULT>(SetBuddy(window, *state, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(state->buddy);
    case UDM_SETACCEL: return SetAccels(*state, wParam, lParam);
    case UDM_GETACCEL: return GetAccels(*state, wParam, lParam);
    case UDM_SETBASE: {
      if (wParam != 10 && wParam != 16) return 0;
      const int old = state->base;
      state->base = static_cast<int>(wParam);
      return old;
    }
    case UDM_GETBASE: return state->base;
    default: return DefWindowProcOf(*record, message, wParam, lParam);
  }
}

}  // namespace tavwin
