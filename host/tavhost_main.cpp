// tavhost: the host's side of the configuration tool on the command line.
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <tavwin/babel.h>
#include <tavwin/message_box.h>
#include <CLI/CLI.hpp>

#include "host/form_picture.h"
#include "host/host_stand_in.h"

namespace {

// readlink does not end its result with a null, so the path is built from the returned length.
// Everything from the last slash on is cut: /opt/tav/bin/tavhost gives /opt/tav/bin. When the link
// cannot be read the answer is the current directory.
std::string ExecutableDirectory() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(length));
  return path.substr(0, path.find_last_of('/'));
}

// A null prints as a word instead of reaching the conversion. RunInfo counts on this for fields
// that the plug-in leaves unset.
std::string Utf8(const char* cp932) { return cp932 ? babel::Cp932ToUtf8(cp932) : std::string("(null)"); }

// Settings that the subcommands share. An empty path means that none was given, so Resolve has to
// run after the command line is parsed and before a Session uses the paths.
struct CommonOptions {
  // Found from the executable, not from the directory that tavhost is run in.
  std::string root = ExecutableDirectory() + "/../tool";
  std::string configDir;
  std::string description;
  std::string module;
  int language = 1041;
  std::map<std::string, std::string> hostParams = {{"CFG_KNLMSKLVL", "32"}};

  void Resolve() {
    // Only empty paths are derived from the root: --root /x alone gives /x/config, while a path
    // given with --config stays as it is.
    if (configDir.empty()) configDir = root + "/config";
    if (description.empty()) description = root + "/plugins/cpu/lm4f/cpu_lm4f.plugin.xml";
    if (module.empty()) module = root + "/plugins/cpu/lm4f/libcpu_lm4f.so";
  }
};

void ShowMessageBoxesOnStderr() {
  // Nobody is there to press a button, so the text goes to stderr and the box is answered at once
  // with the default for its style.
  tavwin::SetMessageBoxHandler([](const tavwin::MessageBoxRecord& box) {
    std::cerr << "[message box] " << babel::Cp932ToUtf8(box.text) << "\n";
    return tavwin::DefaultMessageBoxAnswer(box.style);
  });
}

tavhost::StartOptions StartOptionsFor(const CommonOptions& common, const std::string& chipAndTarget) {
  tavhost::StartOptions options;
  options.languageId = static_cast<uint16_t>(common.language);
  options.rootDir = common.root;
  options.configDir = common.configDir;
  options.descriptionPath = common.description;
  // Splits at the first colon: "TM4C123GH6PM:EK-TM4C123GXL" gives chip and board. Without a colon
  // the whole text is the chip and the target is "-"; ":-" gives an empty chip.
  const size_t colon = chipAndTarget.find(':');
  options.chip = chipAndTarget.substr(0, colon);
  options.target = colon == std::string::npos ? "-" : chipAndTarget.substr(colon + 1);
  return options;
}

// A host session: the module loaded and started, as the tool does before a project.
class Session {
 public:
  explicit Session(const CommonOptions& common) : m_common(common) {
    // The answers are in place before the module is loaded, so its first request already finds
    // them.
    for (const auto& [name, value] : common.hostParams) m_host.SetParamAnswer(name, HostAnswer(value));
  }

  bool Load() {
    std::string error;
    if (m_host.Load(m_common.module, &error)) return true;
    std::cerr << "tavhost: cannot load " << m_common.module << ": " << error << "\n";
    return false;
  }

  // Starts the plug-in and opens the project, whose chip selection the plug-in reads itself.
  bool OpenProject(const std::string& project) {
    if (!Load()) return false;
    // The plug-in has to be started before it can open a project. The chip is passed empty here,
    // with "-" as the target.
    m_host.Start(StartOptionsFor(m_common, ":-"));
    m_host.Api()->OpenProjectFile(project.c_str());
    return true;
  }

  // Prints the output lines the module sent; answers whether one was an error line.
  bool PrintOutputLines() {
    bool failed = false;
    for (const tavhost::OutputLineCopy& line : m_host.OutputLines()) {
      std::cout << babel::Cp932ToUtf8(line.text) << "\n";
      // The loop goes on after an error line, so that the lines behind it are printed as well.
      failed = failed || line.kind == kOutputError;
    }
    // Keeps a second call from printing the same lines again. The other recorded messages go with
    // them.
    m_host.ClearMessages();
    return failed;
  }

  tavhost::Host& host() { return m_host; }
  PluginApi& api() { return *m_host.Api(); }

 private:
  // An answer of the host: an integer when the text is one, else a text.
  static tavhost::ParamAnswer HostAnswer(const std::string& value) {
    tavhost::ParamAnswer answer;
    // Text and integer are both filled, because the request decides which of them it gets.
    answer.text = value;
    try {
      size_t used = 0;
      // Base 0 takes the base from the prefix: "32" and "0x20" both give 32. "12ab" stops after 2
      // of its 4 characters and is then set to 0, as only a whole number counts.
      answer.integer = std::stoi(value, &used, 0);
      if (used != value.size()) answer.integer = 0;
    } catch (const std::exception&) {
      answer.integer = 0;
    }
    return answer;
  }

  // A reference, so the options have to outlive the session; main keeps them until the run is
  // over.
  const CommonOptions& m_common;
  tavhost::Host m_host;
};

int RunInfo(const CommonOptions& common, const std::vector<std::string>& chips) {
  // One loaded module serves all the chips; each round is a Start, the questions and a Finish.
  Session session(common);
  if (!session.Load()) return 1;
  tavhost::Host& host = session.host();
  for (const std::string& chipAndTarget : chips) {
    const tavhost::StartOptions options = StartOptionsFor(common, chipAndTarget);
    std::cout << "chip " << options.chip << ", target " << options.target << "\n";
    const int32_t started = host.Start(options);
    PluginApi& api = session.api();
    // Zeroed first, so a field that the plug-in does not fill is a null pointer and prints as
    // "(null)".
    PluginInfo info{};
    api.GetInfo(&info);
    std::cout << "  start:            " << started << "\n"
              << "  api version:      " << api.GetApiVersion() << "\n"
              << "  display name:     " << Utf8(info.displayName) << "\n"
              << "  product name:     " << Utf8(info.productName) << "\n"
              << "  file version:     " << Utf8(info.fileVersion) << "\n"
              << "  file description: " << Utf8(info.fileDescription) << "\n"
              << "  legal copyright:  " << Utf8(info.legalCopyright) << "\n"
              << "  identifier:       " << Utf8(info.identifier) << "\n"
              << "  icon, bitmap:     " << api.GetIconId() << ", " << api.GetBitmapId() << "\n";
    char initProject[PATH_MAX] = {};
    if (host.Command(CmdGetInitProject, static_cast<int32_t>(sizeof initProject) + 1, initProject)) {
      std::cout << "  init project:     " << Utf8(initProject) << "\n";
    } else {
      std::cout << "  init project:     (the chip file lists no such chip and target)\n";
    }
    // Ends this chip's run before the next Start. The return value of Start is only printed and
    // does not change the exit code.
    host.Finish();
  }
  return 0;
}

int RunGenerate(const CommonOptions& common, const std::string& project, const std::string& output) {
  Session session(common);
  if (!session.OpenProject(project)) return 1;
  std::error_code ignored;
  std::filesystem::create_directories(output, ignored);
  session.api().GenerateSources(output.c_str());
  // Lines sent while the project was being opened are still in the list, so an error line from
  // that step makes the run fail too.
  return session.PrintOutputLines() ? 1 : 0;
}

int RunValidate(const CommonOptions& common, const std::string& project) {
  Session session(common);
  if (!session.OpenProject(project)) return 1;
  // The verdict is kept while the plug-in's lines are printed, so that they appear above it. It
  // alone sets the exit code, whether or not error lines were sent.
  const bool valid = session.api().Validate();
  session.PrintOutputLines();
  std::cout << (valid ? "the configuration is valid\n" : "the configuration has problems\n");
  return valid ? 0 : 1;
}

int RunSaveAs(const CommonOptions& common, const std::string& project, const std::string& target) {
  Session session(common);
  if (!session.OpenProject(project)) return 1;
  // The host writes its own part of the file first; the plug-in appends its section.
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject>\n  <Host tool=\"tavhost\"/>\n</TavProject>\n";
  // Closing writes out what is buffered, so the file is complete before the plug-in opens it, and
  // the one check below covers a failed open as well as a failed write.
  file.close();
  if (!file) {
    std::cerr << "tavhost: cannot write " << target << "\n";
    return 1;
  }
  const int32_t saved = session.api().SaveAs(target.c_str());
  std::cout << (saved == 1 ? "saved " : "not saved ") << target << "\n";
  // Only an answer of exactly 1 counts as saved.
  return saved == 1 ? 0 : 1;
}

int RunParam(const CommonOptions& common, const std::string& project, const std::string& name, int32_t index,
             bool text) {
  Session session(common);
  if (!session.OpenProject(project)) return 1;
  // Large enough for the longest text answer. Either this or value is handed over as the out
  // field, to match the requested type, and both live until the result is printed.
  char buffer[kParamTextSize] = {};
  int32_t value = 0;
  ParamQuery query{name.c_str(),
                   text ? kParamText : kParamInteger,
                   index,
                   kParamGet,
                   text ? static_cast<void*>(buffer) : static_cast<void*>(&value),
                   nullptr};
  // The channel or pin index travels inside the query; the index of the command itself is the
  // fixed one for queries.
  const int32_t answered = session.host().Command(CmdGetParam, kQueryCommandIndex, &query);
  if (!answered) {
    std::cout << name << "[" << index << "]: not answered\n";
    return 1;
  }
  std::cout << name << "[" << index << "] = " << (text ? babel::Cp932ToUtf8(buffer) : std::to_string(value)) << "\n";
  return 0;
}

// A form as the plug-in listed it. Its position in the list is also the index that the plug-in
// knows it by.
struct ListedForm {
  HWND window = nullptr;
  std::string title;  // UTF-8
};

std::vector<ListedForm> ListForms(tavhost::Host& host) {
  // Stays 0 when the command is not answered, which leaves the list empty.
  int32_t count = 0;
  host.Command(CmdFormCount, 0, &count);
  std::vector<ListedForm> forms;
  for (int32_t index = 0; index < count; ++index) {
    // The info only points at this buffer, so the title is converted and copied before the round
    // ends.
    char title[kParamTextSize] = {};
    FormInfo info{nullptr, title, 0, 0, 0};
    host.Command(CmdFormInfo, index, &info);
    // Added whatever the command answers, since a skipped entry would shift the ones behind it
    // away from the plug-in's own indexes.
    forms.push_back(ListedForm{info.window, babel::Cp932ToUtf8(title)});
  }
  return forms;
}

// The form by its position in the list (from 0) or by its title; -1 when none is.
int FindForm(const std::vector<ListedForm>& forms, const std::string& wanted) {
  // Digits alone mean a position, so a form titled "2" can be reached only by its place in the
  // list. "-1" is not all digits and is looked up as a title.
  const bool isNumber = !wanted.empty() && wanted.find_first_not_of("0123456789") == std::string::npos;
  if (isNumber) {
    const unsigned long index = std::stoul(wanted);
    // With 3 forms, 2 is the last valid position and 3 gives -1.
    return index < forms.size() ? static_cast<int>(index) : -1;
  }
  for (size_t index = 0; index < forms.size(); ++index) {
    // The title has to match exactly; of two equal ones the first is taken.
    if (forms[index].title == wanted) return static_cast<int>(index);
  }
  return -1;
}

int RunPicture(const CommonOptions& common, const std::string& project, const std::string& wanted,
               const std::string& output, int tab) {
  Session session(common);
  if (!session.OpenProject(project)) return 1;
  // Printed now so that the lines from opening the project come before whatever selecting and
  // drawing the form adds; those follow at the end.
  session.PrintOutputLines();
  tavhost::Host& host = session.host();
  const std::vector<ListedForm> forms = ListForms(host);
  const int index = FindForm(forms, wanted);
  if (index < 0) {
    std::cerr << "tavhost: the plug-in lists no form " << wanted
              << (forms.empty() ? "; it lists none\n" : "; it lists:\n");
    for (size_t i = 0; i < forms.size(); ++i) std::cerr << "  " << i << " " << forms[i].title << "\n";
    return 1;
  }
  // The form has to be shown before a tab is clicked or the picture drawn, because the drawing
  // takes the windows as they are.
  if (host.Command(CmdSelectForm, index, nullptr) != 1) {
    std::cerr << "tavhost: the plug-in did not show form " << index << "\n";
    return 1;
  }
  const HWND form = forms[static_cast<size_t>(index)].window;
  std::string error;
  // A negative tab, the default, means no click at all.
  if (tab >= 0 && !tavhost::ClickFormTab(form, tab, &error)) {
    std::cerr << "tavhost: form " << index << ": " << error << "\n";
    return 1;
  }
  // Measured after the tab click, and passed on so that the size reported below is that of the
  // file.
  const SIZE size = tavhost::FormPictureSize(form);
  if (!tavhost::DrawFormPicture(form, size, output, &error)) {
    std::cerr << "tavhost: " << error << "\n";
    return 1;
  }
  session.PrintOutputLines();
  std::cout << "form " << index << " \"" << forms[static_cast<size_t>(index)].title << "\": " << output << ", "
            << size.cx << " x " << size.cy << " pixels\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"tavhost: drives the LM4F CPU plug-in as the configuration tool does"};
  // Exactly one subcommand has to be given, so the variables below can be shared between them.
  app.require_subcommand(1);
  CommonOptions common;
  app.add_option("--root", common.root, "root directory of the tool tree, $(TAV_ROOT)")->capture_default_str();
  app.add_option("--config", common.configDir, "configuration directory, $(TAV_CFG) (default: ROOT/config)");
  app.add_option("--description", common.description, "the plug-in's description file");
  app.add_option("--module", common.module, "the plug-in module (default: ROOT/plugins/cpu/lm4f/libcpu_lm4f.so)");
  app.add_option("--language", common.language, "user-interface language id")->capture_default_str();
  // Each NAME=VALUE is one entry; the defaults stay unless named again.
  std::map<std::string, std::string> hostParams;
  // Parsed into a map of its own and merged later, so that naming one parameter does not throw out
  // the defaults.
  app.add_option("--host-param", hostParams,
                 "NAME=VALUE the host answers for a parameter it holds, repeatable (default: CFG_KNLMSKLVL=32)")
      ->delimiter('=');

  // Used by info when no --chip is given.
  std::vector<std::string> chips = {"TM4C123GH6PM:EK-TM4C123GXL", "TM4C1294NCPDT:EK-TM4C1294XL"};
  CLI::App* info = app.add_subcommand("info", "start the plug-in for each chip and show what the host receives");
  info->add_option("--chip", chips, "CHIP[:TARGET], repeatable")->capture_default_str();

  std::string project, output, target, name;
  int32_t index = 0;
  bool text = false;
  CLI::App* generate = app.add_subcommand("generate", "open a project and generate its sources into a directory");
  generate->add_option("project", project, "the project file (.tvq)")->required();
  generate->add_option("output", output, "the output directory")->required();
  CLI::App* validate = app.add_subcommand("validate", "open a project and validate its configuration");
  validate->add_option("project", project, "the project file (.tvq)")->required();
  CLI::App* saveAs = app.add_subcommand("save-as", "open a project and save it as a project file or an XML export");
  saveAs->add_option("project", project, "the project file (.tvq)")->required();
  saveAs->add_option("target", target, "the file to write (.tvq or .xml)")->required();
  CLI::App* param = app.add_subcommand("param", "open a project and ask the plug-in one CFG_* parameter");
  param->add_option("project", project, "the project file (.tvq)")->required();
  param->add_option("name", name, "the parameter key, for example CFG_LM4F_SYSCLK")->required();
  param->add_option("--index", index, "channel, port/pin or list index")->capture_default_str();
  param->add_flag("--text", text, "ask for a text answer");
  std::string form;
  int tab = -1;
  CLI::App* picture = app.add_subcommand("picture", "open a project, show one of its forms and draw it as a PNG");
  picture->add_option("project", project, "the project file (.tvq)")->required();
  picture->add_option("form", form, "the form: its position in the form list, from 0, or its title")->required();
  picture->add_option("output", output, "the PNG file to write")->required();
  picture->add_option("--tab", tab, "click this tab (from 0) of the form's property sheet first");

  // Returns from main by itself after a parse error or a request for help, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);
  // --host-param A=1 adds an entry and leaves CFG_KNLMSKLVL at 32, while CFG_KNLMSKLVL=16 replaces
  // that value. This has to come before a Session is made, as its constructor reads the map.
  for (const auto& [key, value] : hostParams) common.hostParams[key] = value;
  common.Resolve();
  // Set up before a session exists, so that a box shown while the plug-in starts is caught too.
  ShowMessageBoxesOnStderr();
  // A subcommand tests as true when it was named on the command line.
  if (*info) return RunInfo(common, chips);
  if (*generate) return RunGenerate(common, project, output);
  if (*validate) return RunValidate(common, project);
  if (*saveAs) return RunSaveAs(common, project, target);
  if (*param) return RunParam(common, project, name, index, text);
  if (*picture) return RunPicture(common, project, form, output, tab);
  return 1;
}
