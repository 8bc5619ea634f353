/*
 * Turns a kernel object handed over as a message's two parameters into one line of text.
 * DescribeKernelObject picks the type by kind, DescribeAs casts the address, and the matching
 * Describe overload joins the kind's word, the base values and its own fields. The base attributes
 * come through the object's virtual Write and the rest is read directly from memory, so the class
 * layout and the order of virtual functions must agree with those of the code that made the
 * object. Tests compare the whole line, so the names and their order here are part of what they
 * expect.
 */
#include "tests/model/host_kernel_reader.h"

#include <boost/property_tree/ptree.hpp>

#include "core/host_protocol.h"
#include "model/zova_event_flag.h"
#include "model/zova_isr.h"
#include "model/zova_mailbox.h"
#include "model/zova_semaphore.h"
#include "model/zova_task.h"

namespace hostreader {
namespace {

using boost::property_tree::ptree;
using namespace Kernel::Ostrel;

// The overload is chosen by the exact type of the field: a bool prints as 1 or 0, a uint32_t as an
// unsigned decimal. Changing a field's type can therefore change the text.
std::string Field(const char* name, const CString& value) { return std::string(" ") + name + "=" + value.GetString(); }
std::string Field(const char* name, uint32_t value) { return std::string(" ") + name + "=" + std::to_string(value); }
std::string Field(const char* name, bool value) { return std::string(" ") + name + "=" + (value ? "1" : "0"); }

// The base values: the attributes that Write puts on a node (a virtual
// call into the module), then the two host flags.
std::string BaseFields(const Kernel::CZOVAKernelObjBase& object) {
  ptree node;
  // The node starts empty, so it holds just what Write puts there, listed in the order of writing.
  // If Write added no attributes, get_child would throw.
  object.Write(node, false);
  std::string text;
  for (const auto& attribute : node.get_child("<xmlattr>")) {
    text += " " + attribute.first + "=" + attribute.second.data();
  }
  return text + Field("flag1", object.flag1) + Field("flag2", object.flag2);
}

std::string Describe(const CZOVAIsr& isr) {
  return "isr" + BaseFields(isr) + Field("service_routine", isr.service_routine) + Field("attribute", isr.attribute) +
         Field("user_attribute", isr.user_attribute) + Field("extended_info", isr.extended_info) +
         Field("interrupt_number", isr.interrupt_number);
}

std::string Describe(const CZOVATask& task) {
  return "task" + BaseFields(task) + Field("id", task.id) + Field("task_routine", task.task_routine) +
         Field("priority", task.priority) + Field("extended_info", task.extended_info) +
         Field("attribute_bit0", task.attribute_bit0) + Field("attribute_bits12", task.attribute_bits12) +
         Field("user_attribute", task.user_attribute) + Field("stack_size", task.stack_size) +
         Field("shared_stack_id", task.shared_stack_id) + Field("use_shared_stack", task.use_shared_stack) +
         Field("use_privilege", task.use_privilege) + Field("privileged_section", task.privileged_section);
}

std::string Describe(const CZOVASemaphore& semaphore) {
  return "semaphore" + BaseFields(semaphore) + Field("id", semaphore.id) +
         Field("initial_count", semaphore.initial_count) + Field("max_count", semaphore.max_count) +
         Field("attribute", semaphore.attribute);
}

std::string Describe(const CZOVAEventFlag& flag) {
  return "eventflag" + BaseFields(flag) + Field("id", flag.id) + Field("attribute", flag.attribute) +
         Field("initial_pattern", flag.initial_pattern);
}

std::string Describe(const CZOVAMailbox& mailbox) {
  return "mailbox" + BaseFields(mailbox) + Field("id", mailbox.id) + Field("attribute", mailbox.attribute) +
         Field("extra1", mailbox.extra1) + Field("extra2", mailbox.extra2);
}

// The cast is unchecked. The address must be that of a live object of exactly this type, which
// only the kind sent along with it can tell.
template <typename Object>
std::string DescribeAs(LPARAM object) {
  return Describe(*reinterpret_cast<const Object*>(object));
}

}  // namespace

std::string DescribeKernelObject(WPARAM kind, LPARAM object) {
  // The kind is compared as a signed 32-bit number, taken from the low half where WPARAM is wider.
  // An unknown kind is printed from the full parameter, and its object is never touched.
  switch (static_cast<int32_t>(kind)) {
    case kKernelIsr: return DescribeAs<CZOVAIsr>(object);
    case kKernelTask: return DescribeAs<CZOVATask>(object);
    case kKernelSemaphore: return DescribeAs<CZOVASemaphore>(object);
    case kKernelEventFlag: return DescribeAs<CZOVAEventFlag>(object);
    case kKernelMailbox: return DescribeAs<CZOVAMailbox>(object);
    default: return "kind " + std::to_string(kind);
  }
}

}  // namespace hostreader
