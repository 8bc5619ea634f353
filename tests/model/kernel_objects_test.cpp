// Kernel object values: both forms of Read with their rules, Write, Reset,
// Copy and CopyBase.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/zova_event_flag.h"
#include "model/zova_isr.h"
#include "model/zova_mailbox.h"
#include "model/zova_semaphore.h"
#include "model/zova_task.h"
#include "tests/model/host_kernel_reader.h"
#include "tests/model/model_test_support.h"

namespace {

using namespace Kernel::Ostrel;

// Takes the kind from the static type and passes the address as a message would, so kind and
// object always agree. The object only has to live during the call.
template <typename Object>
std::string Describe(const Object& object) {
  return hostreader::DescribeKernelObject(Object::kKind, reinterpret_cast<LPARAM>(&object));
}

// Reads into an existing object and passes on the answer of Read, for tests that care about
// earlier values or about a refusal.
template <typename Object>
bool ReadInto(Object& object, const std::string& xml, bool definitionForm) {
  return object.Read(modeltest::ReadElement(xml), definitionForm);
}

// Starts from a new object and drops the answer of Read, so a refused element simply shows as an
// object with default values.
template <typename Object>
Object Read(const std::string& xml, bool definitionForm = false) {
  Object object;
  ReadInto(object, xml, definitionForm);
  return object;
}

TEST(KernelObjectsTest, DefaultsOfEveryKind) {
  // Both flags start as true, which is why they print as 1 in descriptions of objects that nobody
  // has changed.
  const std::string base = " name= externaluse=false objname= flag1=1 flag2=1";
  EXPECT_EQ(Describe(CZOVAIsr()), "isr" + base +
                                      " service_routine=isr_func attribute=0 user_attribute=0 extended_info="
                                      " interrupt_number=16");
  EXPECT_EQ(Describe(CZOVATask()), "task" + base +
                                       " id=ID_TASK task_routine=Task priority=1 extended_info= attribute_bit0=0"
                                       " attribute_bits12=2 user_attribute=0 stack_size=256 shared_stack_id="
                                       " use_shared_stack=0 use_privilege=0 privileged_section=PRIVSEC_TASK");
  EXPECT_EQ(Describe(CZOVASemaphore()), "semaphore" + base + " id=ID_SEM initial_count=0 max_count=255 attribute=0");
  EXPECT_EQ(Describe(CZOVAEventFlag()), "eventflag" + base + " id=ID_FLG attribute=0 initial_pattern=0");
  EXPECT_EQ(Describe(CZOVAMailbox()), "mailbox" + base + " id=ID_MBX attribute=0 extra1=0 extra2=0");
}

TEST(KernelObjectsTest, VemoFormReadsEveryKey) {
  // CFG_ISRINTNO appears twice and the later value, 30, wins. The service_routine element belongs
  // to the other form and must not replace uart_isr.
  EXPECT_EQ(Describe(Read<CZOVAIsr>(R"(<Isr name="n" objname="o" externaluse="true">
      <CFG_ISR>uart_isr</CFG_ISR><CFG_ISRATR>3</CFG_ISRATR><CFG_ISRATR_USR>4</CFG_ISRATR_USR>
      <CFG_ISREXINF>info</CFG_ISREXINF><CFG_ISRINTNO>20</CFG_ISRINTNO><CFG_ISRINTNO>30</CFG_ISRINTNO>
      <service_routine>definition only</service_routine></Isr>)")),
            "isr name=n externaluse=true objname=o flag1=1 flag2=1 service_routine=uart_isr attribute=3"
            " user_attribute=4 extended_info=info interrupt_number=30");
  // The id comes from the attribute CFG_TSKID, not from id. The attribute number is split: 7 is
  // binary 111, so bit 0 gives 1 and bits 1 and 2, kept in place, give 6. The two boolean keys
  // show that both 1 and true are accepted.
  EXPECT_EQ(Describe(Read<CZOVATask>(R"(<Task CFG_TSKID="ID_NET" name="t" id="definition only">
      <CFG_TASK>net_task</CFG_TASK><CFG_ITSKPRI>12</CFG_ITSKPRI><CFG_TSKEXINF>x</CFG_TSKEXINF>
      <CFG_TSKATR>7</CFG_TSKATR><CFG_TSKATR_USR>9</CFG_TSKATR_USR><CFG_STKSZ>1024</CFG_STKSZ>
      <CFG_SSTKID>SSTK</CFG_SSTKID><CFG_USESSTK>1</CFG_USESSTK><CFG_TSK_USEPRIV>true</CFG_TSK_USEPRIV>
      <CFG_TSK_PRIVSEC>SEC</CFG_TSK_PRIVSEC><priority>99</priority></Task>)")),
            "task name=t externaluse=false objname= flag1=1 flag2=1 id=ID_NET task_routine=net_task priority=12"
            " extended_info=x attribute_bit0=1 attribute_bits12=6 user_attribute=9 stack_size=1024"
            " shared_stack_id=SSTK use_shared_stack=1 use_privilege=1 privileged_section=SEC");
  // The attribute 300 does not fit into a byte and must arrive whole. The nested counter belongs
  // to the definition form and leaves initial_count at 1.
  EXPECT_EQ(Describe(Read<CZOVASemaphore>(R"(<Semaphore CFG_SEMID="ID_TX"><CFG_ISEMCNT>1</CFG_ISEMCNT>
      <CFG_MAXSEM>2</CFG_MAXSEM><CFG_SEMATR>300</CFG_SEMATR><counter><initial>5</initial></counter></Semaphore>)")),
            "semaphore name= externaluse=false objname= flag1=1 flag2=1 id=ID_TX initial_count=1 max_count=2"
            " attribute=300");
  // Only the low three bits of the attribute survive, so 15 becomes 7; the pattern accepts
  // hexadecimal with a prefix, so 0x1F becomes 31.
  EXPECT_EQ(Describe(Read<CZOVAEventFlag>(R"(<EventFlag CFG_FLGID="ID_F"><CFG_FLGATR>15</CFG_FLGATR>)"
                                          R"(<CFG_IFLGPTN>0x1F</CFG_IFLGPTN></EventFlag>)")),
            "eventflag name= externaluse=false objname= flag1=1 flag2=1 id=ID_F attribute=7 initial_pattern=31");
  // A mailbox keeps just the low two bits of its attribute, which turns 7 into 3.
  EXPECT_EQ(Describe(Read<CZOVAMailbox>(R"(<Mailbox CFG_MBXID="ID_M"><CFG_MBXATR>7</CFG_MBXATR></Mailbox>)")),
            "mailbox name= externaluse=false objname= flag1=1 flag2=1 id=ID_M attribute=3 extra1=0 extra2=0");
}

TEST(KernelObjectsTest, NumbersAreWholeUnsignedDecimalsWithTheFieldDefault) {
  // The same text goes into three keys. Text that is no whole decimal within 32 bits gives each
  // field its own default: priority 1, stack size 256 and attribute 2, which splits into 0 and 2.
  // For valid text the split follows the bits: 12 is binary 1100 and gives 0 and 4. A leading plus
  // is accepted, and 4294967296 falls back to the default instead of wrapping to 0.
  const struct {
    const char* text;
    uint32_t priority, bit0, bits12, stack;
  } cases[] = {
      {"12", 12, 0, 4, 12},
      {"7", 7, 1, 6, 7},
      {"8", 8, 0, 0, 8},
      {"0x10", 1, 0, 2, 256},
      {"12abc", 1, 0, 2, 256},
      {"", 1, 0, 2, 256},
      {"-1", 1, 0, 2, 256},
      {"+3", 3, 1, 2, 3},
      {"4294967296", 1, 0, 2, 256},
      {"4294967295", 4294967295u, 1, 6, 4294967295u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    // Holds the end of the opening tag, the text and the start of the closing tag, so each key
    // name only has to be written on either side of it.
    const std::string value = std::string(">") + c.text + "</";
    const auto task = Read<CZOVATask>("<Task><CFG_ITSKPRI" + value + "CFG_ITSKPRI><CFG_TSKATR" + value +
                                      "CFG_TSKATR><CFG_STKSZ" + value + "CFG_STKSZ></Task>");
    EXPECT_EQ(task.priority, c.priority);
    EXPECT_EQ(task.attribute_bit0, c.bit0);
    EXPECT_EQ(task.attribute_bits12, c.bits12);
    EXPECT_EQ(task.stack_size, c.stack);
  }
}

TEST(KernelObjectsTest, EventFlagPatternInBothForms) {
  // Without a prefix the forms differ: 10 is ten in the Vemo form and sixteen in the definition
  // form. Text that is not hexadecimal throughout falls back to its leading decimal digits even in
  // the definition form, so 12h gives 12 and not 18. The capital X is not taken as a prefix, which
  // leaves 0.
  const struct {
    const char* text;
    uint32_t vemoForm;
    uint32_t definitionForm;
  } cases[] = {{"0x1F", 31, 31}, {"10", 10, 16}, {"1F", 1, 31}, {"0X1F", 0, 0}, {"12h", 12, 12}, {"", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Read<CZOVAEventFlag>(std::string("<EventFlag><CFG_IFLGPTN>") + c.text + "</CFG_IFLGPTN></EventFlag>")
                  .initial_pattern,
              c.vemoForm);
    EXPECT_EQ(
        Read<CZOVAEventFlag>(std::string("<f id=\"F\"><pattern>") + c.text + "</pattern></f>", true).initial_pattern,
        c.definitionForm);
  }
}

TEST(KernelObjectsTest, ExternalUseIsTheLenientBoolean) {
  const struct {
    const char* attribute;
    bool externaluse;
  } cases[] = {{"externaluse=\"1\"", true},
               {"externaluse=\"true\"", true},
               {"externaluse=\" true \"", true},
               {"externaluse=\"TRUE\"", false},
               {"externaluse=\"yes\"", false},
               {"externaluse=\"0\"", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    CZOVAMailbox mailbox;
    // Starting from the opposite of the expected value proves that Read writes the field each
    // time, even when the attribute is absent and the result is false.
    mailbox.externaluse = !c.externaluse;
    ReadInto(mailbox, std::string("<Mailbox ") + c.attribute + "/>", false);
    EXPECT_EQ(mailbox.externaluse, c.externaluse);
  }
}

TEST(KernelObjectsTest, VemoFormOverwritesIdAndNamesButKeepsAbsentKeys) {
  // These values differ from the defaults, so a field that was kept can be told from one that was
  // reset.
  CZOVATask task;
  task.id = "ID_OLD";
  task.name = "old";
  task.priority = 9;
  task.task_routine = "kept";
  // Attributes and child elements follow different rules. The missing id and name attributes fall
  // back to ID_TASK and the empty string, while missing child keys leave priority and task_routine
  // alone. The lower-case key is not recognised, so priority stays 9 and does not become 5.
  EXPECT_TRUE(ReadInto(task, "<Task><CFG_STKSZ>64</CFG_STKSZ><cfg_itskpri>5</cfg_itskpri></Task>", false));
  EXPECT_EQ(task.id, "ID_TASK");
  EXPECT_EQ(task.name, "");
  EXPECT_EQ(task.priority, 9u);
  EXPECT_EQ(task.task_routine, "kept");
  EXPECT_EQ(task.stack_size, 64u);

  // A key that is present but empty empties the text field, whereas an absent key keeps the value:
  // the routine becomes empty and the interrupt number stays 40.
  CZOVAIsr isr;
  isr.interrupt_number = 40;
  EXPECT_TRUE(ReadInto(isr, "<Isr><CFG_ISR/></Isr>", false));
  EXPECT_EQ(isr.service_routine, "") << "a text key that is present never takes the default";
  EXPECT_EQ(isr.interrupt_number, 40u);
}

TEST(KernelObjectsTest, DefinitionFormReadsItsOwnKeys) {
  // In this form the name element fills task_routine, and the name attribute is not read at all,
  // so the base name stays empty. The attribute 3 splits into 1 and 2. CFG_STKSZ belongs to the
  // other form, so the stack size is the 512 of local_stack_size.
  EXPECT_EQ(Describe(Read<CZOVATask>(R"(<task id="ID_DEF" name="attribute only">
      <name>def_task</name><priority>4</priority><extended_info>e</extended_info>
      <local_stack_size>512</local_stack_size>
      <attribute>3</attribute><shared_stack><use>1</use><id>SHARED</id></shared_stack><CFG_STKSZ>1</CFG_STKSZ></task>)",
                                     true)),
            "task name= externaluse=false objname= flag1=1 flag2=1 id=ID_DEF task_routine=def_task priority=4"
            " extended_info=e attribute_bit0=1 attribute_bits12=2 user_attribute=0 stack_size=512"
            " shared_stack_id=SHARED use_shared_stack=1 use_privilege=0 privileged_section=PRIVSEC_TASK");
  // Both counts come from inside the counter element, with limit filling max_count; the Vemo key
  // for the maximum is ignored.
  EXPECT_EQ(Describe(Read<CZOVASemaphore>(R"(<sem id="ID_S"><counter><initial>3</initial><limit>10</limit></counter>
      <attribute>300</attribute><CFG_MAXSEM>1</CFG_MAXSEM></sem>)",
                                          true)),
            "semaphore name= externaluse=false objname= flag1=1 flag2=1 id=ID_S initial_count=3 max_count=10"
            " attribute=300");
  // The missing id gives ID_FLG. The pattern needs no prefix here: ff is read as 255.
  EXPECT_EQ(Describe(Read<CZOVAEventFlag>(R"(<flg><attribute>15</attribute><pattern>ff</pattern></flg>)", true)),
            "eventflag name= externaluse=false objname= flag1=1 flag2=1 id=ID_FLG attribute=7 initial_pattern=255");
  // 6 is binary 110, and its low two bits leave 2.
  EXPECT_EQ(Describe(Read<CZOVAMailbox>(R"(<mbx id="ID_MB"><attribute>6</attribute></mbx>)", true)),
            "mailbox name= externaluse=false objname= flag1=1 flag2=1 id=ID_MB attribute=2 extra1=0 extra2=0");
  // The unreadable number falls back to the default 16, and the Vemo attribute key has no effect
  // in this form.
  EXPECT_EQ(Describe(Read<CZOVAIsr>(R"(<isr><interrupt_number>x</interrupt_number><service_routine>r</service_routine>
      <extended_info>i</extended_info><CFG_ISRATR>5</CFG_ISRATR></isr>)",
                                    true)),
            "isr name= externaluse=false objname= flag1=1 flag2=1 service_routine=r attribute=0 user_attribute=0"
            " extended_info=i interrupt_number=16");
}

TEST(KernelObjectsTest, DefinitionFormSharedStackAndCounterDefaults) {
  // With use false the id is not taken over, even though the XML offers one, so KEPT survives.
  // With use true the id is written in any case, and a missing one leaves it empty.
  CZOVATask task;
  task.shared_stack_id = "KEPT";
  ReadInto(task, "<t><shared_stack><use>false</use><id>NEW</id></shared_stack></t>", true);
  EXPECT_FALSE(task.use_shared_stack);
  EXPECT_EQ(task.shared_stack_id, "KEPT");
  ReadInto(task, "<t><shared_stack><use>true</use></shared_stack></t>", true);
  EXPECT_TRUE(task.use_shared_stack);
  EXPECT_EQ(task.shared_stack_id, "");

  CZOVASemaphore semaphore;
  // Both counts start at 7 to show that this form does not keep them: the invalid -1 gives the
  // default 0 and the missing limit gives 255. Compare the Vemo form, where absent child keys
  // leave the field as it was.
  semaphore.initial_count = 7;
  semaphore.max_count = 7;
  ReadInto(semaphore, "<s><counter><initial>-1</initial></counter></s>", true);
  EXPECT_EQ(semaphore.initial_count, 0u);
  EXPECT_EQ(semaphore.max_count, 255u);
}

TEST(KernelObjectsTest, ReservedObjectsOfTheDefinitionForm) {
  // An object is reserved when one of these elements holds a whole decimal other than zero. Spaces
  // around the number and a minus sign are accepted; 0x1 and 1a are no such numbers and count as
  // not reserved, as does an element name in capitals.
  const struct {
    const char* reservation;
    bool reserved;
  } cases[] = {
      {"<net_use>1</net_use>", true},        {"<devuse> 2 </devuse>", true},
      {"<system_use>-1</system_use>", true}, {"<net_use>0</net_use>", false},
      {"<net_use>0x1</net_use>", false},     {"<net_use>1a</net_use>", false},
      {"<NET_USE>1</NET_USE>", false},       {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reservation);
    const std::string xml = std::string("<o id=\"ID_NEW\">") + c.reservation + "<attribute>1</attribute></o>";
    // New objects in each round, so a refused Read can be compared with the defaults and no values
    // carry over from the round before.
    CZOVATask task;
    CZOVASemaphore semaphore;
    CZOVAEventFlag flag;
    CZOVAMailbox mailbox;
    EXPECT_EQ(ReadInto(task, xml, true), !c.reserved);
    EXPECT_EQ(ReadInto(semaphore, xml, true), !c.reserved);
    EXPECT_EQ(ReadInto(flag, xml, true), !c.reserved);
    EXPECT_EQ(ReadInto(mailbox, xml, true), !c.reserved);
    // The check can also be asked on its own, and must agree with the answer that Read gives for
    // the same element.
    EXPECT_EQ(task.IsNotReserved(modeltest::ReadElement(xml)), !c.reserved);
    if (c.reserved) {
      // A refused Read must leave the object wholly untouched. Even the id ID_NEW and the
      // attribute 1, both present in the XML, may not get through.
      EXPECT_EQ(Describe(task), Describe(CZOVATask()));
      EXPECT_EQ(Describe(semaphore), Describe(CZOVASemaphore()));
      EXPECT_EQ(Describe(flag), Describe(CZOVAEventFlag()));
      EXPECT_EQ(Describe(mailbox), Describe(CZOVAMailbox()));
    } else {
      EXPECT_EQ(mailbox.id, "ID_NEW");
      EXPECT_EQ(mailbox.attribute, 1u);
    }
  }
}

TEST(KernelObjectsTest, AReservedIsrIsTakenOverOnlyAsTheSysTickRoutine) {
  // A reserved ISR is accepted only with the m3 or m4 SysTick routine, and both names are stored
  // as _ddr_m_systick. That common name itself is refused when it stands in the XML. In an
  // accepted ISR the number and the info are always written, so 0x0F, which is no decimal, gives
  // the default 16, and a missing info gives an empty text.
  const struct {
    const char* children;
    bool result;
    const char* routine;
    uint32_t number;
    const char* info;
  } cases[] = {
      {"<service_routine>_ddr_m4_systick</service_routine><interrupt_number>15</interrupt_number>"
       "<extended_info>x</extended_info>",
       true, "_ddr_m_systick", 15, "x"},
      {"<service_routine>_ddr_m3_systick</service_routine><interrupt_number>0x0F</interrupt_number>", true,
       "_ddr_m_systick", 16, ""},
      {"<service_routine>_ddr_m_systick</service_routine>", false, "kept", 40, "info"},
      {"<service_routine>isr_func</service_routine>", false, "kept", 40, "info"},
      {"", false, "kept", 40, "info"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.children);
    CZOVAIsr isr;
    // None of these values is a default, so the refused cases can show that fields were kept and
    // not reset.
    isr.name = "name";
    isr.service_routine = "kept";
    isr.interrupt_number = 40;
    isr.extended_info = "info";
    isr.attribute = 3;
    EXPECT_EQ(ReadInto(isr, std::string("<isr><system_use>1</system_use>") + c.children + "</isr>", true), c.result);
    EXPECT_EQ(isr.service_routine, c.routine);
    EXPECT_EQ(isr.interrupt_number, c.number);
    EXPECT_EQ(isr.extended_info, c.info);
    // Taking over the routine also marks the ISR as external. The flag starts as false and stays
    // so when Read refuses, so it matches the result in both cases.
    EXPECT_EQ(isr.externaluse, c.result);
    // Even an accepted reserved ISR changes only the routine, number, info and external flag;
    // attribute and name keep their earlier values.
    EXPECT_EQ(isr.attribute, 3u);
    EXPECT_EQ(isr.name, "name");
  }
}

TEST(KernelObjectsTest, WritePutsTheThreeBaseAttributesInEitherForm) {
  for (const bool definitionForm : {false, true}) {
    SCOPED_TRACE(definitionForm);
    CZOVATask task;
    task.name = "net";
    task.objname = "obj";
    task.externaluse = true;
    task.priority = 5;
    // The node already has a name, a foreign attribute and a child. Write must replace the name
    // where it stands, keep the other two, and add its missing attributes behind them, which gives
    // the order expected below.
    PTree node = modeltest::ReadElement(R"(<Task name="old" other="1"><child/></Task>)");
    task.Write(node, definitionForm);
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const auto& attribute : *Attributes(node)) attributes.emplace_back(attribute.first, attribute.second.data());
    EXPECT_EQ(attributes, (std::vector<std::pair<std::string, std::string>>{
                              {"name", "net"}, {"other", "1"}, {"externaluse", "true"}, {"objname", "obj"}}));
    // A property tree stores the attributes together as one child node, so two entries are that
    // node and the original child element.
    EXPECT_EQ(node.size(), 2u) << "the attributes and the child that was there";

    // A node without any attributes must get its attribute node from Write, with exactly the three
    // base entries in it.
    PTree fresh;
    CZOVAEventFlag().Write(fresh, definitionForm);
    EXPECT_EQ(AttributeText(fresh, "externaluse"), "false");
    EXPECT_EQ(Attributes(fresh)->size(), 3u);
  }
}

TEST(KernelObjectsTest, ResetCopyAndCopyBase) {
  auto task = Read<CZOVATask>(R"(<Task CFG_TSKID="ID_A" name="a" objname="o" externaluse="1">
      <CFG_TASK>t</CFG_TASK><CFG_ITSKPRI>3</CFG_ITSKPRI><CFG_USESSTK>1</CFG_USESSTK></Task>)");
  // The flags are set by hand to the opposite of their default, so a copy that left them out would
  // differ in the description.
  task.flag1 = false;
  task.flag2 = false;
  CZOVATask copy;
  copy.Copy(task);
  EXPECT_EQ(Describe(copy), Describe(task));
  EXPECT_EQ(Describe(CZOVATask(task)), Describe(task));
  // Copying an object onto itself must not lose any value.
  copy.Copy(copy);
  EXPECT_EQ(Describe(copy), Describe(task));

  // CopyBase works across kinds, here from a task to a semaphore. It takes name, externaluse,
  // objname and both flags, and leaves the target's own fields, such as ID_KEPT and the maximum of
  // 5, as they are.
  CZOVASemaphore semaphore;
  semaphore.id = "ID_KEPT";
  semaphore.max_count = 5;
  semaphore.CopyBase(task);
  EXPECT_EQ(Describe(semaphore),
            "semaphore name=a externaluse=true objname=o flag1=0 flag2=0 id=ID_KEPT"
            " initial_count=0 max_count=5 attribute=0");

  CZOVAMailbox mailbox;
  // Two different values, so a copy that swapped the extra fields would be noticed.
  mailbox.extra1 = 1;
  mailbox.extra2 = 2;
  mailbox.attribute = 3;
  CZOVAMailbox mailboxCopy;
  mailboxCopy.Copy(mailbox);
  EXPECT_EQ(Describe(mailboxCopy), Describe(mailbox));
  CZOVASemaphore semaphoreCopy;
  semaphoreCopy.Copy(semaphore);
  EXPECT_EQ(Describe(semaphoreCopy), Describe(semaphore));

  // Reset also brings back the base values: the names become empty and both flags true again.
  task.Reset();
  EXPECT_EQ(Describe(task), Describe(CZOVATask()));
  // Called through the base class, Reset must still restore the semaphore's own fields: the id
  // from ID_KEPT to ID_SEM and max_count from 5 to 255.
  Kernel::CZOVAKernelObjBase& base = semaphore;
  base.Reset();
  EXPECT_EQ(Describe(semaphore), Describe(CZOVASemaphore())) << "Reset goes through the table of operations";
}

}  // namespace
