/*
 * Edits one pin's attribute word in a modal dialog. The caller sets the pin and the word, the
 * dialog fills its controls from the chip definition and then overlays the word's own values, and
 * OK packs the controls back into the word. The text of the selected drive strength, not its item
 * data, decides whether the slew-rate box is enabled, and the store respects that state.
 */
#include "forms/pin_mode_edit.h"

#include <charconv>
#include <string>

#include <tavwin/data_exchange.h>
#include <boost/regex.hpp>

#include "forms/lm4f_form_data.h"
#include "forms/window_helpers.h"
#include "lm4f/cpu_lm4f_document.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "lm4f/port_config.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace {

// Slew-rate control needs more drive than this.
constexpr uint32_t kSlewRateDriveAboveMilliAmps = 7;
// The part of the word that belongs to the drive list; the flags above it are handled separately.
constexpr uint16_t kDriveStrengthMask = 0x00FF;

// A function-local static compiles the expression once, on first use. The single group captures
// the digits alone.
const boost::regex& DriveStrengthPattern() {
  static const boost::regex pattern(" *([0-9]+) *mA*");
  return pattern;
}

void SetBits(uint16_t& word, uint16_t bits, bool set) {
  word = static_cast<uint16_t>(set ? (word | bits) : (word & ~bits));
}

}  // namespace

// Searches anywhere in the text. "12 mA" captures 12 and allows slew-rate control, "7mA" captures
// 7 and does not, since the limit itself is excluded.
bool DriveStrengthAllowsSlewRate(const CString& text) {
  boost::cmatch found;
  if (!boost::regex_search(text.GetString(), found, DriveStrengthPattern())) return false;
  // These pointers lead into the text's own buffer, so nothing may change the text before the
  // number is read.
  const char* first = found[1].first;
  const char* last = found[1].second;
  uint32_t milliAmps = 0;
  const std::from_chars_result read = std::from_chars(first, last, milliAmps);
  // On overflow from_chars leaves milliAmps at 0, which the comparison below would take for a weak
  // drive.
  if (read.ec == std::errc::result_out_of_range) return true;
  return milliAmps > kSlewRateDriveAboveMilliAmps;
}

IMPLEMENT_DYNAMIC(CPinModeEdit, GUI::CZOVApDialog)

BEGIN_MESSAGE_MAP(CPinModeEdit, GUI::CZOVApDialog)
  ON_CBN_SELCHANGE(IDC_PIN_MODE_DRIVE, &CPinModeEdit::OnDriveStrengthSelChange)
END_MESSAGE_MAP()

CPinModeEdit::CPinModeEdit(CWnd* parent) : CZOVApDialog(IDD_PIN_MODE_EDIT, parent) {}

void CPinModeEdit::DoDataExchange(CDataExchange* dx) {
  CZOVApDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_PIN_MODE_OPEN_DRAIN, m_openDrain);
  DDX_Control(dx, IDC_PIN_MODE_SLEW_RATE, m_slewRate);
  DDX_Control(dx, IDC_PIN_MODE_DRIVE, m_driveStrength);
}

// InitControls sets the check marks of the definition, so LoadControls has to follow it for the
// pin's own attributes to win.
BOOL CPinModeEdit::OnInitDialog() {
  CZOVApDialog::OnInitDialog();
  SetWindowText(FormatPortName(m_portIndex, PortNameForm::kPinName, m_pin));
  InitControls();
  LoadControls();
  return TRUE;
}

const VEMO::CZOVAVemoElement* CPinModeEdit::PinModeElement() {
  const CCpuLM4FSettings* settings = GUI::GetLM4FSettings(GUI::GetPluginLM4FDocument());
  return settings ? GetPinModeElement(settings->m_portSettings) : nullptr;
}

void CPinModeEdit::InitControls() {
  const VEMO::CZOVAVemoElement* pinMode = PinModeElement();
  const VEMO::CZOVAVemoElement* drive = VEMO::GetGrandChildElement(pinMode, "CFG_PIN_DSE", "IDC_CMB_DSE");
  if (const VEMO::CZOVAVemoComboBox* items = drive ? drive->AsComboBox() : nullptr) {
    VEMO::FillComboBox(m_driveStrength, *items, true);
  }
  ApplyCheckBoxDefinition(pinMode, "CFG_PIN_ODE", "IDC_CHK_ODE", m_openDrain);
  ApplyCheckBoxDefinition(pinMode, "CFG_PIN_SLE", "IDC_CHK_SLE", m_slewRate);
}

// Without a matching check box in the definition the button ends up unchecked and is otherwise
// left as it is.
void CPinModeEdit::ApplyCheckBoxDefinition(const VEMO::CZOVAVemoElement* pinMode, const char* parameter,
                                           const char* control, CButton& button) {
  const VEMO::CZOVAVemoElement* element = VEMO::GetGrandChildElement(pinMode, parameter, control);
  if (const VEMO::CZOVAVemoCheckBox* checkBox = element ? element->AsCheckBox() : nullptr) {
    VEMO::ApplyButtonElement(button, *checkBox);
  } else {
    button.SetCheck(BST_UNCHECKED);
  }
}

void CPinModeEdit::LoadControls() {
  m_openDrain.SetCheck((m_attributes & kPinOpenDrain) ? BST_CHECKED : BST_UNCHECKED);
  m_slewRate.SetCheck((m_attributes & kPinSlewRateControl) ? BST_CHECKED : BST_UNCHECKED);
  // A drive byte that no item holds leaves the list without a selection, and StoreControls then
  // preserves that byte.
  m_driveStrength.SetCurSel(GUI::FindComboItemByData(m_driveStrength, m_attributes & kDriveStrengthMask));
  UpdateControlStates();
}

// Without a selection the text stays empty, which contains no number, so the slew-rate box is
// disabled.
void CPinModeEdit::UpdateControlStates() {
  CString text;
  const int selected = m_driveStrength.GetCurSel();
  if (selected >= 0) m_driveStrength.GetLBText(selected, text);
  m_slewRate.EnableWindow(DriveStrengthAllowsSlewRate(text));
}

// The flags are written before the early return, so they are stored even when no drive strength is
// selected. With open drain off, slew rate on and drive 8, a word of 0x0302 becomes 0x0202 and
// then 0x0208.
void CPinModeEdit::StoreControls() {
  SetBits(m_attributes, kPinOpenDrain, m_openDrain.GetCheck() == BST_CHECKED);
  // A disabled box stores no slew-rate control, whatever its check mark.
  SetBits(m_attributes, kPinSlewRateControl, m_slewRate.IsWindowEnabled() && m_slewRate.GetCheck() == BST_CHECKED);
  const int selected = m_driveStrength.GetCurSel();
  if (selected < 0) return;
  const auto drive = static_cast<uint16_t>(m_driveStrength.GetItemData(selected) & kDriveStrengthMask);
  m_attributes = static_cast<uint16_t>((m_attributes & ~kDriveStrengthMask) | drive);
}

void CPinModeEdit::OnDriveStrengthSelChange() { UpdateControlStates(); }
