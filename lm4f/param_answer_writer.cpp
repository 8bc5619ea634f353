/*
 * Checks whether a request can take an integer or a text, then copies the answer into its out
 * field. Both writers repeat the check themselves, so a caller that skips the Can functions gets
 * kRefused and an untouched buffer.
 */
#include "lm4f/param_answer_writer.h"

#include <tavwin/babel.h>

bool SameNonNull(const void* first, const void* second) { return first && second && first == second; }

size_t Cp932PrefixLength(const char* text, size_t length, size_t limit) {
  size_t end = 0;
  while (end < length) {
    // A lead byte in the last position counts as one byte, so end never passes length.
    const bool doubleByte = babel::IsCp932LeadByte(static_cast<unsigned char>(text[end])) && end + 1 < length;
    const size_t next = end + (doubleByte ? 2 : 1);
    // With limit 4, a double-byte character at offset 3 would end at 5, so the result is 3.
    if (next > limit) break;
    end = next;
  }
  return end;
}

bool ParamAnswerWriter::CanWriteInteger() const { return m_request.mode == kParamGet && m_request.out; }

bool ParamAnswerWriter::CanWriteText() const { return CanWriteInteger() && m_request.type == kParamText; }

ParamOutcome ParamAnswerWriter::WriteInteger(int32_t value) const {
  if (!CanWriteInteger()) return ParamOutcome::kRefused;
  // A text request's buffer need not be aligned for an integer.
  std::memcpy(m_request.out, &value, sizeof value);
  return ParamOutcome::kAnswered;
}

ParamOutcome ParamAnswerWriter::WriteText(const CString& text) const {
  if (!CanWriteText()) return ParamOutcome::kRefused;
  const size_t length = Cp932PrefixLength(text.GetString(), static_cast<size_t>(text.GetLength()), kParamTextLength);
  char* buffer = static_cast<char*>(m_request.out);
  std::memcpy(buffer, text.GetString(), length);
  buffer[length] = '\0';
  return ParamOutcome::kAnswered;
}
