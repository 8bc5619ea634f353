// CCmdTarget: an object with a message map, to which commands and
// notifications are routed by OnCmdMsg.
#pragma once

#include "tavwin/message_map.h"
#include "tavwin/object.h"

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Routes a command (code CN_COMMAND or a control notification in the low
  // word, the message in the high word: 0 for WM_COMMAND, WM_NOTIFY) to the
  // first matching entry of the maps from this class up. With handler
  // information the entry is only reported. Answers whether one took it.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // The first entry for the message, code and id, searched from this class's
  // map to its bases'; null when none matches.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
};
