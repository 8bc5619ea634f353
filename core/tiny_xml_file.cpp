#include "core/tiny_xml_file.h"

#include <tinyxml.h>

#include "core/paths.h"
#include "core/xml_nesting.h"
#include "core/zovap_plugin_file.h"

namespace {

// Line ends as LoadFile leaves them: "\r\n" and a lone "\r" become "\n";
// the text ends at its first zero byte.
std::string NormalizedLineEnds(const std::string& text) {
  std::string normalized;
  normalized.reserve(text.size());
  for (size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
    if (text[i] != '\r') {
      normalized += text[i];
      continue;
    }
    normalized += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return normalized;
}

// TinyXML steps over a UTF-8 sequence by its lead byte alone, so a text that
// ends inside one would be read past its end: zero bytes follow it.
constexpr size_t kParserOverrun = 4;

// TinyXML's parser and the property tree's read comments and quotes a little
// differently; no reading holds more elements than the text could, so that
// bound backs the nesting scan up, far above any real file.
constexpr size_t kMaxPossibleElements = 8 * kMaxXmlNesting;

}  // namespace

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& path, std::string* error) {
  std::string text;
  if (ReadWholeFile(path, &text) != FileReadResult::kRead) {
    document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
  } else {
    const XmlNestingExcess excess = FindXmlNestingExcess(text);
    if (excess.found || CountPossibleElements(text) > kMaxPossibleElements) {
      *error =
          FormatTinyXmlError(path, static_cast<int>(excess.line), static_cast<int>(excess.column), XmlNestingMessage());
      return false;
    }
    std::string buffer = NormalizedLineEnds(text);
    buffer.append(kParserOverrun, '\0');
    document.Parse(buffer.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
  }
  if (!document.Error()) return true;
  *error = FormatTinyXmlError(path, document.ErrorRow(), document.ErrorCol(), document.ErrorDesc());
  return false;
}
