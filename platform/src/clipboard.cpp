/*
 * Keeps clipboard text in one process-local string; the reference returned sees later changes too.
 */
#include "tavwin/clipboard.h"

namespace tavwin {
namespace {

std::string& Text() {
  static auto* text = new std::string;
  return *text;
}

}  // namespace

void SetClipboardText(const std::string& cp932) { Text() = cp932; }
const std::string& ClipboardText() { return Text(); }

}  // namespace tavwin
