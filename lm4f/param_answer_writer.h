// ParamAnswerWriter: the one place where a parameter answer is written into
// a request's out field, and the key tables the answer groups are made of.
// The out field and the index come from the host or a script and are not
// trusted: only a get request with an out field is written, an integer key
// always stores a 32-bit integer, a text key stores a text only into a text
// buffer, and a text is cut to fit the 255-byte buffer.
#pragma once

#include <tavwin/cstring.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <variant>

#include "core/host_protocol.h"
#include "lm4f/record_field.h"

// What a group did with a request.
enum class ParamOutcome {
  kNotMine,   // not one of the group's keys: the next group, or the host, may answer it
  kAnswered,  // answered: the request's result is 1
  kRefused,   // the group's key, but not answerable as asked: the result is 0 and nothing is forwarded
};

// The result a request gets for an outcome of a group that claimed it.
inline int32_t ParamResult(ParamOutcome outcome) { return outcome == ParamOutcome::kAnswered ? 1 : 0; }

// True when both are non-null and equal: the loop test of a request whose
// requester may be this plug-in.
bool SameNonNull(const void* first, const void* second);

// The request fields a group reads (the requester only matters before the groups).
struct ParamRequest {
  const char* name;
  int32_t type;
  int32_t index;
  int32_t mode;
  void* out;
};

// The longest text answer: the buffer less its terminating zero.
constexpr int kParamTextLength = kParamTextSize - 1;

// The length of the longest prefix of the CP932 text that fits `limit`
// bytes without splitting a double-byte character.
size_t Cp932PrefixLength(const char* text, size_t length, size_t limit);

class ParamAnswerWriter {
 public:
  explicit ParamAnswerWriter(const ParamRequest& request) : m_request(request) {}

  // A get request with an out field: an integer fits whatever the type asks
  // for (a text buffer holds four bytes).
  bool CanWriteInteger() const;
  // The same, asked as a text: an integer out field cannot take a text.
  bool CanWriteText() const;

  ParamOutcome WriteInteger(int32_t value) const;
  // Cut to kParamTextLength bytes at a character boundary, then a zero byte.
  ParamOutcome WriteText(const CString& text) const;

 private:
  const ParamRequest m_request;
};

// One key of an answer group: its name and how its value is computed from
// the group's context. The kind of the key is the kind of the function.
template <typename Context>
struct ParamKey {
  using IntegerValue = int32_t (*)(const Context&);
  using TextValue = CString (*)(const Context&);
  const char* name;
  std::variant<IntegerValue, TextValue> value;
};

// Answers the request from the table: not mine when no key has its name;
// refused, without computing the value, when the request cannot take the
// key's kind.
template <typename Context, size_t N>
ParamOutcome AnswerFromTable(const ParamKey<Context> (&table)[N], const ParamRequest& request, const Context& context) {
  for (const ParamKey<Context>& key : table) {
    if (std::strcmp(key.name, request.name) != 0) continue;
    const ParamAnswerWriter writer(request);
    if (const auto* integer = std::get_if<typename ParamKey<Context>::IntegerValue>(&key.value)) {
      return writer.CanWriteInteger() ? writer.WriteInteger((*integer)(context)) : ParamOutcome::kRefused;
    }
    const auto text = std::get<typename ParamKey<Context>::TextValue>(key.value);
    return writer.CanWriteText() ? writer.WriteText(text(context)) : ParamOutcome::kRefused;
  }
  return ParamOutcome::kNotMine;
}

// The answer of a field of the record, null beyond its list: a text field as
// a text, any other as an integer (a flag 1 or 0); 0 or the empty text
// without a record.
template <typename Value>
ParamOutcome WriteFieldAnswer(const ParamAnswerWriter& writer, const Value* value) {
  if constexpr (std::is_same_v<Value, CString>) {
    return writer.CanWriteText() ? writer.WriteText(value ? *value : CString()) : ParamOutcome::kRefused;
  } else {
    return writer.CanWriteInteger() ? writer.WriteInteger(value ? static_cast<int32_t>(*value) : 0)
                                    : ParamOutcome::kRefused;
  }
}

// Answers the request from a record's field table (configuration_fields.h)
// as AnswerFromTable answers from a key table.
template <typename Record, size_t N>
ParamOutcome AnswerFromFields(const RecordField<Record> (&fields)[N], const ParamRequest& request,
                              const Record* record) {
  for (const RecordField<Record>& field : fields) {
    if (std::strcmp(field.key, request.name) != 0) continue;
    const ParamAnswerWriter writer(request);
    return std::visit(
        [&](const auto& binding) { return WriteFieldAnswer(writer, record ? &(record->*binding.member) : nullptr); },
        field.binding);
  }
  return ParamOutcome::kNotMine;
}

// A group of both tables: its own keys first, so a field whose answer
// follows a rule of its own is answered by the rule; then the fields.
template <typename Context, size_t N, typename Record, size_t M>
ParamOutcome AnswerFromTables(const ParamKey<Context> (&keys)[N], const RecordField<Record> (&fields)[M],
                              const ParamRequest& request, const Context& context, const Record* record) {
  const ParamOutcome outcome = AnswerFromTable(keys, request, context);
  return outcome == ParamOutcome::kNotMine ? AnswerFromFields(fields, request, record) : outcome;
}

// Value functions of the members of a record that the context may lack
// (`record` null: an index outside its list answers 0 or the empty text).
template <auto Member, typename Context>
int32_t RecordInteger(const Context& context) {
  return context.record ? static_cast<int32_t>(context.record->*Member) : 0;
}

template <auto Member, typename Context>
CString RecordText(const Context& context) {
  return context.record ? CString(context.record->*Member) : CString();
}

// The element at the index, or null outside the list (negative included).
template <typename List>
const typename List::value_type* ListEntry(const List& list, int64_t index) {
  return index >= 0 && static_cast<uint64_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
