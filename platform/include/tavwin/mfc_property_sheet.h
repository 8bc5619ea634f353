// CMFCPropertySheet: the feature pack's property sheet in its tab look;
// behaves as CPropertySheet.
#pragma once

#include "tavwin/property_sheet.h"

class CMFCPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CMFCPropertySheet)
};
