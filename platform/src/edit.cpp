/*
 * Supplies the run-time class information that links CEdit to CWnd.
 */
#include "tavwin/edit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)
