/*
 * Supplies the runtime class data that ties CMFCPropertyPage to CPropertyPage.
 */
#include "tavwin/mfc_property_page.h"

IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)
