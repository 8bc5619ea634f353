// A kernel object lent to the host stand-in for the length of a message:
// the host reads its values while it has it, through the reader library
// that can reach the object only by its fields and virtual operations.
#include <string>

#include <gtest/gtest.h>

#include "host/host_stand_in.h"
#include "model/zova_event_flag.h"
#include "model/zova_isr.h"
#include "model/zova_mailbox.h"
#include "model/zova_semaphore.h"
#include "model/zova_task.h"
#include "tests/model/host_kernel_reader.h"

namespace {

using namespace Kernel::Ostrel;

class KernelObjectLendingTest : public ::testing::Test {
 protected:
  void SetUp() override { host.SetKernelObjectReader(hostreader::DescribeKernelObject); }

  // Lends a temporary copy, as the senders do, and answers what the host read.
  template <typename Object>
  std::string Lend(UINT message, const Object& object) {
    {
      Object lent(object);
      host.Frame().SendMessage(message, Object::kKind, reinterpret_cast<LPARAM>(&lent));
    }
    return host.Messages().back().kernelObject;
  }

  tavhost::Host host;
};

TEST_F(KernelObjectLendingTest, TheHostReadsEveryKindWhileItIsLent) {
  CZOVAIsr isr;
  isr.name = "uart0_isr";
  isr.externaluse = true;
  isr.service_routine = "_ddr_uart_isr";
  isr.interrupt_number = 21;
  EXPECT_EQ(Lend(HostMsgAddKernelObject, isr),
            "isr name=uart0_isr externaluse=true objname= flag1=1 flag2=1 service_routine=_ddr_uart_isr attribute=0"
            " user_attribute=0 extended_info= interrupt_number=21");

  CZOVATask task;
  task.id = "ID_NET";
  task.flag2 = false;
  task.attribute_bit0 = 1;
  EXPECT_EQ(Lend(HostMsgRemoveKernelObject, task),
            "task name= externaluse=false objname= flag1=1 flag2=0 id=ID_NET task_routine=Task priority=1"
            " extended_info= attribute_bit0=1 attribute_bits12=2 user_attribute=0 stack_size=256 shared_stack_id="
            " use_shared_stack=0 use_privilege=0 privileged_section=PRIVSEC_TASK");

  CZOVASemaphore semaphore;
  semaphore.objname = "tx";
  semaphore.max_count = 1;
  EXPECT_EQ(Lend(HostMsgAddKernelObject, semaphore),
            "semaphore name= externaluse=false objname=tx flag1=1 flag2=1 id=ID_SEM initial_count=0 max_count=1"
            " attribute=0");

  CZOVAEventFlag flag;
  flag.initial_pattern = 0x80000000u;
  EXPECT_EQ(Lend(HostMsgAddKernelObject, flag),
            "eventflag name= externaluse=false objname= flag1=1 flag2=1 id=ID_FLG attribute=0"
            " initial_pattern=2147483648");

  CZOVAMailbox mailbox;
  mailbox.extra2 = 9;
  EXPECT_EQ(Lend(HostMsgAddKernelObject, mailbox),
            "mailbox name= externaluse=false objname= flag1=1 flag2=1 id=ID_MBX attribute=0 extra1=0 extra2=9");

  ASSERT_EQ(host.Messages().size(), 5u);
  EXPECT_EQ(host.Messages()[0].message, HostMsgAddKernelObject);
  EXPECT_EQ(host.Messages()[0].wParam, static_cast<WPARAM>(kKernelIsr));
  EXPECT_EQ(host.Messages()[1].message, HostMsgRemoveKernelObject);
  EXPECT_EQ(host.Messages()[1].wParam, static_cast<WPARAM>(kKernelTask));
}

}  // namespace
