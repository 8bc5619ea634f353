// GUI::FormParam: what the form registration hands to each new form view.
#pragma once

#include <cstdint>

class CZOVApDocument;

namespace GUI {

// Passed by address and read only in SetFormParam; the view keeps what it needs.
struct FormParam {
  CZOVApDocument* document = nullptr;
  // The channel of the form: the UART or Ethernet number; 0 for the core,
  // clock and GPIO forms.
  int32_t index = 0;
};

}  // namespace GUI
