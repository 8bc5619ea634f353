/*
 * Builds a string class with int lengths and positions on top of std::string. Lengths and
 * positions count bytes, so a double-byte character counts as two; only the case folding looks at
 * character boundaries. Positions outside the text are clamped, or answered with an empty string
 * or -1, before they reach std::string, which would throw. Callers that write through GetBuffer
 * must call ReleaseBuffer afterwards, because until then the length includes the padding.
 */
#include "tavwin/cstring.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "tavwin/babel.h"
#include "tavwin/module_state.h"
#include "tavwin/resources.h"

namespace {

constexpr const char* kWhitespace = " \t\r\n\v\f";

char FoldUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char FoldLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Reduces any comparison result to -1, 0 or 1, since strcmp promises only the sign.
int Sign(int value) { return (value > 0) - (value < 0); }

// Applies the fold to every single-byte character; the trail byte of a
// double-byte character is never folded.
template <typename Fold>
void FoldSingleByteCharacters(std::string& text, Fold fold) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A trail byte can have the value of an ASCII letter: in 0x83 0x41 the second byte equals 'A',
    // and folding it would turn the pair into another character. A lead byte at the very end has
    // no partner and goes through the fold, which leaves it alone.
    if (babel::IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      ++i;
    } else {
      text[i] = fold(text[i]);
    }
  }
}

}  // namespace

int CString::Compare(const char* text) const { return Sign(std::strcmp(m_text.c_str(), text ? text : "")); }

// Folds copies, so neither text changes. Folding to lower case also fixes the order around
// punctuation: '_' (0x5F) sorts before every letter, whereas upper case would put it after them.
int CString::CompareNoCase(const char* text) const {
  std::string mine = m_text;
  std::string other = text ? text : "";
  FoldSingleByteCharacters(mine, FoldLower);
  FoldSingleByteCharacters(other, FoldLower);
  return Sign(mine.compare(other));
}

// Formats once into a buffer on the stack; only a longer text is formatted
// a second time, into a buffer of its size. The arguments may point into
// this string's own text, so it is replaced only at the end.
void CString::FormatV(const char* format, va_list args) {
  char buffer[256];
  va_list copy;
  // The first vsnprintf uses up the list it is given, so it gets a copy and args stays fresh for
  // the second pass.
  va_copy(copy, args);
  const int needed = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (needed < 0) {
    m_text.clear();
    return;
  }
  const auto length = static_cast<size_t>(needed);
  // needed excludes the terminator: 255 characters still fit into the 256 bytes, while 256 would
  // have been cut and need the second pass.
  if (length < sizeof buffer) {
    m_text.assign(buffer, length);
    return;
  }
  std::vector<char> longer(length + 1);
  std::vsnprintf(longer.data(), longer.size(), format, args);
  m_text.assign(longer.data(), length);
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  // The tail is built in a separate string, so arguments that point into this one stay valid while
  // they are read.
  CString tail;
  va_list args;
  va_start(args, format);
  tail.FormatV(format, args);
  va_end(args);
  m_text += tail.m_text;
}

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  // Besides saving work, this keeps the subtraction below from wrapping round when count exceeds
  // the length.
  if (count >= GetLength()) return *this;
  return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// A negative first moves to 0 without shortening count: on "abcdef", Mid(-2, 3) gives "abc". A
// count beyond the end is cut by substr, which is why the overload above can pass the whole
// length.
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count <= 0 || first >= GetLength()) return CString();
  return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const {
  // A start equal to the length is allowed and searches nothing but the end of the text.
  if (start < 0 || start > GetLength()) return -1;
  const size_t pos = m_text.find(ch, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t pos = m_text.find(sub, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
  const size_t pos = m_text.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

// The needle and the replacement are copied first because either may point into this string. The
// search resumes behind the inserted text, so replacing "a" with "aa" in "aba" gives "aabaa" and a
// count of 2 instead of running on forever.
int CString::Replace(const char* from, const char* to) {
  if (!from || !*from) return 0;
  const std::string needle(from);
  const std::string replacement(to ? to : "");
  int count = 0;
  for (size_t pos = m_text.find(needle); pos != std::string::npos;
       pos = m_text.find(needle, pos + replacement.size())) {
    m_text.replace(pos, needle.size(), replacement);
    ++count;
  }
  return count;
}

int CString::Replace(char from, char to) {
  int count = 0;
  for (char& ch : m_text) {
    if (ch == from) {
      ch = to;
      ++count;
    }
  }
  return count;
}

int CString::Insert(int index, const char* text) {
  if (index < 0) index = 0;
  if (index > GetLength()) index = GetLength();
  m_text.insert(static_cast<size_t>(index), text ? text : "");
  return GetLength();
}

// Returns the length after the deletion; a count that reaches past the end removes just what is
// there.
int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CString& CString::MakeUpper() {
  FoldSingleByteCharacters(m_text, FoldUpper);
  return *this;
}

CString& CString::MakeLower() {
  FoldSingleByteCharacters(m_text, FoldLower);
  return *this;
}

// Trimming the right end first leaves fewer characters for TrimLeft to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }
CString& CString::Trim(const char* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft(const char* chars) {
  const size_t first = m_text.find_first_not_of(chars ? chars : "");
  // With npos every character belongs to the set, so the whole text goes.
  m_text.erase(0, first == std::string::npos ? m_text.size() : first);
  return *this;
}

CString& CString::TrimRight(const char* chars) {
  const size_t last = m_text.find_last_not_of(chars ? chars : "");
  m_text.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

// Looks for the module that holds the string first. On failure the current text stays as it was,
// in both overloads.
BOOL CString::LoadString(UINT id) {
  HINSTANCE instance = AfxFindStringResourceHandle(id);
  if (!instance) return FALSE;
  return LoadString(instance, id);
}

BOOL CString::LoadString(HINSTANCE instance, UINT id) {
  const std::string* found = tavwin::FindStringResource(instance, id);
  if (!found) return FALSE;
  m_text = *found;
  return TRUE;
}

// Grows the text with zero bytes but never shrinks it. The pointer is good for max(minLength,
// length) characters plus a terminator, until the string is next changed.
char* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
  return m_text.data();
}

char* CString::GetBufferSetLength(int length) {
  m_text.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // A negative length means the caller wrote a terminated text: it ends at the first zero byte,
    // which also drops the padding from GetBuffer.
    m_text.resize(std::strlen(m_text.c_str()));
  } else if (static_cast<size_t>(newLength) <= m_text.size()) {
    m_text.resize(static_cast<size_t>(newLength));
  }
}
