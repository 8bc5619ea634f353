// Message maps: the tables through which a CCmdTarget finds the handler of a
// command, a notification or a window message, written with the usual
// macros. Each entry holds a thunk made for its handler's signature, so a
// handler is always called through its own type.
#pragma once

#include "tavwin/win_types.h"

class CCmdTarget;
struct NMHDR;
struct WINDOWPOS;
struct CREATESTRUCTA;

namespace tavwin {

// What a thunk gets of the message it dispatches, and where it answers.
struct MessageCall {
  UINT id = 0;            // the command or control id
  void* extra = nullptr;  // an AFX_NOTIFY for a WM_NOTIFY entry
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;  // the answer of a window-message handler
};

// Calls the handler; FALSE when it could not be called.
using MessageThunk = BOOL (*)(CCmdTarget* target, MessageCall& call);

}  // namespace tavwin

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY or the window message
  UINT nCode;     // the notification code (its low 16 bits); 0 for window messages
  UINT nID;       // first control id of the entry; 0 for window messages
  UINT nLastID;   // last control id of a range
  tavwin::MessageThunk pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// The extra argument of OnCmdMsg for a WM_NOTIFY.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// Filled by OnCmdMsg instead of calling the handler, when given.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  const AFX_MSGMAP_ENTRY* pEntry;
};

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

#define afx_msg

namespace tavwin::msgmap {

template <typename Handler>
struct MemberOf;
template <typename Class, typename Result, typename... Args>
struct MemberOf<Result (Class::*)(Args...)> {
  using type = Class;
};

// The target as the class that declares the handler; the map that holds the
// entry belongs to that class or to one derived from it.
template <auto Handler>
auto* Target(CCmdTarget* target) {
  return static_cast<typename MemberOf<decltype(Handler)>::type*>(target);
}

template <auto Handler>
BOOL Command(CCmdTarget* target, MessageCall&) {
  (Target<Handler>(target)->*Handler)();
  return TRUE;
}

template <auto Handler>
BOOL CommandRange(CCmdTarget* target, MessageCall& call) {
  (Target<Handler>(target)->*Handler)(call.id);
  return TRUE;
}

template <auto Handler>
BOOL Notify(CCmdTarget* target, MessageCall& call) {
  // OnCmdMsg may come from the host with any extra pointer.
  auto* notify = static_cast<AFX_NOTIFY*>(call.extra);
  if (!notify || !notify->pNMHDR || !notify->pResult) return FALSE;
  (Target<Handler>(target)->*Handler)(notify->pNMHDR, notify->pResult);
  return TRUE;
}

template <auto Handler>
BOOL Message(CCmdTarget* target, MessageCall& call) {
  call.result = (Target<Handler>(target)->*Handler)(call.wParam, call.lParam);
  return TRUE;
}

template <auto Handler>
BOOL Create(CCmdTarget* target, MessageCall& call) {
  call.result = (Target<Handler>(target)->*Handler)(reinterpret_cast<CREATESTRUCTA*>(call.lParam));
  return TRUE;
}

template <auto Handler>
BOOL Destroy(CCmdTarget* target, MessageCall&) {
  (Target<Handler>(target)->*Handler)();
  return TRUE;
}

template <auto Handler>
BOOL Size(CCmdTarget* target, MessageCall& call) {
  (Target<Handler>(target)->*Handler)(static_cast<UINT>(call.wParam), static_cast<short>(LOWORD(call.lParam)),
                                      static_cast<short>(HIWORD(call.lParam)));
  return TRUE;
}

template <auto Handler>
BOOL WindowPosChanging(CCmdTarget* target, MessageCall& call) {
  (Target<Handler>(target)->*Handler)(reinterpret_cast<WINDOWPOS*>(call.lParam));
  return TRUE;
}

}  // namespace tavwin::msgmap

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                    \
  { 0, 0, 0, 0, nullptr }                                                    \
  }                                                                          \
  ;                                                                          \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

#define TAV_COMMAND_ENTRY(message, code, id, lastId, thunk) \
  {message, static_cast<WORD>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), thunk},

#define ON_COMMAND(id, memberFxn) TAV_COMMAND_ENTRY(WM_COMMAND, CN_COMMAND, id, id, &tavwin::msgmap::Command<memberFxn>)
#define ON_CONTROL(code, id, memberFxn) TAV_COMMAND_ENTRY(WM_COMMAND, code, id, id, &tavwin::msgmap::Command<memberFxn>)
#define ON_CONTROL_RANGE(code, id, lastId, memberFxn) \
  TAV_COMMAND_ENTRY(WM_COMMAND, code, id, lastId, &tavwin::msgmap::CommandRange<memberFxn>)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn) TAV_COMMAND_ENTRY(WM_NOTIFY, code, id, id, &tavwin::msgmap::Notify<memberFxn>)

#define ON_MESSAGE(message, memberFxn) {message, 0, 0, 0, &tavwin::msgmap::Message<memberFxn>},
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &tavwin::msgmap::Create<&ThisClass::OnCreate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &tavwin::msgmap::Destroy<&ThisClass::OnDestroy>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &tavwin::msgmap::Size<&ThisClass::OnSize>},
#define ON_WM_WINDOWPOSCHANGING() \
  {WM_WINDOWPOSCHANGING, 0, 0, 0, &tavwin::msgmap::WindowPosChanging<&ThisClass::OnWindowPosChanging>},
