// CTavOstCpuLM4F: the plug-in's single application object. It keeps what the
// host handed over at start, owns the document, the description file, the
// chip file model, the version strings and the form manager, and turns the
// host's project operations into calls of the document. The document, the
// form manager and the forms come from the factories installed beforehand
// (core/plugin_part_factories.h).
#pragma once

#include <memory>

#include <tavwin/cstring.h>

#include "core/chip_file.h"
#include "core/hlv_file_version.h"
#include "core/zovap_app.h"
#include "core/zovap_form_list.h"
#include "core/zovap_plugin_base.h"

class CTavOstCpuLM4F : public CZOVApCpuPlugin, public CZOVApApp {
 public:
  CTavOstCpuLM4F();
  ~CTavOstCpuLM4F() override;

  int32_t Start(const HostStartInfo* host, const ChipSelection* chip, const char* descriptionPath) override;
  // Destroys the forms, frees the language module and deletes the object.
  void Finish() override;
  int32_t GetApiVersion() override;
  PluginInfo* GetInfo(PluginInfo* info) override;
  int32_t GetIconId() override;
  int32_t GetBitmapId() override;
  HICON LoadPluginIcon() override;
  HBITMAP LoadPluginBitmap() override;
  int32_t Command(uint32_t code, int32_t index, void* data) override;
  void Reserved1(int32_t value) override;
  int32_t OpenProject(const char* path) override;
  int32_t OpenProjectFile(const char* path) override;
  int32_t NewProject(int32_t value) override;
  int32_t SaveAs(const char* path) override;
  int32_t GenerateSources(const char* outputDir) override;
  int32_t AuxTask1(int32_t value) override;
  bool Validate() override;
  bool AuxTask2(int32_t value) override;
  int32_t Reserved2(int32_t first, int32_t second) override;

  // Has the document load the current chip's definition file.
  bool LoadChipSettings();
  // Creates the forms of the current chip.
  bool RegisterForms();
  // Gives the form manager the host's frame window, the parent of the forms.
  void AttachFormsToHostFrame();
  // The init-project text of the current chip and target; unchanged when
  // either is not listed. Always true.
  bool GetInitProject(CString& initProject) const;
  // The chip file's core text when the current chip is listed, else empty.
  CString GetChipCore() const;

  const CString& GetVendor() const { return m_vendor; }
  const CString& GetChipName() const { return m_chipName; }
  const CString& GetTarget() const { return m_target; }
  const CString& GetDisplayName() const { return m_displayName; }
  const ChipFileInfo& GetChipFile() const { return m_chipFileModel; }
  GUI::CZOVApFormList& GetFormManager() { return *m_formManager; }

 private:
  void BuildDisplayName();
  void LoadLanguageModule();
  void ReadDescriptionFile(const char* path);
  int32_t CmdGetInitProjectPath(int32_t index, char* buffer) const;
  int32_t CmdFormInformation(int32_t index, FormInfo* info) const;
  int32_t CmdMemUsageRowAt(int32_t index, MemUsageRow* row) const;

  HINSTANCE m_languageModule = nullptr;
  std::unique_ptr<GUI::CZOVApFormList> m_formManager;
  const char* m_infoTexts[5] = {};  // display name, ProductName, FileVersion, FileDescription, LegalCopyright
  CHLVFileVersion m_version;
  CString m_vendor;
  CString m_chipName;
  CString m_target;
  CString m_displayName;
  ChipFileInfo m_chipFileModel;
};

// The application object, null while none exists.
CTavOstCpuLM4F* GetPluginApplication();

// Shows string 6005 with the file and the error, as Start does for a
// description file it cannot read.
void ShowFileError(const CString& path, const CString& error);

// Reads the chip selection stored in a project file; the texts stay as they
// were when the file cannot be read.
void ReadProjectChip(CString& vendor, CString& chipName, const char* projectPath, CString& target);
