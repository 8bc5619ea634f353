#include "core/xml_nesting.h"

#include <algorithm>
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
      : text_(text.c_str()), end_(text_ + std::strlen(text_)), p_(text_), limit_(limit) {}

  XmlNestingExcess Run() {
    if (StartsWith(p_, "\xEF\xBB\xBF")) p_ += 3;
    for (;;) {
      SkipSpace();
      if (*p_ == '\0') return {};
      if (*p_ == '<') {
        if (depth_ > 0 && p_[1] == '/') {
          if (!CloseElement()) return {};
          continue;
        }
        const char* start = p_++;
        if (!Markup(start)) return excess_;
        continue;
      }
      // Text is an element's content; the document level holds none.
      if (depth_ == 0) return {};
      const char* next = Find(p_, '<');
      p_ = next ? next : end_;
    }
  }

 private:
  // Skips a run of one class of characters (a class without the zero).
  template <typename Class>
  void SkipWhile(Class inClass) {
    p_ = std::find_if_not(p_, end_, inClass);
  }

  void SkipSpace() { SkipWhile(IsXmlSpace); }

  const char* Find(const char* from, char ch) const {
    return static_cast<const char*>(std::memchr(from, ch, static_cast<size_t>(end_ - from)));
  }

  // Skips to just past the terminator; false at the end of the text.
  bool SkipPast(std::string_view terminator) {
    const size_t found = std::string_view(p_, static_cast<size_t>(end_ - p_)).find(terminator);
    if (found == std::string_view::npos) return false;
    p_ += found + terminator.size();
    return true;
  }

  bool CloseElement() {
    p_ += 2;
    SkipWhile(IsNameChar);
    SkipSpace();
    if (*p_ != '>') return false;
    ++p_;
    --depth_;
    return true;
  }

  // After a "<": false when the scan ends (malformed, or an element too deep).
  bool Markup(const char* start) {
    if (*p_ == '?') {
      ++p_;
      return SkipPast("?>");
    }
    if (*p_ != '!') return Element(start);
    if (StartsWith(p_, "!--")) {
      p_ += 3;
      return SkipPast("-->");
    }
    if (StartsWith(p_, "![CDATA[")) {
      p_ += 8;
      return SkipPast("]]>");
    }
    if (StartsWith(p_, "!DOCTYPE") && IsXmlSpace(p_[8])) {
      p_ += 9;
      return DocumentType();
    }
    return SkipPast(">");
  }

  // Up to its ">", with bracketed parts (which may hold ">") skipped whole.
  bool DocumentType() {
    while (*p_ != '>') {
      if (*p_ == '\0') return false;
      if (*p_++ != '[') continue;
      for (int brackets = 1; brackets > 0; ++p_) {
        if (*p_ == '\0') return false;
        if (*p_ == '[') ++brackets;
        if (*p_ == ']') --brackets;
      }
    }
    ++p_;
    return true;
  }

  bool Element(const char* start) {
    const char* name = p_;
    SkipWhile(IsNameChar);
    if (p_ == name) return false;
    SkipSpace();
    while (IsAttributeNameChar(*p_)) {
      if (!Attribute()) return false;
    }
    if (*p_ == '/') {
      if (p_[1] != '>') return false;
      p_ += 2;
      return true;
    }
    if (*p_ != '>') return false;
    ++p_;
    if (++depth_ > limit_) {
      NoteExcess(start);
      return false;
    }
    return true;
  }

  bool Attribute() {
    SkipWhile(IsAttributeNameChar);
    SkipSpace();
    if (*p_ != '=') return false;
    ++p_;
    SkipSpace();
    const char quote = *p_;
    if (quote != '"' && quote != '\'') return false;
    const char* end = Find(p_ + 1, quote);
    if (!end) return false;
    p_ = end + 1;
    SkipSpace();
    return true;
  }

  void NoteExcess(const char* at) {
    excess_.found = true;
    excess_.line = 1;
    excess_.column = 1;
    for (const char* p = text_; p < at; ++p) {
      if (*p == '\n') {
        ++excess_.line;
        excess_.column = 1;
      } else {
        ++excess_.column;
      }
    }
  }

  const char* text_;
  const char* end_;
  const char* p_;
  size_t limit_;
  size_t depth_ = 0;
  XmlNestingExcess excess_;
};

bool CanStartElement(unsigned char ch) {
  return ch >= 127 || ch == '_' || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

}  // namespace

XmlNestingExcess FindXmlNestingExcess(const std::string& text, size_t limit) {
  return NestingScan(text, limit).Run();
}

size_t CountPossibleElements(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '<' && CanStartElement(static_cast<unsigned char>(text[i + 1]))) ++count;
  }
  return count;
}

std::string XmlNestingMessage(size_t limit) {
  return "the elements nest deeper than " + std::to_string(limit) + " levels";
}
