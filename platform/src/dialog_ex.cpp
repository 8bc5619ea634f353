/*
 * Supplies the run-time class information that links CDialogEx to CDialog.
 */
#include "tavwin/dialog_ex.h"

IMPLEMENT_DYNAMIC(CDialogEx, CDialog)
