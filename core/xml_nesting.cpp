#include "core/xml_nesting.h"

#include <cstring>

namespace {

// The classes of characters the scan tells apart, one table lookup each.
enum CharClass : unsigned char { kSpace = 1, kName = 2, kAttributeName = 4 };

struct CharClasses {
  unsigned char of[256] = {};
  constexpr CharClasses() {
    for (int ch = 0; ch < 256; ++ch) {
      const bool space = ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
      // The parser's element names: anything but white space, "/", ">", "?" and zero.
      const bool name = ch != '\0' && !space && ch != '/' && ch != '>' && ch != '?';
      // Its attribute names also end at "<", "=" and "!".
      const bool attributeName = name && ch != '<' && ch != '=' && ch != '!';
      of[ch] = static_cast<unsigned char>((space ? kSpace : 0) | (name ? kName : 0) |
                                          (attributeName ? kAttributeName : 0));
    }
  }
};
constexpr CharClasses kCharClasses;

bool Is(char ch, CharClass charClass) { return (kCharClasses.of[static_cast<unsigned char>(ch)] & charClass) != 0; }
bool IsXmlSpace(char ch) { return Is(ch, kSpace); }
bool IsNameChar(char ch) { return Is(ch, kName); }
bool IsAttributeNameChar(char ch) { return Is(ch, kAttributeName); }

bool StartsWith(const char* p, const char* prefix) { return std::strncmp(p, prefix, std::strlen(prefix)) == 0; }

// One pass over the text as the parser's states go: the document level, an
// element's contents, and the markup after a "<". A malformed text ends the
// pass where the parser raises its error.
class NestingScan {
 public:
  NestingScan(const std::string& text, size_t limit) : text_(text.c_str()), p_(text_), limit_(limit) {}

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
      const char* markup = std::strchr(p_, '<');
      p_ = markup ? markup : p_ + std::strlen(p_);
    }
  }

 private:
  void SkipSpace() {
    while (IsXmlSpace(*p_)) ++p_;
  }

  // Skips to just past the terminator; false at the end of the text.
  bool SkipPast(const char* terminator) {
    const char* found = std::strstr(p_, terminator);
    if (!found) return false;
    p_ = found + std::strlen(terminator);
    return true;
  }

  bool CloseElement() {
    p_ += 2;
    while (IsNameChar(*p_)) ++p_;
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
    while (IsNameChar(*p_)) ++p_;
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
    while (IsAttributeNameChar(*p_)) ++p_;
    SkipSpace();
    if (*p_ != '=') return false;
    ++p_;
    SkipSpace();
    const char quote = *p_;
    if (quote != '"' && quote != '\'') return false;
    const char* end = std::strchr(p_ + 1, quote);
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
