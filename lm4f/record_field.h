// RecordField: one stored field of a configuration record: its key (the
// element of the project file and the name of its parameter answer), the
// member that holds it, the kind of its text, and the reader's fallback for
// a missing or unreadable key where that differs from the record's default.
// The project reader, the project writer and the answer groups go over the
// same table of each record (configuration_fields.h).
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include <tavwin/cstring.h>

// How a field's value is written as text and read back.
enum class FieldKind {
  kUnsigned,  // decimal digits of the value taken as unsigned
  kDecimal,   // decimal digits, "-" before a negative value
  kBoolean,   // "true" or "false"
  kText,      // the text itself
};

// The kind in a table row; a kind that does not suit the member's type
// does not compile.
template <FieldKind Kind>
struct FieldKindTag {};
inline constexpr FieldKindTag<FieldKind::kUnsigned> kUnsignedField{};
inline constexpr FieldKindTag<FieldKind::kDecimal> kDecimalField{};
inline constexpr FieldKindTag<FieldKind::kBoolean> kBooleanField{};
inline constexpr FieldKindTag<FieldKind::kText> kTextField{};

// The record as constructed: the defaults of a field without a fallback.
template <typename Record>
const Record& RecordDefaults() {
  static const Record defaults{};
  return defaults;
}

template <typename Record>
struct RecordField {
  // The member and the reader's fallback in the member's type; without a
  // fallback the reader takes the member of RecordDefaults.
  template <typename Value, typename Fallback = Value>
  struct Binding {
    Value Record::*member;
    std::optional<Fallback> fallback;

    Value FallbackValue() const { return fallback ? Value(*fallback) : RecordDefaults<Record>().*member; }
  };
  using UnsignedBinding = Binding<uint32_t>;
  using IntegerBinding = Binding<int32_t>;
  using BooleanBinding = Binding<bool>;
  using TextBinding = Binding<CString, const char*>;

  template <FieldKind Kind>
  constexpr RecordField(const char* fieldKey, uint32_t Record::*member, FieldKindTag<Kind>,
                        std::optional<uint32_t> fallback = std::nullopt)
      : key(fieldKey), kind(Kind), binding(UnsignedBinding{member, fallback}) {
    static_assert(Kind == FieldKind::kUnsigned, "an unsigned member is written unsigned");
  }
  // A signed member may be written unsigned, as the core's pre-emption bits and SysTick level are.
  template <FieldKind Kind>
  constexpr RecordField(const char* fieldKey, int32_t Record::*member, FieldKindTag<Kind>,
                        std::optional<int32_t> fallback = std::nullopt)
      : key(fieldKey), kind(Kind), binding(IntegerBinding{member, fallback}) {
    static_assert(Kind == FieldKind::kUnsigned || Kind == FieldKind::kDecimal, "an integer is written as a number");
  }
  template <FieldKind Kind>
  constexpr RecordField(const char* fieldKey, bool Record::*member, FieldKindTag<Kind>,
                        std::optional<bool> fallback = std::nullopt)
      : key(fieldKey), kind(Kind), binding(BooleanBinding{member, fallback}) {
    static_assert(Kind == FieldKind::kBoolean, "a flag is written as a boolean");
  }
  template <FieldKind Kind>
  constexpr RecordField(const char* fieldKey, CString Record::*member, FieldKindTag<Kind>,
                        std::optional<const char*> fallback = std::nullopt)
      : key(fieldKey), kind(Kind), binding(TextBinding{member, fallback}) {
    static_assert(Kind == FieldKind::kText, "a text is written as a text");
  }

  const char* key;
  FieldKind kind;
  std::variant<UnsignedBinding, IntegerBinding, BooleanBinding, TextBinding> binding;
};
