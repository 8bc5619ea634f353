/*
 * Runs a callback in place of a user for a modal dialog. DriveModalDialog uses up the oldest
 * queued driver, or else takes the standing one, and lists the dialog as open while the driver
 * runs.
 */
#include "tavwin/modal_driver.h"

#include <deque>
#include <utility>

namespace tavwin {
namespace {

struct ModalDrivers {
  ModalDriver standing;
  std::deque<ModalDriver> queued;
  std::vector<HWND> open;
};

ModalDrivers& Drivers() {
  static auto* drivers = new ModalDrivers;
  return *drivers;
}

// Keeps the dialog on the open list while its driver runs.
class OpenDialog {
 public:
  explicit OpenDialog(HWND dialog) { Drivers().open.push_back(dialog); }
  // Nested dialogs end in reverse order, so the last entry is the one that is closing.
  ~OpenDialog() { Drivers().open.pop_back(); }
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;
};

}  // namespace

void SetModalDriver(ModalDriver driver) { Drivers().standing = std::move(driver); }
void QueueModalDriver(ModalDriver driver) { Drivers().queued.push_back(std::move(driver)); }

void ClearModalDrivers() {
  Drivers().standing = nullptr;
  Drivers().queued.clear();
}

const std::vector<HWND>& OpenModalDialogs() { return Drivers().open; }

bool DriveModalDialog(HWND dialog) {
  // Held locally, so the driver may queue, replace or clear drivers while it runs.
  ModalDriver driver;
  if (!Drivers().queued.empty()) {
    driver = std::move(Drivers().queued.front());
    Drivers().queued.pop_front();
  } else {
    driver = Drivers().standing;
  }
  if (!driver) return false;
  OpenDialog open(dialog);
  driver(dialog);
  return true;
}

}  // namespace tavwin
