#include "core/xml_nesting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// The classes of characters, one bit each in a table by byte, so a search by
// a class is one loop with a single lookup inside.
enum CharClass : unsigned char { kSpace = 1, kName = 2, kAttributeName = 4 };

struct CharClasses {
  unsigned char of[256] = {};
  constexpr CharClasses() {
    for (int ch = 1; ch < 256; ++ch) of[ch] = kName | kAttributeName;
    for (const char ch : {' ', '\t', '\n', '\r'}) of[static_cast<unsigned char>(ch)] = kSpace;
    // The parser's element names end at white space, "/", ">", "?" and zero;
    // its attribute names also at "<", "=" and "!".
    for (const char ch : {'/', '>', '?'}) of[static_cast<unsigned char>(ch)] = 0;
    for (const char ch : {'<', '=', '!'}) of[static_cast<unsigned char>(ch)] = kName;
  }
};

constexpr CharClasses kCharClasses;

template <unsigned char kClass>
struct InClass {
  bool operator()(char ch) const { return (kCharClasses.of[static_cast<unsigned char>(ch)] & kClass) != 0; }
};

constexpr InClass<kSpace> IsXmlSpace;
constexpr InClass<kName> IsNameChar;
constexpr InClass<kAttributeName> IsAttributeNameChar;

bool StartsWith(const char* p, const char* prefix) { return std::strncmp(p, prefix, std::strlen(prefix)) == 0; }

// One pass over the text as the parser's states go: the document level, an
// element's contents, and the markup after a "<". A malformed text ends the
// pass where the parser raises its error. Searches stop at the text's first
// zero byte, found once, so no search reads the rest of the text again.
class NestingScan {
 public:
  NestingScan(const std::string& text, size_t limit)
      : m_text(text.c_str()), m_end(m_text + std::strlen(m_text)), m_cursor(m_text), m_limit(limit) {}

  XmlNestingExcess Run() {
    if (StartsWith(m_cursor, "\xEF\xBB\xBF")) m_cursor += 3;
    for (;;) {
      SkipSpace();
      if (*m_cursor == '\0') return {};
      if (*m_cursor == '<') {
        if (m_depth > 0 && m_cursor[1] == '/') {
          if (!CloseElement()) return {};
          continue;
        }
        const char* start = m_cursor++;
        if (!Markup(start)) return m_excess;
        continue;
      }
      // Text is an element's content; the document level holds none.
      if (m_depth == 0) return {};
      const char* next = Find(m_cursor, '<');
      m_cursor = next ? next : m_end;
    }
  }

 private:
  // Skips a run of one class of characters (a class without the zero).
  template <typename Class>
  void SkipWhile(Class inClass) {
    m_cursor = std::find_if_not(m_cursor, m_end, inClass);
  }

  void SkipSpace() { SkipWhile(IsXmlSpace); }

  const char* Find(const char* from, char ch) const {
    return static_cast<const char*>(std::memchr(from, ch, static_cast<size_t>(m_end - from)));
  }

  // Skips to just past the terminator; false at the end of the text.
  bool SkipPast(std::string_view terminator) {
    const size_t found = std::string_view(m_cursor, static_cast<size_t>(m_end - m_cursor)).find(terminator);
    if (found == std::string_view::npos) return false;
    m_cursor += found + terminator.size();
    return true;
  }

  bool CloseElement() {
    m_cursor += 2;
    SkipWhile(IsNameChar);
    SkipSpace();
    if (*m_cursor != '>') return false;
    ++m_cursor;
    --m_depth;
    return true;
  }

  // After a "<": false when the scan ends (malformed, or an element too deep).
  bool Markup(const char* start) {
    if (*m_cursor == '?') {
      ++m_cursor;
      return SkipPast("?>");
    }
    if (*m_cursor != '!') return Element(start);
    if (StartsWith(m_cursor, "!--")) {
      m_cursor += 3;
      return SkipPast("-->");
    }
    if (StartsWith(m_cursor, "![CDATA[")) {
      m_cursor += 8;
      return SkipPast("]]>");
    }
    if (StartsWith(m_cursor, "!DOCTYPE") && IsXmlSpace(m_cursor[8])) {
      m_cursor += 9;
      return DocumentType();
    }
    return SkipPast(">");
  }

  // Up to its ">", with bracketed parts (which may hold ">") skipped whole.
  bool DocumentType() {
    while (*m_cursor != '>') {
      if (*m_cursor == '\0') return false;
      if (*m_cursor++ != '[') continue;
      for (int brackets = 1; brackets > 0; ++m_cursor) {
        if (*m_cursor == '\0') return false;
        if (*m_cursor == '[') ++brackets;
        if (*m_cursor == ']') --brackets;
      }
    }
    ++m_cursor;
    return true;
  }

  bool Element(const char* start) {
    const char* name = m_cursor;
    SkipWhile(IsNameChar);
    if (m_cursor == name) return false;
    SkipSpace();
    while (IsAttributeNameChar(*m_cursor)) {
      if (!Attribute()) return false;
    }
    if (*m_cursor == '/') {
      if (m_cursor[1] != '>') return false;
      m_cursor += 2;
      return true;
    }
    if (*m_cursor != '>') return false;
    ++m_cursor;
    if (++m_depth > m_limit) {
      NoteExcess(start);
      return false;
    }
    return true;
  }

  bool Attribute() {
    SkipWhile(IsAttributeNameChar);
    SkipSpace();
    if (*m_cursor != '=') return false;
    ++m_cursor;
    SkipSpace();
    const char quote = *m_cursor;
    if (quote != '"' && quote != '\'') return false;
    const char* end = Find(m_cursor + 1, quote);
    if (!end) return false;
    m_cursor = end + 1;
    SkipSpace();
    return true;
  }

  void NoteExcess(const char* at) {
    m_excess.found = true;
    m_excess.line = 1;
    m_excess.column = 1;
    for (const char* p = m_text; p < at; ++p) {
      if (*p == '\n') {
        ++m_excess.line;
        m_excess.column = 1;
      } else {
        ++m_excess.column;
      }
    }
  }

  const char* m_text;
  const char* m_end;
  const char* m_cursor;
  size_t m_limit;
  size_t m_depth = 0;
  XmlNestingExcess m_excess;
};

bool CanStartElement(unsigned char ch) {
  return ch >= 127 || ch == '_' || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// The "<" of the text that begin an element as the predicate judges the
// character after them, counted only as far as the cap. The text's closing
// zero stands after a "<" at its end.
template <typename BeginsElement>
size_t CountElementStarts(const std::string& text, size_t cap, BeginsElement beginsElement) {
  size_t count = 0;
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); count < cap; ++p) {
    p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
    if (!p) break;
    if (beginsElement(static_cast<unsigned char>(p[1]))) ++count;
  }
  return count;
}

// Each element the scan opens begins at a "<" of its own that is followed by
// neither "/", "?" nor "!".
bool MayOpenElement(unsigned char next) { return next != '/' && next != '?' && next != '!'; }

}  // namespace

// A text with no more openings than the limit cannot nest beyond it: only a
// text with more is scanned.
XmlNestingExcess FindXmlNestingExcess(const std::string& text, size_t limit) {
  if (CountElementStarts(text, limit + 1, MayOpenElement) <= limit) return {};
  return NestingScan(text, limit).Run();
}

size_t CountPossibleElements(const std::string& text) { return CountElementStarts(text, SIZE_MAX, CanStartElement); }

std::string XmlNestingMessage(size_t limit) {
  return "the elements nest deeper than " + std::to_string(limit) + " levels";
}
