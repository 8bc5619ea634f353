/*
 * Gives CStatic its runtime class information, with CWnd as its base.
 */
#include "tavwin/static.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
