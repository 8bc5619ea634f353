// The three script functions, called from a Lua script with the arguments
// the input encodes, on the example project's document. Each call is one
// function byte, an argument-count byte and the arguments: a type byte, then
// for a number its eight bytes, for a string a length byte and its bytes.
// Every call but the last runs under pcall, so the binding's errors are
// raised both into a protected call and out of the script.
#include <cmath>
#include <cstring>
#include <string>

#include "core/tav_ost_cpu_lm4f.h"
#include "core/zova_script_engine.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool empty() const { return m_position >= m_size; }
  uint8_t Byte() { return m_position < m_size ? m_data[m_position++] : 0; }
  double Number() {
    uint8_t bytes[sizeof(double)] = {};
    for (uint8_t& byte : bytes) byte = Byte();
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_position = 0;
};

std::string NumberLiteral(double value) {
  if (std::isnan(value)) return "(0/0)";
  if (std::isinf(value)) return value > 0 ? "(1/0)" : "(-1/0)";
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return std::string("(") + text + ")";
}

std::string StringLiteral(Input& input) {
  std::string literal = "\"";
  for (uint8_t length = input.Byte(); length > 0 && !input.empty(); --length) {
    literal += "\\" + std::to_string(input.Byte());
  }
  return literal + "\"";
}

std::string Argument(Input& input) {
  switch (input.Byte() % 7) {
    case 0: return "nil";
    case 1: return NumberLiteral(input.Number());
    case 2: return StringLiteral(input);
    case 3: return "true";
    case 4: return "false";
    case 5: return "{}";
    default: return "function() end";
  }
}

constexpr const char* kFunctions[] = {"ZOVAGetOutputFile", "ZOVAGetParamString", "ZOVAGetParamInteger"};
constexpr int kMostCalls = 32;

std::string Script(Input& input) {
  std::string script;
  for (int call = 0; call < kMostCalls && !input.empty(); ++call) {
    const char* function = kFunctions[input.Byte() % 3];
    std::string arguments;
    for (int count = input.Byte() % 4; count > 0; --count) {
      arguments += (arguments.empty() ? "" : ", ") + Argument(input);
    }
    const bool last = input.empty() || call + 1 == kMostCalls;
    script += last ? std::string("local r = {") + function + "(" + arguments + ")}\n"
                   : std::string("pcall(") + function + (arguments.empty() ? "" : ", ") + arguments + ")\n";
  }
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavfuzz::DocumentWithChipSettings();
  static CZOVAScriptEngine* engine = [] {
    auto* made = new CZOVAScriptEngine;
    made->Init();
    return made;
  }();
  Input input(data, size);
  const std::string script = Script(input);
  const std::string path =
      tavfuzz::WriteInput("calls.lua", reinterpret_cast<const uint8_t*>(script.data()), script.size());
  std::string error;
  engine->Run(path, tavfuzz::ScratchFile("calls.out"), error);
  tavfuzz::ForgetRecords();
  return 0;
}
