/*
 * Reads a task from either form into one set of fields. The base's Read comes first and can turn
 * the object down; then the id is read and the rule table hands each setting to a small function
 * that converts and stores it. Settings that are shaped differently from their fields, the
 * attribute and the shared stack, go through helpers.
 */
#include "model/zova_task.h"

#include "model/kernel_key_rules.h"

namespace Kernel {
namespace Ostrel {
namespace {

// An attribute value keeps bit 0 (as 0 or 1) and bits 1-2 apart.
void SplitAttribute(CZOVATask& task, uint32_t value) {
  // The upper part is masked but not shifted, so it holds 0, 2, 4 or 6. A value of 7 gives 1 and
  // 6; the default 2 gives 0 and 2.
  task.attribute_bit0 = value & 1;
  task.attribute_bits12 = value & 6;
}

// A shared stack of the definition form: its id counts only when it is used.
void ReadSharedStack(CZOVATask& task, const PTree& sharedStack) {
  task.use_shared_stack = BooleanTextToBool(VEMO::ChildText(sharedStack, "use"), false);
  // Without use, the id keeps the value it had before.
  if (task.use_shared_stack) task.shared_stack_id = CString(VEMO::ChildText(sharedStack, "id"));
}

// The VEMO form sets the shared stack's id and its use flag by two independent keys, so there an
// id is stored even when the flag is false.
const KernelKeyRule<CZOVATask> kTaskRules[] = {
    {"CFG_TASK", "name", [](CZOVATask& task, const PTree& c) { task.task_routine = TextValue(c); }},
    {"CFG_ITSKPRI", "priority",
     [](CZOVATask& task, const PTree& c) { task.priority = UnsignedValue(c, CZOVATask::kDefaultPriority); }},
    {"CFG_TSKEXINF", "extended_info", [](CZOVATask& task, const PTree& c) { task.extended_info = TextValue(c); }},
    {"CFG_TSKATR", "attribute",
     [](CZOVATask& task, const PTree& c) { SplitAttribute(task, UnsignedValue(c, CZOVATask::kDefaultAttribute)); }},
    {"CFG_TSKATR_USR", {}, [](CZOVATask& task, const PTree& c) { task.user_attribute = UnsignedValue(c, 0); }},
    {"CFG_STKSZ", "local_stack_size",
     [](CZOVATask& task, const PTree& c) { task.stack_size = UnsignedValue(c, CZOVATask::kDefaultStackSize); }},
    {"CFG_SSTKID", {}, [](CZOVATask& task, const PTree& c) { task.shared_stack_id = TextValue(c); }},
    {"CFG_USESSTK", {}, [](CZOVATask& task, const PTree& c) { task.use_shared_stack = BooleanValue(c); }},
    {"CFG_TSK_USEPRIV", {}, [](CZOVATask& task, const PTree& c) { task.use_privilege = BooleanValue(c); }},
    {"CFG_TSK_PRIVSEC", {}, [](CZOVATask& task, const PTree& c) { task.privileged_section = TextValue(c); }},
    {{}, "shared_stack", ReadSharedStack},
};

}  // namespace

CZOVATask::~CZOVATask() = default;

void CZOVATask::Reset() { *this = CZOVATask(); }

bool CZOVATask::Read(const PTree& node, bool definitionForm) {
  if (!CZOVAKernelObjBase::Read(node, definitionForm)) return false;
  id = IdAttribute(node, definitionForm, "CFG_TSKID", kDefaultId);
  ApplyKeyRules(*this, node, definitionForm, kTaskRules);
  return true;
}

void CZOVATask::Copy(const CZOVATask& other) { *this = other; }

}  // namespace Ostrel
}  // namespace Kernel
