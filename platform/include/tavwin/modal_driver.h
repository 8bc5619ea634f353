// Modal dialogs never block: DoModal hands the open dialog to a driver that
// acts on it as a user would (a test, or the host stand-in) and ends it. A
// queued driver answers the next modal dialog that opens, in the order the
// dialogs open (an inner dialog opened by a driver takes the next one); the
// standing driver answers the rest. With neither, the dialog ends with
// IDCANCEL; a driver that leaves its dialog open is reported as a failed
// action and the dialog ends with IDCANCEL.
#pragma once

#include <functional>
#include <vector>

#include "tavwin/win_types.h"

namespace tavwin {

using ModalDriver = std::function<void(HWND dialog)>;

void SetModalDriver(ModalDriver driver);
void QueueModalDriver(ModalDriver driver);
// Forgets the standing driver and the queue.
void ClearModalDrivers();

// The modal dialogs that are open, the innermost last.
const std::vector<HWND>& OpenModalDialogs();

// Hands the open dialog to its driver; false when there is none.
bool DriveModalDialog(HWND dialog);

}  // namespace tavwin
