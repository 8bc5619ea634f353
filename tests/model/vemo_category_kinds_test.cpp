// The special categories: core with its SysTick element, Ethernet, UART and
// UART-COMMON, with their kernel objects and drivers.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/zova_vemo_cortex_m.h"
#include "model/zova_vemo_ether.h"
#include "model/zova_vemo_parameter.h"
#include "model/zova_vemo_spin_box.h"
#include "model/zova_vemo_systick.h"
#include "model/zova_vemo_uart.h"
#include "model/zova_vemo_uart_common.h"
#include "tests/model/model_test_support.h"

namespace {

using namespace VEMO;

// A set compares which keys are present, not their order, and shows two children under one key
// only once.
std::set<std::string> ChildNames(const CZOVAVemoElement& element) {
  std::set<std::string> names;
  for (const auto& child : element.m_children) names.insert(child.first.str());
  return names;
}

template <typename Object>
std::vector<std::string> IdsOf(const std::vector<Object>& objects) {
  std::vector<std::string> ids;
  for (const Object& object : objects) ids.push_back(object.id.str());
  return ids;
}

// Reads into an element the caller owns, so that a test can go on to inspect and Clear it. Without
// a parent the element is read as a stand-alone root.
template <typename Element>
void ReadInto(Element& element, const std::string& xml, CZOVAVemoElement* parent = nullptr) {
  element.Read(modeltest::ReadElement(xml), parent);
}

// Each test gets a freshly read core. root is declared before core because members are destroyed
// in reverse order: core, whose m_parent points to root, goes first.
class VemoCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Repeated elements show how duplicates are settled. The first Isr gives the number 15 and the
    // routine first; the second has no number and gives the name tick and the routine _systick. A
    // second Systick element follows whose routine must not get through.
    ReadInto(core, R"(
      <Category name="Core" CoreName="Cortex-M4F" CoreID=" 7 " Dir="m4">
        <Parameter symbol="CFG_PREEMPTION"><SpinBox name="IDC_ED_PREEMP_BIT" pos="3"/></Parameter>
        <Other name="Systick">
          <Parameter symbol="CFG_SYSTICK_INTLVL"><SpinBox name="IDC_ED_INTLVL" pos="200"/></Parameter>
          <Isr><CFG_ISRINTNO>15</CFG_ISRINTNO><CFG_ISR>first</CFG_ISR></Isr>
          <Isr name="tick"><CFG_ISR>_systick</CFG_ISR></Isr>
          <Driver><init>a</init><operation>old</operation></Driver>
          <Driver><init>systick_init</init><operation>start</operation></Driver>
        </Other>
        <Other name="Systick"><Isr><CFG_ISR>second</CFG_ISR></Isr></Other>
      </Category>)",
             &root);
  }
  CZOVAVemoCategory root;
  CZOVAVemoCortexM core;
};

TEST_F(VemoCoreTest, ReadsTheCoreAttributesAndItsSysTickElement) {
  EXPECT_EQ(core.GetName(), "Core");
  EXPECT_EQ(core.m_parent, &root);
  EXPECT_NE(core.AsCategory(), nullptr);
  EXPECT_EQ(core.CoreName, "Cortex-M4F");
  EXPECT_EQ(core.CoreID, 7);
  EXPECT_EQ(core.Dir, "m4");
  EXPECT_TRUE(core.m_uiContainer.m_elements.empty());
  // Both Systick elements have the key Systick, so this set cannot tell one from two; the routine
  // checked below tells which one the lookup finds.
  EXPECT_EQ(ChildNames(core), (std::set<std::string>{"CFG_PREEMPTION", "Systick"}));

  const auto* systick = GetChildElementOf<CZOVAVemoSystick>(&core, "Systick");
  ASSERT_NE(systick, nullptr);
  EXPECT_NE(systick->AsOther(), nullptr);
  EXPECT_EQ(systick->AsCategory(), nullptr);
  EXPECT_EQ(systick->m_parent, &core);
  EXPECT_EQ(systick->m_isr.service_routine, "_systick") << "the first Systick element stays, its Isr children merge";
  // Comes from the first Isr: the later one carries no number and leaves this in place.
  EXPECT_EQ(systick->m_isr.interrupt_number, 15u);
  EXPECT_EQ(systick->m_isr.name, "tick");
  EXPECT_EQ(systick->m_driver.init, "systick_init");
  // The later Driver replaces the operation list instead of adding to it, so old is gone.
  EXPECT_EQ(systick->m_driver.operations, (std::vector<CString>{"start"}));
  const auto* level =
      GetChildElementOf<CZOVAVemoSpinBox>(GetChildElement(systick, "CFG_SYSTICK_INTLVL"), "IDC_ED_INTLVL");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->m_pos, 200);
}

TEST_F(VemoCoreTest, ClearKeepsTheCoreTextsAndResetsTheSysTickElement) {
  // The lookup returns a pointer to const, and Clear has to run on the element inside core, not on
  // a copy.
  auto* systick = const_cast<CZOVAVemoSystick*>(GetChildElementOf<CZOVAVemoSystick>(&core, "Systick"));
  ASSERT_NE(systick, nullptr);
  systick->Clear();
  // An Isr's cleared state is not all empty: the routine goes back to isr_func and the number to
  // 16.
  EXPECT_EQ(systick->m_isr.service_routine, "isr_func");
  EXPECT_EQ(systick->m_isr.interrupt_number, 16u);
  EXPECT_EQ(systick->m_isr.name, "");
  EXPECT_EQ(systick->m_driver.init, "");
  EXPECT_TRUE(systick->m_driver.operations.empty());
  EXPECT_TRUE(systick->m_children.empty());

  // Comes after the checks on systick, because emptying core's children leaves that pointer
  // unusable.
  core.Clear();
  EXPECT_TRUE(core.m_children.empty());
  EXPECT_EQ(core.GetName(), "Core");
  EXPECT_EQ(core.CoreName, "Cortex-M4F");
  EXPECT_EQ(core.CoreID, 7);
}

TEST(VemoCoreElementTest, OnlyAnOtherNamedSystickBecomesTheSysTickElement) {
  // The element name and the name attribute must match exactly, with case and blanks. An Other or
  // other that misses is still kept, but under the empty key; the Category keeps its name as key
  // and fails by its class alone.
  const struct {
    const char* child;
    std::set<std::string> names;
  } cases[] = {
      {R"(<other name="Systick"/>)", {""}},
      {R"(<Category name="Systick"/>)", {"Systick"}},
      {R"(<Other name="systick"/>)", {""}},
      {R"(<Other name="Systick "/>)", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.child);
    CZOVAVemoCortexM core;
    ReadInto(core, std::string("<Category name=\"Core\">") + c.child + "</Category>");
    EXPECT_EQ(ChildNames(core), c.names);
    EXPECT_EQ(GetChildElementOf<CZOVAVemoSystick>(&core, "Systick"), nullptr);
  }
}

TEST(VemoCoreElementTest, CoreIdIsOneWholeSignedDecimal) {
  // Blanks around the number are accepted, while 0x7 and 7a give 0 as a whole, not the digits that
  // could be read. A missing attribute gives 0 too, so 0 does not tell absent from unreadable.
  const struct {
    const char* attribute;
    int32_t id;
  } cases[] = {{"CoreID=\" 7 \"", 7}, {"CoreID=\"-3\"", -3}, {"CoreID=\"0x7\"", 0}, {"CoreID=\"7a\"", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    CZOVAVemoCortexM core;
    ReadInto(core, std::string("<Category name=\"Core\" ") + c.attribute + "/>");
    EXPECT_EQ(core.CoreID, c.id);
    EXPECT_EQ(core.CoreName, "");
    EXPECT_EQ(core.Dir, "");
  }
}

TEST(VemoEtherTest, KeepsKernelObjectsInDocumentOrderAndTheLastDriver) {
  CZOVAVemoEther ether;
  // Tasks and semaphores are interleaved with other kinds, so the expected lists hold only if each
  // kind is collected separately in document order. The lower-case task at the end must not be
  // collected.
  ReadInto(ether, R"(
    <Category name="Ethernet0">
      <Parameter symbol="CFG_ETHER_USE"><CheckBox name="IDC_CHK_USE" checked="true"/></Parameter>
      <Task CFG_TSKID="ID_T1"><CFG_TASK>t1</CFG_TASK></Task>
      <Semaphore CFG_SEMID="S1"/>
      <Task CFG_TSKID="ID_T2"/>
      <Isr name="i"><CFG_ISRINTNO>56</CFG_ISRINTNO></Isr>
      <Task CFG_TSKID="ID_T3"/>
      <EventFlag CFG_FLGID="F"><CFG_IFLGPTN>0x10</CFG_IFLGPTN></EventFlag>
      <Mailbox CFG_MBXID="M"/>
      <Semaphore CFG_SEMID="S2"/>
      <Driver><init>a</init><ScriptFiles><file>first.lua</file></ScriptFiles></Driver>
      <Driver><init>ether_init</init><ScriptFiles><file>ether.lua</file></ScriptFiles>
        <CopyFiles><file>ether.c</file></CopyFiles></Driver>
      <task CFG_TSKID="lower case"/>
    </Category>)");
  EXPECT_EQ(ether.GetName(), "Ethernet0");
  // Kernel objects and drivers go to their own members; only the Parameter becomes a child, and
  // the lower-case task appears in neither place.
  EXPECT_EQ(ChildNames(ether), (std::set<std::string>{"CFG_ETHER_USE"}));
  EXPECT_EQ(IdsOf(ether.m_tasks), (std::vector<std::string>{"ID_T1", "ID_T2", "ID_T3"}));
  EXPECT_EQ(ether.m_tasks[0].task_routine, "t1");
  EXPECT_EQ(IdsOf(ether.m_semaphores), (std::vector<std::string>{"S1", "S2"}));
  ASSERT_EQ(ether.m_isrs.size(), 1u);
  EXPECT_EQ(ether.m_isrs[0].interrupt_number, 56u);
  EXPECT_EQ(ether.m_isrs[0].name, "i");
  ASSERT_EQ(ether.m_eventFlags.size(), 1u);
  EXPECT_EQ(ether.m_eventFlags[0].initial_pattern, 16u);
  EXPECT_EQ(IdsOf(ether.m_mailboxes), (std::vector<std::string>{"M"}));
  EXPECT_EQ(ether.m_driver.init, "ether_init");
  EXPECT_EQ(ether.m_driver.ScriptFiles, (std::vector<CString>{"ether.lua"}));
  EXPECT_EQ(ether.m_driver.CopyFiles, (std::vector<CString>{"ether.c"}));

  ether.Clear();
  EXPECT_TRUE(ether.m_tasks.empty() && ether.m_semaphores.empty() && ether.m_isrs.empty() &&
              ether.m_eventFlags.empty() && ether.m_mailboxes.empty() && ether.m_children.empty());
  EXPECT_EQ(ether.m_driver.init, "");
  EXPECT_TRUE(ether.m_driver.ScriptFiles.empty());
}

TEST(VemoUartTest, KeepsSemaphoresAndIsrsAndDropsADriver) {
  CZOVAVemoUart uart;
  ReadInto(uart, R"(
    <Category name="UART0">
      <Parameter symbol="CFG_INTLVL"><SpinBox name="IDC_ED_INTLVL"/></Parameter>
      <Semaphore CFG_SEMID="TX"/><Isr><CFG_ISRINTNO>21</CFG_ISRINTNO></Isr><Semaphore CFG_SEMID="RX"/>
      <Driver><init>x</init></Driver>
    </Category>)");
  EXPECT_EQ(ChildNames(uart), (std::set<std::string>{"CFG_INTLVL"}));
  EXPECT_EQ(IdsOf(uart.m_semaphores), (std::vector<std::string>{"TX", "RX"}));
  ASSERT_EQ(uart.m_isrs.size(), 1u);
  EXPECT_EQ(uart.m_isrs[0].interrupt_number, 21u);
  uart.Clear();
  EXPECT_TRUE(uart.m_semaphores.empty() && uart.m_isrs.empty() && uart.m_children.empty());
  EXPECT_EQ(uart.GetName(), "UART0");
}

TEST(VemoUartCommonTest, KeepsOnlyItsDriver) {
  CZOVAVemoUartCommon common;
  ReadInto(common, R"(
    <Category name="UART-COMMON">
      <Parameter symbol="CFG_X">1</Parameter>
      <Driver><init>uart_init</init><operation>open</operation><operation/></Driver>
      <Category name="Inner"/>
    </Category>)");
  EXPECT_EQ(common.GetName(), "UART-COMMON");
  // The Parameter and the inner Category are both discarded, so a lookup by name finds nothing
  // here.
  EXPECT_TRUE(common.m_children.empty());
  EXPECT_EQ(GetChildElement(&common, "CFG_X"), nullptr);
  EXPECT_EQ(common.m_driver.init, "uart_init");
  // An empty operation element counts as an entry with empty text and is not skipped.
  EXPECT_EQ(common.m_driver.operations, (std::vector<CString>{"open", ""}));
  common.Clear();
  EXPECT_EQ(common.m_driver.init, "");
}

TEST(VemoSpecialCategoriesTest, ToldApartByTheirClass) {
  // special and plain hold the same four keys, so a difference in the lookups can come only from
  // the class of the child.
  CZOVAVemoCategory special;
  special.AddChild("UART0", std::make_unique<CZOVAVemoUart>());
  special.AddChild("UART-COMMON", std::make_unique<CZOVAVemoUartCommon>());
  special.AddChild("Ethernet0", std::make_unique<CZOVAVemoEther>());
  special.AddChild("Core", std::make_unique<CZOVAVemoCortexM>());
  CZOVAVemoCategory plain;
  for (const char* name : {"UART0", "UART-COMMON", "Ethernet0", "Core"}) {
    plain.AddChild(name, std::make_unique<CZOVAVemoCategory>());
  }
  EXPECT_NE(GetChildElementOf<CZOVAVemoUart>(&special, "UART0"), nullptr);
  EXPECT_NE(GetChildElementOf<CZOVAVemoUartCommon>(&special, "UART-COMMON"), nullptr);
  EXPECT_NE(GetChildElementOf<CZOVAVemoEther>(&special, "Ethernet0"), nullptr);
  EXPECT_NE(GetChildElementOf<CZOVAVemoCortexM>(&special, "Core"), nullptr);
  // A child of another special class gives null as well: the key is found, but the type does not
  // fit.
  EXPECT_EQ(GetChildElementOf<CZOVAVemoUart>(&special, "UART-COMMON"), nullptr);
  EXPECT_EQ(GetChildElementOf<CZOVAVemoUart>(&plain, "UART0"), nullptr);
  EXPECT_EQ(GetChildElementOf<CZOVAVemoUartCommon>(&plain, "UART-COMMON"), nullptr);
  EXPECT_EQ(GetChildElementOf<CZOVAVemoEther>(&plain, "Ethernet0"), nullptr);
  EXPECT_EQ(GetChildElementOf<CZOVAVemoCortexM>(&plain, "Core"), nullptr);
  // AsCategory cannot tell a plain category from a special one, so code that needs the special
  // members has to use the typed lookup.
  EXPECT_NE(GetChildElement(&plain, "UART0")->AsCategory(), nullptr) << "both answer AsCategory";
  EXPECT_NE(GetChildElement(&special, "UART0")->AsCategory(), nullptr);
}

}  // namespace
