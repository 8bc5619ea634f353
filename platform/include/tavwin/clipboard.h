// The clipboard's text: what a paste into an edit control inserts.
#pragma once

#include <string>

namespace tavwin {

void SetClipboardText(const std::string& cp932);
const std::string& ClipboardText();

}  // namespace tavwin
