// The document interface through which the application, the host commands,
// the forms and the scripts reach the plug-in's document.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include <tavwin/cstring.h>

#include "core/host_protocol.h"

class CZOVAConfigs;
namespace VEMO {
class CZOVAVemoSettings;
}

// The memory-usage rows that the host fetches with commands 0x8105 and 0x8106.
class CZOVAMemUsageList {
 public:
  struct Item {
    Item(const CString& rowText, int32_t rowValue) : text(rowText), value(rowValue) {}
    virtual ~Item() = default;
    CString text;
    int32_t value;
  };
  std::list<std::unique_ptr<Item>> m_items;
};

class CZOVApDocument {
 public:
  virtual ~CZOVApDocument() = default;
  virtual CZOVAConfigs* GetConfigs() = 0;
  virtual VEMO::CZOVAVemoSettings* GetSettings() = 0;
  // A slot of the document interface whose meaning lies with the host; it does nothing.
  virtual void ReservedOp() = 0;
  virtual void Reset() = 0;
  virtual bool LoadProject(const char* path) = 0;
  virtual bool SaveAs(const char* path) = 0;
  virtual bool LoadChipSettings(const char* path) = 0;
  virtual int32_t GenerateSources(const char* outputDir, OutputCallback output) = 0;
  // The host's two auxiliary tasks behind the table's AuxTask1/2, with its output line callback;
  // what they do lies with the host, and this document has nothing to do for them.
  virtual int32_t AuxTask1(int32_t value, OutputCallback output) = 0;
  virtual bool AuxTask2(int32_t value, OutputCallback output) = 0;
  virtual bool Validate(OutputCallback output) = 0;
  virtual int32_t GetParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                           const void* requester) = 0;
  virtual int32_t QueryPeripheral(PeripheralQuery* query) = 0;

  // What the application's memory-usage commands ask of the document.
  virtual void BuildMemUsage() = 0;
  virtual const CZOVAMemUsageList& GetMemUsage() const = 0;

 protected:
  CString m_text;
};
