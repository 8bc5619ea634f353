/*
 * Turns a SpinBox element into fields, and those fields into messages for an up-down control and
 * its buddy edit. Read gives a missing attribute its default, and ApplySpinBoxElement sends the
 * stored values without changing the element.
 */
#include "model/zova_vemo_spin_box.h"

#include <charconv>
#include <string_view>

#include <tavwin/control_messages.h>
#include <tavwin/wnd.h>

#include "model/vemo_node.h"

namespace VEMO {

using namespace std::string_view_literals;
namespace {

// The two numbers go to the up-down control as they are, so a negative one
// keeps its 32-bit pattern.
VemoSpinAccel ReadAccel(const PTree& node) {
  const ElementAttributes attributes(node);
  return VemoSpinAccel{static_cast<uint32_t>(attributes.Int("sec", VemoSpinAccel::kDefaultSec)),
                       static_cast<uint32_t>(attributes.Int("inc", VemoSpinAccel::kDefaultInc))};
}

// A negative value is sign-extended to pointer width: where WPARAM has 64 bits, -5 becomes
// 0xFFFFFFFFFFFFFFFB, and narrowing it to 32 bits gives -5 back.
WPARAM SignedWParam(int32_t value) { return static_cast<WPARAM>(static_cast<INT_PTR>(value)); }

}  // namespace

void CZOVAVemoSpinBox::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  const ElementAttributes attributes(node);
  m_name = attributes.Text("name", kDefaultName);
  m_enable = attributes.Flag("enable", "true");
  m_lower = attributes.Int("lower", 0);
  m_upper = attributes.Int("upper", kDefaultUpper);
  m_pos = attributes.Int("pos", 0);
  m_base = attributes.Int("base", kDefaultBase);
  m_accelerators.clear();
  // One allocation for the list: every Accel, or the default step alone.
  size_t accelCount = 0;
  // The comparison counts as 1 for an Accel and 0 for any other tag.
  ForEachChildElement(node, [&accelCount](const std::string& name, const PTree&) { accelCount += name == "Accel"sv; });
  m_accelerators.reserve(accelCount > 0 ? accelCount : 1);
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    if (name == "Accel"sv) m_accelerators.push_back(ReadAccel(child));
  });
  if (m_accelerators.empty()) m_accelerators.push_back(VemoSpinAccel());
}

void ApplySpinBoxElement(CWnd& upDown, const CZOVAVemoSpinBox& element, CWnd& buddy) {
  std::vector<UDACCEL> steps;
  steps.reserve(element.m_accelerators.size());
  for (const VemoSpinAccel& accel : element.m_accelerators) steps.push_back(UDACCEL{accel.sec, accel.inc});
  upDown.SendMessage(UDM_SETRANGE32, SignedWParam(element.m_lower), element.m_upper);
  // SendMessage returns after the control has handled the message, so the local array lives long
  // enough.
  upDown.SendMessage(UDM_SETACCEL, steps.size(), reinterpret_cast<LPARAM>(steps.data()));
  upDown.SendMessage(UDM_SETBASE, SignedWParam(element.m_base));
  // The position follows the range because an up-down control moves a position outside its current
  // range to the nearest bound.
  upDown.SendMessage(UDM_SETPOS32, 0, element.m_pos);
  upDown.EnableWindow(element.m_enable);

  // An unsigned 32-bit value has at most 10 digits, so the buffer has room for them and the
  // terminator; a position of -1 is shown as 4294967295.
  char position[16];
  *std::to_chars(position, position + sizeof position - 1, static_cast<uint32_t>(element.m_pos)).ptr = '\0';
  buddy.SetWindowText(position);
  buddy.SendMessage(EM_LIMITTEXT, 10);
  buddy.EnableWindow(element.m_enable);
}

}  // namespace VEMO
