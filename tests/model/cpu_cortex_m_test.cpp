// The Cortex-M core model: the built-in exception table, Reset and deep copies.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/zova_cpu_cortex_m.h"

namespace {

using CPU::Ostrel::CZOVACpuCortexM;
using Exception = CZOVACpuCortexM::Exception;

// Flattens each exception to number, type, hdr and default_handler separated by bars, so one
// comparison covers contents, order and length of the list. An empty hdr shows as two bars in a
// row, as in "2|NMI||except_nmi".
std::vector<std::string> ExceptionRows(const CZOVACpuCortexM& core) {
  std::vector<std::string> rows;
  for (const Exception& e : core.exceptions) {
    rows.push_back(std::to_string(e.no) + "|" + e.type.str() + "|" + e.hdr.str() + "|" + e.default_handler.str());
  }
  return rows;
}

// The order counts, because the rows are compared as a sequence. The hdr column is empty in the
// built-in table; only an edited model fills it.
const std::vector<std::string> kBuiltInRows = {
    "2|NMI||except_nmi",
    "3|Hard fault||except_hard_fault",
    "4|Memory management fault||except_memory_management",
    "5|Bus fault||except_bus_fault",
    "6|Usage fault||except_usage_fault",
    "12|Debug monitor||except_debug_monitor",
};

// Serves both the new model and the one after Reset. It leaves out core_name, because Reset keeps
// that value and the two callers therefore expect different names.
void ExpectDefaults(const CZOVACpuCortexM& core) {
  EXPECT_EQ(core.preemption_bits, 8);
  EXPECT_EQ(ExceptionRows(core), kBuiltInRows);
  EXPECT_TRUE(core.systick_use);
  EXPECT_EQ(core.systick_level, 255);
  EXPECT_EQ(core.systick_isr.service_routine, "isr_func");
  EXPECT_EQ(core.systick_isr.interrupt_number, 16u);
  EXPECT_EQ(core.systick_driver.init, "");
  EXPECT_TRUE(core.systick_driver.ScriptFiles.empty());
  EXPECT_FALSE(core.sleep_mode);
  EXPECT_EQ(core.max_interrupt_number, 255);
}

// A model with every field away from its default and three exceptions.
CZOVACpuCortexM EditedModel() {
  CZOVACpuCortexM core;
  core.core_name = "M4F";
  core.preemption_bits = 3;
  // The list goes from six entries to three (2, 3 and 4), grows to four with SVCall, and then
  // loses index 1, the hard fault. What remains is 2, 4 and 11, so the model differs from the
  // default by a removed, a changed and an added entry.
  core.exceptions.resize(3);
  core.exceptions[0].hdr = "my_nmi";
  core.exceptions.push_back(Exception(11, "SVCall", "except_svc"));
  core.exceptions.erase(core.exceptions.begin() + 1);
  core.systick_use = false;
  core.systick_level = 64;
  core.systick_isr.service_routine = "_ddr_m_systick";
  core.systick_isr.externaluse = true;
  core.systick_driver.init = "systick_init";
  core.systick_driver.ScriptFiles.push_back("systick.lua");
  core.sleep_mode = true;
  core.max_interrupt_number = 138;
  return core;
}

TEST(CpuCortexMTest, NewModelHasTheBuiltInDefaults) {
  const CZOVACpuCortexM core;
  ExpectDefaults(core);
  EXPECT_EQ(core.core_name, "");
}

TEST(CpuCortexMTest, ResetGivesTheBuiltInTableAgainAndKeepsTheCoreName) {
  // Starting from an edited model matters: on a new one a Reset that did nothing would pass as
  // well.
  CZOVACpuCortexM core = EditedModel();
  core.Reset();
  ExpectDefaults(core);
  // ExpectDefaults does not look at this flag, which EditedModel set to true, so it is checked
  // here.
  EXPECT_FALSE(core.systick_isr.externaluse);
  EXPECT_EQ(core.core_name, "M4F");
}

TEST(CpuCortexMTest, CopyIsDeepAndTakesTheOtherList) {
  const CZOVACpuCortexM edited = EditedModel();
  // The target already holds the six built-in exceptions. Finding exactly three rows afterwards
  // proves that the list is replaced and neither appended to nor merged.
  CZOVACpuCortexM copy;
  copy.Copy(edited);
  EXPECT_EQ(copy.core_name, "M4F");
  EXPECT_EQ(copy.preemption_bits, 3);
  EXPECT_EQ(ExceptionRows(copy),
            (std::vector<std::string>{"2|NMI|my_nmi|except_nmi", "4|Memory management fault||except_memory_management",
                                      "11|SVCall||except_svc"}));
  EXPECT_FALSE(copy.systick_use);
  EXPECT_EQ(copy.systick_level, 64);
  EXPECT_EQ(copy.systick_isr.service_routine, "_ddr_m_systick");
  EXPECT_TRUE(copy.systick_isr.externaluse);
  EXPECT_EQ(copy.systick_driver.ScriptFiles, (std::vector<CString>{"systick.lua"}));
  EXPECT_TRUE(copy.sleep_mode);
  EXPECT_EQ(copy.max_interrupt_number, 138);

  // This source is not const, because it is changed after the copies are made.
  CZOVACpuCortexM source = EditedModel();
  CZOVACpuCortexM constructed(source);
  CZOVACpuCortexM assigned;
  // The object is constructed first and assigned in a separate statement, as writing both in one
  // would call the copy constructor again.
  assigned = source;
  // If a copy shared its lists with the source, the changed hdr and the emptied script list would
  // now show up in it. Both copies must still match the one made earlier from an untouched model.
  source.exceptions[0].hdr = "changed";
  source.systick_driver.ScriptFiles.clear();
  for (const CZOVACpuCortexM* model : {&constructed, &assigned}) {
    EXPECT_EQ(ExceptionRows(*model), ExceptionRows(copy));
    EXPECT_EQ(model->systick_driver.ScriptFiles.size(), 1u);
  }
}

TEST(CpuCortexMTest, CopyOntoItselfLeavesTheModel) {
  CZOVACpuCortexM core = EditedModel();
  // The rows are saved beforehand as plain strings, since a Copy that cleared its target first
  // would destroy its own source here.
  const std::vector<std::string> rows = ExceptionRows(core);
  core.Copy(core);
  EXPECT_EQ(ExceptionRows(core), rows);
  EXPECT_EQ(core.systick_isr.service_routine, "_ddr_m_systick");
  EXPECT_EQ(core.systick_driver.init, "systick_init");
  EXPECT_EQ(core.core_name, "M4F");

  // CopyCore takes only the part that belongs to the core base class: the name changes to "other",
  // while preemption_bits keeps the 3 of the edited model.
  CPU::CZOVACpuCore other;
  other.core_name = "other";
  core.CopyCore(other);
  EXPECT_EQ(core.core_name, "other");
  EXPECT_EQ(core.preemption_bits, 3);
}

TEST(CpuCortexMTest, ExceptionRecords) {
  const Exception plain;
  EXPECT_EQ(plain.no, 0);
  EXPECT_EQ(plain.type, "");
  EXPECT_EQ(plain.hdr, "");
  EXPECT_EQ(plain.default_handler, "");
  // The record gets a non-empty hdr after construction, because the constructor with three
  // arguments does not set it; otherwise a copy that dropped the field would go unnoticed.
  Exception e(2, "NMI", "except_nmi");
  e.hdr = "h";
  Exception copy(e);
  Exception assigned;
  assigned = e;
  for (const Exception* record : {&copy, &assigned}) {
    EXPECT_EQ(record->no, 2);
    EXPECT_EQ(record->type, "NMI");
    EXPECT_EQ(record->hdr, "h");
    EXPECT_EQ(record->default_handler, "except_nmi");
  }
}

}  // namespace
