/*
 * Sorts chips into families by name: exact part lists for the TM4C123 packages, and looser pattern
 * searches for the two series. The tests that take a name keep no result, and ChipCpuId runs them
 * in turn until one matches. The tests without an argument read one shared set of answers through
 * CurrentChipFamily, which classifies again when the application's chip name differs from the one
 * it last saw.
 */
#include "lm4f/chip_families.h"

#include <algorithm>
#include <array>

#include <boost/regex.hpp>

#include "core/tav_ost_cpu_lm4f.h"

namespace {

// Compares characters over the full length and with case, so a name with a suffix, such as
// "TM4C123GH6PMI", is not listed.
template <size_t N>
bool IsListed(const std::array<const char*, N>& parts, const std::string& chipName) {
  return std::any_of(parts.begin(), parts.end(), [&](const char* part) { return chipName == part; });
}

// The array size must equal the number of names. A larger size would fill the rest with null
// pointers, which IsListed would then compare as strings.
constexpr std::array<const char*, 15> kPmGroupA = {"TM4C1230C3PM", "TM4C1230D5PM", "TM4C1230E6PM", "TM4C1230H6PM",
                                                   "TM4C1232C3PM", "TM4C1232D5PM", "TM4C1232E6PM", "TM4C1232H6PM",
                                                   "TM4C1236D5PM", "TM4C1236E6PM", "TM4C1236H6PM", "TM4C123AE6PM",
                                                   "TM4C123AH6PM", "TM4C123FE6PM", "TM4C123FH6PM"};
constexpr std::array<const char*, 15> kPmGroupB = {"TM4C1231C3PM", "TM4C1231D5PM", "TM4C1231E6PM", "TM4C1231H6PM",
                                                   "TM4C1233C3PM", "TM4C1233D5PM", "TM4C1233E6PM", "TM4C1233H6PM",
                                                   "TM4C1237D5PM", "TM4C1237E6PM", "TM4C1237H6PM", "TM4C123BE6PM",
                                                   "TM4C123BH6PM", "TM4C123GE6PM", "TM4C123GH6PM"};
constexpr std::array<const char*, 13> kPz = {
    "TM4C1231D5PZ", "TM4C1231E6PZ", "TM4C1231H6PZ", "TM4C1233D5PZ", "TM4C1233E6PZ", "TM4C1233H6PZ", "TM4C1237D5PZ",
    "TM4C1237E6PZ", "TM4C1237H6PZ", "TM4C123BE6PZ", "TM4C123BH6PZ", "TM4C123GE6PZ", "TM4C123GH6PZ"};
constexpr std::array<const char*, 5> kPge = {"TM4C1231H6PGE", "TM4C1233H6PGE", "TM4C1237H6PGE", "TM4C123BH6PGE",
                                             "TM4C123GH6PGE"};
constexpr std::array<const char*, 2> kZrb = {"TM4C123BH6ZRB", "TM4C123GH6ZRB"};

// The family patterns, compiled once.
const boost::regex& Tm4c123Pattern() {
  static const boost::regex pattern("TM4C123(.+)");
  return pattern;
}

const boost::regex& Tm4c129Pattern() {
  static const boost::regex pattern("TM4C129(.+)");
  return pattern;
}

}  // namespace

bool IsTm4c123PmGroupA(const std::string& chipName) { return IsListed(kPmGroupA, chipName); }
bool IsTm4c123PmGroupB(const std::string& chipName) { return IsListed(kPmGroupB, chipName); }
bool IsTm4c123Pz(const std::string& chipName) { return IsListed(kPz, chipName); }
bool IsTm4c123Pge(const std::string& chipName) { return IsListed(kPge, chipName); }
bool IsTm4c123Zrb(const std::string& chipName) { return IsListed(kZrb, chipName); }
// Wider than the lists: "TM4C123GH6PMI" passes this search yet is in none of the five lists, so
// IsTm4c123Family answers false for it.
bool IsTm4c123(const std::string& chipName) { return boost::regex_search(chipName, Tm4c123Pattern()); }
bool IsTm4c129(const std::string& chipName) { return boost::regex_search(chipName, Tm4c129Pattern()); }

bool IsTm4c123Family(const std::string& chipName) {
  return IsTm4c123PmGroupA(chipName) || IsTm4c123PmGroupB(chipName) || IsTm4c123Pz(chipName) ||
         IsTm4c123Pge(chipName) || IsTm4c123Zrb(chipName);
}

// No part number is in two lists, so the order of the list tests does not affect the result.
// "TM4C123GH6PM" is in group B and gives 12304. "TM4C123GH6PMI" matches the TM4C123 pattern alone,
// which is not asked here, and gives 0.
int32_t ChipCpuId(const std::string& chipName) {
  if (IsTm4c123PmGroupA(chipName)) return 12303;
  if (IsTm4c123PmGroupB(chipName)) return 12304;
  if (IsTm4c123Pz(chipName)) return 12302;
  if (IsTm4c123Pge(chipName) || IsTm4c123Zrb(chipName)) return 12301;
  if (IsTm4c129(chipName)) return 12901;
  return 0;
}

// Empty without an application object; an empty name matches no list and no pattern.
std::string CurrentChipName() {
  const CTavOstCpuLM4F* app = GetPluginApplication();
  return app ? app->GetChipName().str() : std::string();
}

namespace {

// Every test's answer for one chip name.
struct ChipFamily {
  bool pmGroupA = false;
  bool pmGroupB = false;
  bool pz = false;
  bool pge = false;
  bool zrb = false;
  bool tm4c123 = false;
  bool tm4c129 = false;
};

ChipFamily ClassifyChip(const std::string& chipName) {
  ChipFamily family;
  family.pmGroupA = IsTm4c123PmGroupA(chipName);
  family.pmGroupB = IsTm4c123PmGroupB(chipName);
  family.pz = IsTm4c123Pz(chipName);
  family.pge = IsTm4c123Pge(chipName);
  family.zrb = IsTm4c123Zrb(chipName);
  family.tm4c123 = IsTm4c123(chipName);
  family.tm4c129 = IsTm4c129(chipName);
  return family;
}

// The tests of the current chip, worked out once per chip name: the answers
// follow the name alone, and the parameter answers ask for them every time.
const ChipFamily& CurrentChipFamily() {
  static const std::string kNoName;
  static std::string classifiedName;
  // Classifies the still empty classifiedName, so name and answers agree from the first call on.
  // For this the name must be declared before the family.
  static ChipFamily family = ClassifyChip(classifiedName);
  const CTavOstCpuLM4F* app = GetPluginApplication();
  const std::string& name = app ? app->GetChipName().str() : kNoName;
  if (name != classifiedName) {
    // The name is stored after the answers: if classifying throws, the old name stays and the next
    // call tries again.
    family = ClassifyChip(name);
    classifiedName = name;
  }
  // Refers to the static object, so its contents change when a later call finds another chip name.
  return family;
}

}  // namespace

bool IsTm4c123PmGroupA() { return CurrentChipFamily().pmGroupA; }
bool IsTm4c123PmGroupB() { return CurrentChipFamily().pmGroupB; }
bool IsTm4c123Pz() { return CurrentChipFamily().pz; }
bool IsTm4c123Pge() { return CurrentChipFamily().pge; }
bool IsTm4c123Zrb() { return CurrentChipFamily().zrb; }
bool IsTm4c123() { return CurrentChipFamily().tm4c123; }
bool IsTm4c129() { return CurrentChipFamily().tm4c129; }
bool IsTm4c123Family() {
  // Fetched once, so the five answers belong to the same chip name.
  const ChipFamily& family = CurrentChipFamily();
  return family.pmGroupA || family.pmGroupB || family.pz || family.pge || family.zrb;
}
