/*
 * Supplies the run-time class information that links CHeaderCtrl to CWnd.
 */
#include "tavwin/header_ctrl.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
