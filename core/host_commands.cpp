// The host command dispatcher of the application object.
#include <algorithm>
#include <climits>
#include <cstring>

#include "core/paths.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "core/zovap_document.h"

namespace {

// Copies at most capacity - 1 bytes and a zero.
void CopyText(const CString& text, char* buffer, size_t capacity) {
  // The capacity must be at least 1, since 0 - 1 would wrap to the largest size_t. A capacity of
  // 255 takes up to 254 bytes of text; longer text is cut.
  const size_t count = std::min(static_cast<size_t>(text.GetLength()), capacity - 1);
  std::memcpy(buffer, text.GetString(), count);
  buffer[count] = '\0';
}

constexpr size_t kFormTitleSize = 255;

}  // namespace

// The code decides both what the index means and which record the data points at. Refused requests
// and unknown codes answer 0.
int32_t CTavOstCpuLM4F::Command(uint32_t code, int32_t index, void* data) {
  switch (code) {
    case CmdGetParam: {
      auto* query = static_cast<ParamQuery*>(data);
      if (index != kQueryCommandIndex || !query) return 0;
      return m_document->GetParam(query->name, query->type, query->index, query->mode, query->out, query->requester);
    }
    case CmdGetInitProject: return CmdGetInitProjectPath(index, static_cast<char*>(data));
    case CmdQueryPeripheral: {
      auto* query = static_cast<PeripheralQuery*>(data);
      if (index != kQueryCommandIndex || !query) return 0;
      return m_document->QueryPeripheral(query);
    }
    case CmdFormCommand: {
      const auto* command = static_cast<const FormCommandData*>(data);
      // A negative index is sorted out before the cast, which would turn -1 into 4294967295.
      CWnd* view = index >= 0 ? m_formManager->GetFormView(static_cast<uint32_t>(index)) : nullptr;
      if (!view || !command) return 0;
      return view->OnCmdMsg(command->id, command->code, command->extra,
                            static_cast<AFX_CMDHANDLERINFO*>(command->handlerInfo));
    }
    case CmdFormCount:
      if (!data) return 0;
      *static_cast<int32_t*>(data) = m_formManager->GetFormCount();
      return 1;
    case CmdFormInfo: return CmdFormInformation(index, static_cast<FormInfo*>(data));
    case CmdSelectForm:
      // A negative index shows no form, yet the answer is 1 all the same.
      if (index >= 0) m_formManager->ShowFormView(static_cast<uint32_t>(index));
      return 1;
    case CmdMemUsageCount:
      if (!data) return 0;
      // The table is built here and not by CmdMemUsageRow, which reads whatever the last build
      // left; the count therefore has to be asked for before the rows.
      m_document->BuildMemUsage();
      *static_cast<int32_t*>(data) = static_cast<int32_t>(m_document->GetMemUsage().m_items.size());
      return 1;
    case CmdMemUsageRow: return CmdMemUsageRowAt(index, static_cast<MemUsageRow*>(data));
    case CmdStoreActiveForm: return m_formManager->StoreActiveForm() ? 1 : 0;
    default: return 0;
  }
}

// The answer says whether there is a project path, not whether it was copied: an index of 1 gives
// a capacity of 0, copies nothing and still answers 1.
int32_t CTavOstCpuLM4F::CmdGetInitProjectPath(int32_t index, char* buffer) const {
  CString initProject;
  GetInitProject(initProject);
  if (initProject.IsEmpty() || !buffer) return 0;
  const std::string path = FileSystemPath(AppendPath(GetPluginDirectory(), initProject.str()));
  // The index is the capacity plus one; a capacity of 0 or beyond INT_MAX
  // (a negative index) copies nothing.
  const int64_t capacity = static_cast<int64_t>(index) - 1;
  // An index of 256 gives a capacity of 255, so up to 254 bytes and the zero. The subtraction is
  // done in 64 bits because the lowest int32_t minus one would overflow.
  if (capacity > 0) CopyText(CString(path), buffer, static_cast<size_t>(capacity));
  return 1;
}

int32_t CTavOstCpuLM4F::CmdFormInformation(int32_t index, FormInfo* info) const {
  GUI::FormEntryView entry;
  if (!info || !m_formManager->GetFormEntry(index, &entry)) return 0;
  info->window = SafeHwnd(entry.view);
  // The title is an input as well as an output: the host supplies the buffer, or null when it
  // wants no title.
  if (info->title) CopyText(entry.title, info->title, kFormTitleSize);
  info->kind = entry.kind;
  info->kindAgain = entry.kindAgain;
  info->extra = entry.extra;
  return 1;
}

int32_t CTavOstCpuLM4F::CmdMemUsageRowAt(int32_t index, MemUsageRow* row) const {
  const auto& items = m_document->GetMemUsage().m_items;
  if (!row || index < 0 || static_cast<size_t>(index) >= items.size()) return 0;
  // The bounds were checked above, so the step stays inside the items.
  const auto& item = *std::next(items.begin(), index);
  // The row gets a pointer to the characters, not a copy of them.
  row->text = item->text;
  row->value = item->value;
  return 1;
}
