/*
 * Routes a command to its handler by searching message maps from the object's own map towards the
 * root. CCmdTarget supplies the root map, which has no handlers and no base and so ends the walk.
 * OnCmdMsg looks the entry up, then calls or reports it.
 */
#include "tavwin/cmd_target.h"

#include "tavwin/exception.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    // A null pfn ends a table; the first match wins, so a derived entry hides its base's.
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
      if (entry->nMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID) {
        return entry;
      }
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  // CN_UPDATE_COMMAND_UI is -1 and carries no message in its high word.
  UINT message = WM_COMMAND;
  if (code != CN_UPDATE_COMMAND_UI && HIWORD(code) != 0) message = HIWORD(code);
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, LOWORD(code), id);
  if (!entry) return FALSE;
  // With handlerInfo the caller learns who would handle the command, and the handler does not run.
  if (handlerInfo) {
    handlerInfo->pTarget = this;
    handlerInfo->pEntry = entry;
    return TRUE;
  }
  tavwin::MessageCall call;
  call.id = id;
  call.extra = extra;
  // A handler's exception is reported here and the command is not carried out.
  try {
    return entry->pfn(this, call);
  } catch (...) {
    tavwin::ProcessHandlerException(message);
    return FALSE;
  }
}
