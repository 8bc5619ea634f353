/*
 * Gives CButton its MFC runtime class information, with CWnd as base.
 */
#include "tavwin/button.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
