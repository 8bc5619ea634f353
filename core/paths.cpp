#include "core/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <boost/tokenizer.hpp>
#include <lua.hpp>
#include <tavwin/module.h>

#include "core/plugin_module.h"
#include "core/zovap_app.h"

namespace {

const std::string kRootPart(1, kPathSeparator);

std::string DescribeErrno(const char* what, const std::string& path) {
  return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

// A file written under a temporary name beside its final path and renamed
// into place by Commit; a writer that is not committed removes its file.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path) : path_(path) {}
  ~AtomicFileWriter() {
    if (file_) std::fclose(file_);
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  }
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool Open(std::string* error) {
    // A read-only file stays as it is, whoever writes: replacing it by a
    // rename would otherwise get round its protection.
    struct stat existing {};
    if (::stat(path_.c_str(), &existing) == 0 && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      errno = EACCES;
      return Fail(error, DescribeErrno("cannot open", path_));
    }
    std::string pattern = AppendPath(DirectoryOf(path_), "." + GetFileName(path_) + ".XXXXXX");
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Fail(error, DescribeErrno("cannot create a temporary file for", path_));
    tempPath_ = pattern;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
      ::close(fd);
      return Fail(error, DescribeErrno("cannot open", tempPath_));
    }
    return true;
  }

  bool Write(const char* data, size_t size, std::string* error) {
    if (size > 0 && std::fwrite(data, 1, size, file_) != size) return Fail(error, DescribeErrno("write error on", path_));
    return true;
  }

  // Hands what was written to the file system and starts writing it to the
  // disk without waiting, so the syncs of several files overlap.
  bool StartSync(std::string* error) {
    if (std::fflush(file_) != 0) return Fail(error, DescribeErrno("write error on", path_));
    ::sync_file_range(::fileno(file_), 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
  }

  bool Commit(std::string* error) {
    const bool flushed = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) return Fail(error, DescribeErrno("write error on", path_));
    struct stat old {};
    const mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : DefaultMode();
    if (::chmod(tempPath_.c_str(), mode) != 0 || ::rename(tempPath_.c_str(), path_.c_str()) != 0) {
      return Fail(error, DescribeErrno("cannot replace", path_));
    }
    tempPath_.clear();
    return true;
  }

 private:
  static std::string DirectoryOf(const std::string& path) {
    const std::string parent = GetParentPath(path);
    return parent.empty() ? "." : parent;
  }
  static mode_t DefaultMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }
  static bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
  }

  std::string path_;
  std::string tempPath_;
  FILE* file_ = nullptr;
};

// Both paths as the file system takes them.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

bool IsPathSeparator(char ch) { return ch == '\\' || ch == '/'; }

std::string GetModulePath(HINSTANCE module) {
  char buffer[PATH_MAX] = {};
  if (GetModuleFileNameA(module, buffer, sizeof buffer) == 0) return std::string();
  return buffer;
}

std::string GetModuleDirectory(HINSTANCE module) {
  const std::string path = GetModulePath(module);
  const size_t last = path.find_last_of("\\/");
  return last == std::string::npos ? path : path.substr(0, last);
}

std::string GetPluginFilePath() { return GetModulePath(PluginModuleHandle()); }
std::string GetPluginDirectory() { return GetModuleDirectory(PluginModuleHandle()); }
std::string GetHostDirectory() { return GetModuleDirectory(nullptr); }

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  if (!path.empty() && path[0] == kPathSeparator) parts.push_back(kRootPart);
  const boost::char_separator<char> separators("\\/");
  const boost::tokenizer<boost::char_separator<char>> tokens(path, separators);
  parts.insert(parts.end(), tokens.begin(), tokens.end());
  return parts;
}

std::string JoinPath(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator end) {
  std::string joined;
  for (auto it = first; it != end; ++it) {
    if (!joined.empty() && joined != kRootPart) joined += kPathSeparator;
    joined += *it;
  }
  return joined;
}

std::string JoinPath(const std::vector<std::string>& parts) { return JoinPath(parts.begin(), parts.end()); }

std::string GetParentPath(const std::string& path) {
  std::vector<std::string> parts = SplitPath(path);
  // A path rooted with "\" keeps one separator in front, as its root.
  const std::string prefix = (!path.empty() && path[0] == '\\') ? kRootPart : std::string();
  if (!parts.empty() && !(parts.size() == 1 && parts[0] == kRootPart)) parts.pop_back();
  return prefix + JoinPath(parts);
}

std::string GetFileName(const std::string& path) {
  const size_t last = path.find_last_of("\\/");
  return last == std::string::npos ? path : path.substr(last + 1);
}

std::string GetFileExtension(const std::string& path) {
  const std::string name = GetFileName(path);
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return std::string();
  return name.substr(dot + 1);
}

std::string RemoveFileExtension(const std::string& text) {
  const size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return text;
  return text.substr(0, dot);
}

std::string AppendPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (IsPathSeparator(directory.back())) return directory + name;
  return directory + kPathSeparator + name;
}

std::string ExpandPathMacros(const std::string& path, const std::string& rootDir, const std::string& configDir) {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return std::string();
  std::string replacement;
  if (parts[0] == "$(TAV_ROOT)") {
    replacement = rootDir;
  } else if (parts[0] == "$(TAV_CFG)") {
    replacement = configDir;
  } else if (parts[0] == "$(TAV_CFG_OST)") {
    replacement = configDir + kPathSeparator + "Ostrel";
  } else if (parts[0] == "$(TAV_CFG_PLN)") {
    replacement = configDir + kPathSeparator + "Plenar";
  }
  // A macro whose directory is empty stays in the text.
  if (!replacement.empty()) parts[0] = replacement;
  return JoinPath(parts);
}

std::string ExpandPathMacros(const std::string& path) {
  CZOVApApp* app = GetPluginApp();
  if (!app) return ExpandPathMacros(path, std::string(), std::string());
  return ExpandPathMacros(path, app->m_rootDir.str(), app->m_configDir.str());
}

std::string FileSystemPath(const std::string& path) {
  std::string converted = path;
  for (char& ch : converted) {
    if (ch == '\\') ch = kPathSeparator;
  }
  return converted;
}

bool GetFileTimes(const std::string& path, FileTimes* times) {
  struct stat status {};
  if (::stat(FileSystemPath(path).c_str(), &status) != 0) return false;
  if (times) {
    times->accessTime = static_cast<int64_t>(status.st_atime);
    times->modificationTime = static_cast<int64_t>(status.st_mtime);
  }
  return true;
}

bool GetFileIdentity(const std::string& path, FileIdentity* identity) {
  return GetFileIdentityAsIs(FileSystemPath(path).c_str(), identity);
}

bool GetFileIdentityAsIs(const char* path, FileIdentity* identity) {
  struct stat status {};
  if (::stat(path, &status) != 0) return false;
  identity->device = static_cast<uint64_t>(status.st_dev);
  identity->inode = static_cast<uint64_t>(status.st_ino);
  identity->size = static_cast<int64_t>(status.st_size);
  identity->modifiedSeconds = static_cast<int64_t>(status.st_mtim.tv_sec);
  identity->modifiedNanoseconds = static_cast<int64_t>(status.st_mtim.tv_nsec);
  return true;
}

bool IsReadableFileAsIs(const char* path) {
  FILE* file = std::fopen(path, "r");
  if (!file) return false;
  std::fclose(file);
  return true;
}

int LoadScriptFileAsIs(lua_State* state, const char* path) { return luaL_loadfile(state, path); }

bool FileExists(const std::string& path) { return ::access(FileSystemPath(path).c_str(), F_OK) == 0; }

// One copy of a batch: its temporary file, written in full, and what its
// target named when it was added.
struct FileCopyBatch::Copy {
  explicit Copy(const std::string& targetPath) : target(targetPath), writer(targetPath) {}
  std::string target;
  bool sameFile = false;  // a copy onto itself: nothing to write
  bool targetExisted = false;
  dev_t targetDevice = 0;
  ino_t targetInode = 0;
  AtomicFileWriter writer;
};

FileCopyBatch::FileCopyBatch() = default;
FileCopyBatch::~FileCopyBatch() = default;

bool FileCopyBatch::Add(const std::string& sourcePath, const std::string& targetPath, std::string* error) {
  const std::string source = FileSystemPath(sourcePath);
  auto copy = std::make_unique<Copy>(FileSystemPath(targetPath));
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    if (error) *error = DescribeErrno("cannot open", source);
    return false;
  }
  struct stat existing {};
  if (::stat(copy->target.c_str(), &existing) == 0) {
    copy->targetExisted = true;
    copy->targetDevice = existing.st_dev;
    copy->targetInode = existing.st_ino;
  }
  copy->sameFile = SameFile(source, copy->target);
  if (!copy->sameFile) {
    if (!copy->writer.Open(error)) return false;
    char buffer[65536];
    while (in) {
      in.read(buffer, sizeof buffer);
      if (in.bad()) {
        if (error) *error = DescribeErrno("read error on", source);
        return false;
      }
      if (!copy->writer.Write(buffer, static_cast<size_t>(in.gcount()), error)) return false;
    }
  }
  copies_.push_back(std::move(copy));
  return true;
}

bool FileCopyBatch::IsTarget(const std::string& path) const {
  const std::string name = FileSystemPath(path);
  struct stat status {};
  const bool exists = ::stat(name.c_str(), &status) == 0;
  for (const auto& copy : copies_) {
    if (copy->target == name) return true;
    if (exists && copy->targetExisted && copy->targetDevice == status.st_dev && copy->targetInode == status.st_ino) {
      return true;
    }
  }
  return false;
}

bool FileCopyBatch::IsEmpty() const { return copies_.empty(); }

std::vector<FileCopyBatch::Result> FileCopyBatch::Commit() {
  std::vector<Result> results(copies_.size());
  std::vector<bool> started(copies_.size(), false);
  for (size_t i = 0; i < copies_.size(); ++i) {
    if (!copies_[i]->sameFile) started[i] = copies_[i]->writer.StartSync(&results[i].error);
  }
  for (size_t i = 0; i < copies_.size(); ++i) {
    results[i].copied = copies_[i]->sameFile || (started[i] && copies_[i]->writer.Commit(&results[i].error));
  }
  copies_.clear();
  return results;
}

bool CopyFileBinary(const std::string& sourcePath, const std::string& targetPath, std::string* error) {
  FileCopyBatch batch;
  if (!batch.Add(sourcePath, targetPath, error)) return false;
  FileCopyBatch::Result result = batch.Commit().front();
  if (!result.copied && error) *error = result.error;
  return result.copied;
}

bool CopyFileTimes(const std::string& target, const std::string& source) {
  FileTimes times;
  if (!GetFileTimes(source, &times)) return false;
  struct utimbuf value {};
  value.actime = static_cast<time_t>(times.accessTime);
  value.modtime = static_cast<time_t>(times.modificationTime);
  return ::utime(FileSystemPath(target).c_str(), &value) == 0;
}

bool ReplaceFileContents(const std::string& path, const std::string& content, std::string* error) {
  AtomicFileWriter writer(FileSystemPath(path));
  return writer.Open(error) && writer.Write(content.data(), content.size(), error) && writer.Commit(error);
}

bool ReadFileContents(const std::string& path, std::string* content, std::string* error) {
  std::ifstream in(FileSystemPath(path), std::ios::binary);
  if (!in) {
    if (error) *error = DescribeErrno("cannot open", path);
    return false;
  }
  std::ostringstream data;
  data << in.rdbuf();
  if (in.bad()) {
    if (error) *error = DescribeErrno("read error on", path);
    return false;
  }
  *content = data.str();
  return true;
}

int LoadScriptFile(lua_State* state, const std::string& path) {
  return luaL_loadfile(state, FileSystemPath(path).c_str());
}
