// CMFCPropertyPage: the feature pack's property page; behaves as CPropertyPage.
#pragma once

#include "tavwin/property_page.h"

class CMFCPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CMFCPropertyPage)
 public:
  explicit CMFCPropertyPage(UINT templateId, UINT captionId = 0) : CPropertyPage(templateId, captionId) {}
};
