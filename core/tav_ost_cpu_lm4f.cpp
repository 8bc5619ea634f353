/*
 * Drives the plug-in from start to finish: it stores the host's data, loads resources and the chip
 * file, and turns project operations into calls of the document and the form manager. The part
 * factories have to be installed before the application object is constructed, and Start fills the
 * chip model that later calls search. Opening or creating a project follows one order: hide the
 * active form, reset the document, load the chip's settings, read the project if there is one,
 * register the forms. The object is reachable through a global pointer until its destructor clears
 * it.
 */
#include "core/tav_ost_cpu_lm4f.h"

#include <stdexcept>

#include <tavwin/message_box.h>
#include <tavwin/module.h>
#include <tavwin/module_state.h>
#include <tavwin/resources.h>

#include "core/hlv_xml_reader.h"
#include "core/language_module.h"
#include "core/module_resource.h"
#include "core/paths.h"
#include "core/plugin_module.h"
#include "core/plugin_part_factories.h"
#include "core/ptree_helpers.h"
#include "core/zovap_document.h"
#include "core/zovap_plugin_file.h"
#include "resources/resource_ids.h"

namespace {

constexpr int32_t kApiVersion = 110;
constexpr uint16_t kBuiltInLanguage = 1041;
constexpr const char* kPluginIdentifier = "{6C1E3A52-8F0B-4D7E-9A14-2B5C7D9E0F31}";

CTavOstCpuLM4F* g_application = nullptr;
PluginPartFactories g_partFactories;

// Throws std::logic_error unless all three factories are set. The constructor calls it in its
// initializer list, so an incomplete set stops construction before the document is created, and
// the code after it uses g_partFactories directly.
const PluginPartFactories& InstalledPartFactories() {
  if (!g_partFactories.createDocument || !g_partFactories.createFormManager || !g_partFactories.registerForms) {
    throw std::logic_error("the parts of the plug-in are not installed");
  }
  return g_partFactories;
}

}  // namespace

void InstallPluginPartFactories(const PluginPartFactories& factories) { g_partFactories = factories; }

CTavOstCpuLM4F* GetPluginApplication() { return g_application; }
CZOVApApp* GetPluginApp() { return g_application; }

CTavOstCpuLM4F::CTavOstCpuLM4F() : m_formManager(InstalledPartFactories().createFormManager()) {
  m_document = g_partFactories.createDocument();
  m_pluginFile = new CZOVApPluginFileCpu;
  // Set last, so code run by the factories above does not yet find this object through
  // GetPluginApplication.
  g_application = this;
}

CTavOstCpuLM4F::~CTavOstCpuLM4F() {
  delete m_document;
  m_document = nullptr;
  delete m_pluginFile;
  m_pluginFile = nullptr;
  // Clears the global pointer only if it still means this object; a later instance keeps its
  // registration.
  if (g_application == this) g_application = nullptr;
}

// A null host or chip leaves the matching members as they were. The display name is built before
// its pointer goes into m_infoTexts, and the description file is read before m_chipFile is used. A
// description file that fails to load is reported to the user, but Start goes on and returns 0.
int32_t CTavOstCpuLM4F::Start(const HostStartInfo* host, const ChipSelection* chip, const char* descriptionPath) {
  if (host) {
    m_hostFrame = host->frame;
    m_languageId = host->languageId;
    m_rootDir = host->rootDir;
    m_configDir = host->configDir;
  }
  if (chip) {
    m_vendor = chip->vendor;
    m_chipName = chip->chip;
    m_target = chip->target;
  }
  BuildDisplayName();
  LoadLanguageModule();
  AddPluginResourceLink();
  m_version = ReadFileVersion(GetPluginFilePath());
  m_infoTexts[0] = m_displayName;
  m_infoTexts[1] = m_version.m_productName;
  m_infoTexts[2] = m_version.m_fileVersion;
  m_infoTexts[3] = m_version.m_fileDescription;
  m_infoTexts[4] = m_version.m_legalCopyright;
  ReadDescriptionFile(descriptionPath);
  CString chipFileError;
  LoadChipFile(chipFileError, m_pluginFile->m_chipFile, m_chipFileModel);
  return 0;
}

void CTavOstCpuLM4F::BuildDisplayName() {
  // A target of "-" adds nothing to the name: chip "A" with target "B" gives "A(B)", with "-" just
  // "A".
  if (m_target == "-") {
    m_displayName = m_chipName;
  } else {
    m_displayName = m_chipName + "(" + m_target + ")";
  }
}

void CTavOstCpuLM4F::LoadLanguageModule() {
  if (m_languageId == kBuiltInLanguage) return;
  // A second Start loads it again; the earlier reference is given back first.
  if (m_languageModule) {
    // The resource handles may still point at the old module, so they are reset before it is
    // freed.
    ResetPluginResources();
    AfxFreeLibrary(m_languageModule);
    m_languageModule = nullptr;
  }
  m_languageModule = LoadLanguageResourceDll(m_languageId);
  if (m_languageModule) {
    // Both handles are switched to the language module; when none could be loaded they are not
    // touched here.
    PluginExtensionModule().hModule = m_languageModule;
    PluginExtensionModule().hResource = m_languageModule;
  }
}

void CTavOstCpuLM4F::ReadDescriptionFile(const char* path) {
  CString error;
  if (m_pluginFile->Load(path, error)) return;
  ShowFileError(m_pluginFile->m_path, error);
}

void ShowFileError(const CString& path, const CString& error) {
  CZOVApModuleResource guard;
  CString format;
  format.LoadString(IDS_ERROR_FILE);
  CString message;
  message.Format(format, path.GetString(), error.GetString());
  // The text is complete at this point, so the guard is restored before the message box opens.
  guard.Restore();
  AfxMessageBox(message, MB_ICONEXCLAMATION);
}

void CTavOstCpuLM4F::Finish() {
  // The views go first, while the document and the language module still exist. The object deletes
  // itself at the end, so the caller must not use it after this call.
  m_formManager->DestroyAllFormViews();
  // Nothing may look up resources in the freed language module afterwards.
  ResetPluginResources();
  if (m_languageModule) AfxFreeLibrary(m_languageModule);
  m_languageModule = nullptr;
  delete this;
}

int32_t CTavOstCpuLM4F::GetApiVersion() { return kApiVersion; }

// Returns the pointer it was given, null included. The texts come from m_infoTexts, whose entries
// are null until Start has run.
PluginInfo* CTavOstCpuLM4F::GetInfo(PluginInfo* info) {
  if (!info) return info;
  info->displayName = m_infoTexts[0];
  info->productName = m_infoTexts[1];
  info->fileVersion = m_infoTexts[2];
  info->fileDescription = m_infoTexts[3];
  info->legalCopyright = m_infoTexts[4];
  info->identifier = kPluginIdentifier;
  return info;
}

int32_t CTavOstCpuLM4F::GetIconId() { return static_cast<int32_t>(IDI_PLUGIN); }
int32_t CTavOstCpuLM4F::GetBitmapId() { return static_cast<int32_t>(IDB_PLUGIN); }

HICON CTavOstCpuLM4F::LoadPluginIcon() {
  CZOVApStaticModuleResource resources;
  // Loaded without LR_SHARED at the system's small icon size, so the caller owns the icon and has
  // to destroy it.
  return static_cast<HICON>(LoadImageA(PluginModuleHandle(), MAKEINTRESOURCE(IDI_PLUGIN), IMAGE_ICON,
                                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
}

HBITMAP CTavOstCpuLM4F::LoadPluginBitmap() {
  CZOVApStaticModuleResource resources;
  return LoadBitmapA(PluginModuleHandle(), MAKEINTRESOURCE(IDB_PLUGIN));
}

void CTavOstCpuLM4F::Reserved1(int32_t) {}

int32_t CTavOstCpuLM4F::OpenProject(const char* path) {
  m_formManager->HideActiveForm();
  m_document->Reset();
  LoadChipSettings();
  // With a null path this does the same as NewProject.
  if (path) m_document->LoadProject(path);
  RegisterForms();
  return 0;
}

int32_t CTavOstCpuLM4F::OpenProjectFile(const char* path) {
  m_formManager->HideActiveForm();
  m_document->Reset();
  // The chip has to be read before LoadChipSettings, which looks it up by m_chipName. If the file
  // cannot be read, the previous chip stays selected.
  ReadProjectChip(m_vendor, m_chipName, path, m_target);
  BuildDisplayName();
  // m_infoTexts holds bare pointers, so the entry is taken again after the display name has been
  // rebuilt.
  m_infoTexts[0] = m_displayName;
  LoadChipSettings();
  m_document->LoadProject(path);
  RegisterForms();
  return 0;
}

int32_t CTavOstCpuLM4F::NewProject(int32_t) {
  m_formManager->HideActiveForm();
  m_document->Reset();
  LoadChipSettings();
  RegisterForms();
  return 0;
}

int32_t CTavOstCpuLM4F::SaveAs(const char* path) { return m_document->SaveAs(path) ? 1 : 0; }

int32_t CTavOstCpuLM4F::GenerateSources(const char* outputDir) {
  m_document->GenerateSources(outputDir, SendHostOutput);
  return 0;
}

int32_t CTavOstCpuLM4F::AuxTask1(int32_t value) {
  m_document->AuxTask1(value, SendHostOutput);
  return 0;
}

bool CTavOstCpuLM4F::Validate() { return m_document->Validate(SendHostOutput); }
bool CTavOstCpuLM4F::AuxTask2(int32_t value) { return m_document->AuxTask2(value, SendHostOutput); }
int32_t CTavOstCpuLM4F::Reserved2(int32_t, int32_t) { return 0; }

bool CTavOstCpuLM4F::LoadChipSettings() {
  const ChipInfo* chip = FindChipByName(m_chipFileModel, m_chipName);
  if (!chip) return false;
  // The chip's vemoFile is resolved against the folder of the chip file, not the current
  // directory: "x" beside "dir/chips" is looked for in "dir". A chip that is not listed returns
  // false above, without asking the document.
  const std::string path = AppendPath(GetParentPath(m_pluginFile->m_chipFile.str()), chip->vemoFile.str());
  return m_document->LoadChipSettings(path.c_str());
}

bool CTavOstCpuLM4F::RegisterForms() { return g_partFactories.registerForms(*this); }

// Passes on the frame stored by Start, so Start has to run first.
void CTavOstCpuLM4F::AttachFormsToHostFrame() { m_formManager->SetFrame(m_hostFrame); }

bool CTavOstCpuLM4F::GetInitProject(CString& initProject) const {
  if (const ChipInfo* chip = FindChipByName(m_chipFileModel, m_chipName)) {
    if (const ChipTargetInfo* target = FindChipTarget(*chip, m_target)) initProject = target->initProject;
  }
  return true;
}

CString CTavOstCpuLM4F::GetChipCore() const {
  // The core text belongs to the whole chip file; the lookup only decides whether it is returned.
  return FindChipByName(m_chipFileModel, m_chipName) ? m_chipFileModel.core : CString();
}

void ReadProjectChip(CString& vendor, CString& chipName, const char* projectPath, CString& target) {
  CHLVXmlReader reader(projectPath ? projectPath : "");
  std::string error;
  if (!reader.Read(error)) return;
  const PTree* project = FirstChild(reader.m_tree, "TavProject");
  const PTree* cpu = project ? FirstChild(*project, "CPU") : nullptr;
  const PTree* chip = cpu ? FirstChild(*cpu, "chip") : nullptr;
  // Once the file has been read, a missing element or attribute empties the text instead of
  // keeping the old one, unlike the early return above.
  vendor = chip ? AttributeText(*chip, "vendor") : std::string();
  chipName = chip ? AttributeText(*chip, "name") : std::string();
  target = chip ? AttributeText(*chip, "target") : std::string();
  // The document reads the same file for its section next.
  reader.KeepForNextRead();
}
