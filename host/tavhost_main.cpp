// tavhost: the host's side of the configuration tool on the command line.
#include <unistd.h>

#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <tavwin/babel.h>
#include <tavwin/message_box.h>

#include "host/host_stand_in.h"

namespace {

std::string ExecutableDirectory() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(length));
  return path.substr(0, path.find_last_of('/'));
}

std::string Utf8(const char* cp932) { return cp932 ? babel::Cp932ToUtf8(cp932) : std::string("(null)"); }

struct CommonOptions {
  std::string root = ExecutableDirectory() + "/../tool";
  std::string configDir;
  std::string description;
  std::string module;
  int language = 1041;

  void Resolve() {
    if (configDir.empty()) configDir = root + "/config";
    if (description.empty()) description = root + "/plugins/cpu/lm4f/cpu_lm4f.plugin.xml";
    if (module.empty()) module = root + "/plugins/cpu/lm4f/libcpu_lm4f.so";
  }
};

void ShowMessageBoxesOnStderr() {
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
  const size_t colon = chipAndTarget.find(':');
  options.chip = chipAndTarget.substr(0, colon);
  options.target = colon == std::string::npos ? "-" : chipAndTarget.substr(colon + 1);
  return options;
}

int RunInfo(const CommonOptions& common, const std::vector<std::string>& chips) {
  tavhost::Host host;
  std::string error;
  if (!host.Load(common.module, &error)) {
    std::cerr << "tavhost: cannot load " << common.module << ": " << error << "\n";
    return 1;
  }
  for (const std::string& chipAndTarget : chips) {
    const tavhost::StartOptions options = StartOptionsFor(common, chipAndTarget);
    std::cout << "chip " << options.chip << ", target " << options.target << "\n";
    const int32_t started = host.Start(options);
    PluginApi* api = host.Api();
    PluginInfo info{};
    api->GetInfo(&info);
    std::cout << "  start:            " << started << "\n"
              << "  api version:      " << api->GetApiVersion() << "\n"
              << "  display name:     " << Utf8(info.displayName) << "\n"
              << "  product name:     " << Utf8(info.productName) << "\n"
              << "  file version:     " << Utf8(info.fileVersion) << "\n"
              << "  file description: " << Utf8(info.fileDescription) << "\n"
              << "  legal copyright:  " << Utf8(info.legalCopyright) << "\n"
              << "  identifier:       " << Utf8(info.identifier) << "\n"
              << "  icon, bitmap:     " << api->GetIconId() << ", " << api->GetBitmapId() << "\n";
    char initProject[1024] = {};
    if (host.Command(CmdGetInitProject, static_cast<int32_t>(sizeof initProject) + 1, initProject)) {
      std::cout << "  init project:     " << Utf8(initProject) << "\n";
    } else {
      std::cout << "  init project:     (the chip file lists no such chip and target)\n";
    }
    host.Finish();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"tavhost: drives the LM4F CPU plug-in as the configuration tool does"};
  app.require_subcommand(1);
  CommonOptions common;
  app.add_option("--root", common.root, "root directory of the tool tree, $(TAV_ROOT)")->capture_default_str();
  app.add_option("--config", common.configDir, "configuration directory, $(TAV_CFG) (default: ROOT/config)");
  app.add_option("--description", common.description, "the plug-in's description file");
  app.add_option("--module", common.module, "the plug-in module (default: ROOT/plugins/cpu/lm4f/libcpu_lm4f.so)");
  app.add_option("--language", common.language, "user-interface language id")->capture_default_str();

  std::vector<std::string> chips = {"TM4C123GH6PM:EK-TM4C123GXL", "TM4C1294NCPDT:EK-TM4C1294XL"};
  CLI::App* info = app.add_subcommand("info", "start the plug-in for each chip and show what the host receives");
  info->add_option("--chip", chips, "CHIP[:TARGET], repeatable")->capture_default_str();

  CLI11_PARSE(app, argc, argv);
  common.Resolve();
  ShowMessageBoxesOnStderr();
  if (*info) return RunInfo(common, chips);
  return 1;
}
