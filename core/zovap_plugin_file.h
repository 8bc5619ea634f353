// The plug-in description file: the texts that name the plug-in's files.
#pragma once

#include <string>

#include <tavwin/cstring.h>

class TiXmlElement;

class CZOVApPluginFile {
 public:
  CZOVApPluginFile() = default;
  virtual ~CZOVApPluginFile() = default;
  CZOVApPluginFile(const CZOVApPluginFile&) = delete;
  CZOVApPluginFile& operator=(const CZOVApPluginFile&) = delete;

  // Reads the file (its path may begin with a path macro). Fields of absent
  // elements keep their values; false with the error text on failure.
  virtual bool Load(const char* path, CString& error);

  CString m_path;
  CString m_class;
  CString m_dllFile;
  CString m_vemoFile;
  CString m_compilerDir;
  CString m_kernelPlugin;
  CString m_styleSheet;

 protected:
  // Stores one child element's text when its name is one of the file's texts.
  virtual void ReadText(const TiXmlElement& element);
};

// The description file of a CPU plug-in, which also names the chip file.
class CZOVApPluginFileCpu : public CZOVApPluginFile {
 public:
  CString m_chipFile;

 protected:
  void ReadText(const TiXmlElement& element) override;
};

// "XMLException Error at file \"<file>\", line <row>, column <col>\n   Message: <description>"
std::string FormatTinyXmlError(const std::string& file, int row, int column, const std::string& description);
