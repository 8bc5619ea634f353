/*
 * Supplies the runtime class data that places CMFCPropertySheet under CPropertySheet.
 */
#include "tavwin/mfc_property_sheet.h"

IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)
