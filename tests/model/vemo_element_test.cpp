// The element tree: factory, reading pattern, lookups and loading a file.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/message_box.h>

#include "model/vemo_element_factory.h"
#include "model/zova_vemo_category.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_other.h"
#include "model/zova_vemo_parameter.h"
#include "model/zova_vemo_radio_button.h"
#include "model/zova_vemo_range.h"
#include "model/zova_vemo_settings.h"
#include "model/zova_vemo_spin_box.h"
#include "model/zova_vemo_text_box.h"
#include "tests/model/model_test_support.h"
#include "tests/support/test_support.h"

namespace {

using namespace VEMO;

// The kinds an element answers to, by its As... operations.
std::string KindsOf(const CZOVAVemoElement& element) {
  std::string kinds;
  // The As... operations return pointers of different types, and const void* takes them all. A
  // non-null answer adds its kind, so an element answering to two kinds gives
  // "category+parameter". Comparing with a single kind therefore also proves that the other nine
  // answers were null.
  auto add = [&kinds](const void* answer, const char* kind) {
    if (answer) kinds += kinds.empty() ? kind : std::string("+") + kind;
  };
  add(element.AsSettings(), "settings");
  add(element.AsCategory(), "category");
  add(element.AsParameter(), "parameter");
  add(element.AsSpinBox(), "spinbox");
  add(element.AsTextBox(), "textbox");
  add(element.AsRadioButton(), "radio");
  add(element.AsCheckBox(), "checkbox");
  add(element.AsComboBox(), "combobox");
  add(element.AsRange(), "range");
  add(element.AsOther(), "other");
  return kinds;
}

// Takes the names from the keys of m_children, not from the elements, so a test sees the name
// under which a lookup would find the child.
std::set<std::string> ChildNames(const CZOVAVemoElement& element) {
  std::set<std::string> names;
  for (const auto& child : element.m_children) names.insert(child.first.str());
  return names;
}

// Names match whole and without regard to case. "Parameters" and "Sub" are near misses that a
// prefix comparison would let through, and "Settings" is a kind of element that the factory still
// does not make.
TEST(VemoFactoryTest, MakesTheClassOfAnElementNameWhateverItsCase) {
  const struct {
    const char* elementName;
    const char* kinds;  // empty: no element
  } cases[] = {
      {"Category", "category"},
      {"CATEGORY", "category"},
      {"subcategory", "category"},
      {"SubCategory", "category"},
      {"Parameter", "parameter"},
      {"pArAmEtEr", "parameter"},
      {"SpinBox", "spinbox"},
      {"textbox", "textbox"},
      {"RadioButton", "radio"},
      {"CHECKBOX", "checkbox"},
      {"ComboBox", "combobox"},
      {"Range", "range"},
      {"other", "other"},
      {"Parameters", ""},
      {"Sub", ""},
      {"chip", ""},
      {"Settings", ""},
      {"Item", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elementName);
    const std::unique_ptr<CZOVAVemoElement> element = CreateVemoElement(c.elementName);
    if (!*c.kinds) {
      EXPECT_EQ(element, nullptr);
      continue;
    }
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(KindsOf(*element), c.kinds);
    EXPECT_EQ(element->m_parent, nullptr);
    EXPECT_TRUE(element->m_children.empty());
  }
  // The factory returns null for "Settings", so the settings kind is checked on an object
  // constructed directly.
  EXPECT_EQ(KindsOf(CZOVAVemoSettings()), "settings");
}

class VemoCategoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The input packs the edge cases together: a repeated symbol, tags in other cases, text beside
    // a child element, an unknown element with a known one inside, a near-miss tag, two Other
    // elements and a name with a dot. The category gets root as its parent through Read; nothing
    // adds it to root's children.
    category.Read(modeltest::ReadElement(R"(
      <Category name="Clock">
        <Parameter symbol="CFG_A" alias="a">12</Parameter>
        <Parameter symbol="CFG_A">13</Parameter>
        <parameter symbol="CFG_B">text<SpinBox name="IDC_X"/></parameter>
        <Parameter symbol="CFG_C" alias="c"/>
        <Unknown name="Hidden"><Parameter symbol="CFG_HIDDEN"/></Unknown>
        <Parameters symbol="CFG_D"/>
        <Other name="o1"><Parameter symbol="CFG_IN_OTHER"/></Other>
        <Other name="o2"/>
        <SUBCATEGORY name="Inner"><Parameter symbol="CFG_E">0x50</Parameter></SUBCATEGORY>
        <Parameter symbol="CFG_A.B">-3</Parameter>
      </Category>)"),
                  &root);
  }
  CZOVAVemoCategory root;
  CZOVAVemoCategory category;
};

TEST_F(VemoCategoryTest, ReadsKnownChildrenAndKeepsTheFirstOfAName) {
  EXPECT_EQ(category.GetName(), "Clock");
  EXPECT_EQ(category.m_parent, &root);
  // Ten child elements leave six names. The second CFG_A loses to the first, Unknown and
  // Parameters are skipped with their contents, and both Other elements claim the empty name, so
  // only one of them stays.
  EXPECT_EQ(ChildNames(category), (std::set<std::string>{"CFG_A", "CFG_B", "CFG_C", "", "Inner", "CFG_A.B"}));

  const CZOVAVemoElement* first = GetChildElement(&category, "CFG_A");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->AsParameter(), nullptr);
  EXPECT_EQ(first->m_value, "12");
  EXPECT_EQ(first->AsParameter()->GetAlias(), "a");
  EXPECT_EQ(first->m_parent, &category);

  // A plain Other does not take its name attribute, so it is filed under the empty name. Its
  // parent stays null although the category holds it, so code that walks up through m_parent
  // cannot count on reaching the category from here.
  const CZOVAVemoElement* plainOther = GetChildElement(&category, "");
  ASSERT_NE(plainOther, nullptr);
  EXPECT_NE(plainOther->AsOther(), nullptr);
  EXPECT_TRUE(plainOther->m_children.empty()) << "a plain Other reads nothing";
  EXPECT_EQ(plainOther->m_parent, nullptr);
}

TEST_F(VemoCategoryTest, ParameterHoldsEitherAValueOrControls) {
  const CZOVAVemoElement* withControl = GetChildElement(&category, "CFG_B");
  ASSERT_NE(withControl, nullptr);
  EXPECT_EQ(withControl->m_value, "") << "a parameter with child elements keeps no text";
  const CZOVAVemoElement* spin = GetChildElement(withControl, "IDC_X");
  ASSERT_NE(spin, nullptr);
  EXPECT_NE(spin->AsSpinBox(), nullptr);
  // The parent is the parameter directly around the control, not the category being read.
  EXPECT_EQ(spin->m_parent, withControl);

  // Attributes do not count as child elements, so CFG_C is read as a parameter with a value, and
  // that value is empty.
  const CZOVAVemoElement* attributesOnly = GetChildElement(&category, "CFG_C");
  ASSERT_NE(attributesOnly, nullptr);
  EXPECT_EQ(attributesOnly->m_value, "");
  EXPECT_TRUE(attributesOnly->m_children.empty());
}

TEST_F(VemoCategoryTest, LookupsAndValues) {
  // A null parent gives null, so the result of a failed lookup can be passed straight into the
  // next one.
  EXPECT_EQ(GetChildElement(static_cast<const CZOVAVemoElement*>(nullptr), "CFG_A"), nullptr);
  EXPECT_EQ(GetChildElement(&category, "cfg_a"), nullptr) << "child names compare with case";
  EXPECT_EQ(GetChildElement(&category, "CFG_HIDDEN"), nullptr);
  EXPECT_EQ(GetGrandChildElement(&category, "Missing", "CFG_E"), nullptr);
  EXPECT_EQ(GetGrandChildElement(&category, "Inner", "Missing"), nullptr);
  EXPECT_NE(GetGrandChildElement(&category, "CFG_B", "IDC_X"), nullptr);
  // The typed lookup checks the kind as well as the name: IDC_X is found as a spin box, and the
  // same name asked for as a combo box gives null.
  EXPECT_NE(GetChildElementOf<CZOVAVemoSpinBox>(GetChildElement(&category, "CFG_B"), "IDC_X"), nullptr);
  EXPECT_EQ(GetChildElementOf<CZOVAVemoComboBox>(GetChildElement(&category, "CFG_B"), "IDC_X"), nullptr);

  const CZOVAVemoElement* inner = GetGrandChildElement(&category, "Inner", "CFG_E");
  ASSERT_NE(inner, nullptr);
  // The text is "0x50", so the prefix selects base 16: 5 * 16 = 80.
  EXPECT_EQ(ElementValueToUInt(*inner), 80u);
  EXPECT_EQ(ElementValueToInt(*inner), 80);
  const CZOVAVemoElement* dotted = GetChildElement(&category, "CFG_A.B");
  ASSERT_NE(dotted, nullptr) << "a dot in a name is no path";
  EXPECT_EQ(ElementValueToInt(*dotted), -3);
  // An empty value converts to 0, so a caller cannot tell it from a written 0 by the number alone.
  EXPECT_EQ(ElementValueToUInt(*GetChildElement(&category, "CFG_C")), 0u);
}

TEST_F(VemoCategoryTest, ClearEmptiesTheSubtree) {
  category.Clear();
  EXPECT_TRUE(category.m_children.empty());
  // Clear drops the children but keeps the element's own name.
  EXPECT_EQ(category.GetName(), "Clock");
}

TEST(VemoElementTest, CountChildElementsIgnoresAttributesAndText) {
  EXPECT_EQ(CountChildElements(modeltest::ReadElement("<P a=\"1\" b=\"2\">text</P>")), 0);
  // The elements x, y and x count as 3: a repeated name counts again, while the text and the
  // comment between them do not.
  EXPECT_EQ(CountChildElements(modeltest::ReadElement("<P a=\"1\"><x/>t<y/><!-- c --><x/></P>")), 3);
}

TEST(VemoElementTest, AddChildRefusesATakenName) {
  CZOVAVemoCategory category;
  auto first = std::make_unique<CZOVAVemoOther>();
  // The raw pointer is taken before the move empties first. It later shows that the stored child
  // is the original one and was not replaced by the second.
  const CZOVAVemoElement* kept = first.get();
  EXPECT_TRUE(category.AddChild("x", std::move(first)));
  EXPECT_FALSE(category.AddChild("x", std::make_unique<CZOVAVemoOther>()));
  EXPECT_EQ(GetChildElement(&category, "x"), kept);
  EXPECT_EQ(category.m_children.size(), 1u);
}

TEST(VemoElementTest, LookupsAnswerAlikeForFewAndManyChildren) {
  // The same questions are put to parents of one to eight children, so the answers must not depend
  // on how a lookup searches a small or a large set.
  for (int count = 1; count <= 8; ++count) {
    SCOPED_TRACE(count);
    CZOVAVemoCategory parent;
    // The empty name goes in first, so it exists for every count and the null-name lookup below
    // has a child to find.
    std::vector<std::string> names{""};
    for (int i = 1; i < count; ++i) names.push_back("IDC_CONTROL_NUMBER_" + std::to_string(i));
    for (const std::string& name : names) ASSERT_TRUE(parent.AddChild(name, std::make_unique<CZOVAVemoOther>()));
    for (const std::string& name : names) {
      EXPECT_EQ(GetChildElement(&parent, name.c_str()), parent.m_children.at(name).get()) << name;
    }
    EXPECT_EQ(GetChildElement(&parent, static_cast<const char*>(nullptr)), parent.m_children.at("").get())
        << "a null name is the empty one";
    // Three near misses: a prefix of the stored names, a name that extends "..._1" by a digit, and
    // one in the wrong case. The highest number stored is 7, so 10 is never present.
    EXPECT_EQ(GetChildElement(&parent, "IDC_CONTROL_NUMBER_"), nullptr);
    EXPECT_EQ(GetChildElement(&parent, "IDC_CONTROL_NUMBER_10"), nullptr);
    EXPECT_EQ(GetChildElement(&parent, "idc_control_number_1"), nullptr);
  }
}

// An element whose Read fails part way.
class FailingElement : public CZOVAVemoOther {
 public:
  // live rises on construction and falls on destruction, so a value other than 0 after the test
  // means that an element outlived its owner.
  FailingElement() { ++live; }
  ~FailingElement() override { --live; }
  void Read(const PTree&, CZOVAVemoElement*) override { throw std::runtime_error("read failed"); }
  static int live;
};
int FailingElement::live = 0;

// The using-declaration makes AdoptChild public here, so a test can call it directly.
class AdoptingCategory : public CZOVAVemoCategory {
 public:
  using CZOVAVemoCategory::AdoptChild;
};

TEST(VemoElementTest, AnElementWhoseReadFailsIsNotLeaked) {
  AdoptingCategory category;
  // Ownership moves into AdoptChild before Read throws. Unwinding must destroy the element,
  // bringing live from 1 back to 0, and must not leave it among the children.
  EXPECT_THROW(category.AdoptChild(std::make_unique<FailingElement>(), modeltest::ReadElement("<Other/>")),
               std::runtime_error);
  EXPECT_EQ(FailingElement::live, 0);
  EXPECT_TRUE(category.m_children.empty());
}

// A settings root that reads its top-level element like a category, as the
// chip's settings classes do.
class TreeSettings : public CZOVAVemoSettings {
 public:
  void Read(const PTree& node, CZOVAVemoElement* parent) override {
    CZOVAVemoSettings::Read(node, parent);
    ReadChildElements(node);
  }
};

class VemoLoadTest : public ::testing::Test {
 protected:
  tavtest::TempDir dir;
  // One settings object serves a whole test, so a later load starts from the tree of the load
  // before.
  TreeSettings settings;
};

TEST_F(VemoLoadTest, NameIsTheFileVersionOfSettingsIdentity) {
  const struct {
    const char* content;
    const char* name;
    std::set<std::string> children;
  } cases[] = {
      {R"(<Settings><Identity fileversion="3.0"/><Category name="A"/></Settings>)", "3.0", {"A"}},
      {R"(<Settings><Identity fileversion="3.0"/><Identity fileversion="4"/></Settings>)", "3.0", {}},
      {R"(<Settings><Category name="A"/></Settings>)", "", {"A"}},
      {R"(<Settings><Identity/></Settings>)", "", {}},
      {R"(<Definitions><Identity fileversion="3.0"/><SubCategory name="B"/></Definitions>)", "", {"B"}},
  };
  // The first Identity wins, and it never appears as a child. The third case also proves that the
  // name is reset: "3.0" from the case before must become empty. Under a root not called Settings
  // the children are still read, but the name stays empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    ASSERT_TRUE(settings.Load(dir.Write("s.vemo", c.content)));
    EXPECT_EQ(settings.GetName(), c.name);
    EXPECT_EQ(ChildNames(settings), c.children);
    // A walk up through m_parent must therefore stop where an element is its own parent; waiting
    // for null would loop forever at the root.
    EXPECT_EQ(settings.m_parent, &settings) << "the root is its own parent";
    EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty());
  }
}

TEST_F(VemoLoadTest, FailedLoadLeavesTheTreeAndShowsTheReadersMessage) {
  // A tree with name "1" and child A is loaded first, so that the failures below have something to
  // leave untouched.
  ASSERT_TRUE(
      settings.Load(dir.Write("good.vemo", R"(<Settings><Identity fileversion="1"/><Category name="A"/></Settings>)")));
  const struct {
    const char* name;
    const char* content;  // null: no such file
    // Null here means that the wording is not checked, only the common beginning of the text.
    const char* message;
  } cases[] = {
      {"missing.vemo", nullptr, "cannot open file"},
      {"empty.vemo", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", "the document holds no element"},
      {"broken.vemo", "<Settings>\n<Category name=\"B\">\n</Settings>\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Recorded boxes pile up, so they are cleared first; the size check then proves that this load
    // showed exactly one.
    tavwin::ClearMessageBoxes();
    // dir.File only names a path, so the missing file is never written.
    const std::string path = c.content ? dir.Write(c.name, c.content) : dir.File(c.name);
    EXPECT_FALSE(settings.Load(path));
    EXPECT_EQ(settings.GetName(), "1");
    EXPECT_EQ(ChildNames(settings), (std::set<std::string>{"A"}));
    ASSERT_EQ(tavwin::RecordedMessageBoxes().size(), 1u);
    const std::string& text = tavwin::RecordedMessageBoxes()[0].text;
    // rfind with start position 0 can match only at the beginning, which makes this a starts-with
    // test.
    EXPECT_EQ(text.rfind("XMLException Error at file \"" + path + "\", line ", 0), 0u) << text;
    if (c.message) {
      EXPECT_NE(text.find(std::string("\n  Message: ") + c.message), std::string::npos) << text;
    }
  }
}

TEST_F(VemoLoadTest, ASecondLoadReplacesTheTree) {
  ASSERT_TRUE(settings.Load(dir.Write("a.vemo", R"(<Settings><Category name="A"/></Settings>)")));
  ASSERT_TRUE(settings.Load(dir.Write("b.vemo", R"(<Settings><Category name="B"/></Settings>)")));
  // The second load replaces the first tree and does not merge with it, so A is gone.
  EXPECT_EQ(ChildNames(settings), (std::set<std::string>{"B"}));
  settings.Clear();
  EXPECT_TRUE(settings.m_children.empty());
}

}  // namespace
