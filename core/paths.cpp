/*
 * Takes paths apart, joins them and expands their macros, and reads, copies and replaces files.
 * Paths may use either separator; FileSystemPath converts them before a system call, except in the
 * functions ending in AsIs, which pass the path on unchanged. File contents are written through
 * AtomicFileWriter: Open creates a temporary file, Write fills it and Commit renames it over the
 * target. FileCopyBatch keeps several such writers filled and commits them together.
 */
#include "core/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <tavwin/module.h>
#include <boost/tokenizer.hpp>
#include <lua.hpp>

#include "core/plugin_module.h"
#include "core/zovap_app.h"

namespace {

// Marks an absolute path as the first part of a split one; JoinPath recognises it and adds no
// second separator.
const std::string kRootPart(1, kPathSeparator);

// Reads errno at the time of the call, so it belongs directly after the call that failed.
std::string DescribeErrno(const char* what, const std::string& path) {
  return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

// The file a path names at the end of its symbolic links, which need not
// exist yet; false (errno ELOOP) for a chain that does not end.
bool ResolveLinks(const std::string& path, std::string* resolved) {
  // Working on a copy lets the caller pass the same string as path and result, as
  // AtomicFileWriter::Open does.
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
    // readlink fails on anything that is not a link and on a missing file; either way the chain
    // ends here.
    if (length < 0) {
      *resolved = current;
      return true;
    }
    const std::string link(target, static_cast<size_t>(length));
    // A relative link counts from the directory that holds it: /a/b linking to c leads to /a/c.
    current = !link.empty() && link[0] == '/' ? link : AppendPath(GetParentPath(current), link);
  }
  errno = ELOOP;
  return false;
}

bool IsLink(const std::string& path) {
  std::error_code error;
  // A path that is missing or cannot be examined counts as no link.
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

// A file written under a temporary name beside its final path and renamed
// into place by Commit; a writer that is not committed removes its file.
// Following links, the file a link names is replaced and the link stays;
// otherwise a link at the path is replaced by the file.
class AtomicFileWriter {
 public:
  AtomicFileWriter(const std::string& path, TargetLink links) : m_path(path), m_links(links) {}
  // A path left in m_tempPath means the file was never renamed into place, so it is removed.
  ~AtomicFileWriter() {
    if (m_file) std::fclose(m_file);
    if (!m_tempPath.empty()) ::unlink(m_tempPath.c_str());
  }
  // A copy would close the same stream and remove the same temporary file a second time.
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool Open(std::string* error) {
    // m_path itself is moved to the end of the links, so the temporary file, the rename and the
    // error texts all concern the real file.
    if (m_links == TargetLink::kFollow && !ResolveLinks(m_path, &m_path)) {
      return Fail(error, DescribeErrno("cannot open", m_path));
    }
    // A read-only file stays as it is, whoever writes: replacing it by a
    // rename would otherwise get round its protection.
    struct stat existing {};
    // Mode 0444 is refused and 0644 passes. A missing file passes too, and so does a link that is
    // about to be replaced.
    if (::lstat(m_path.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode) &&
        (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      errno = EACCES;
      return Fail(error, DescribeErrno("cannot open", m_path));
    }
    // The temporary file must share the target's directory because rename does not work across
    // file systems. For cfg/a.xml the pattern is cfg/.a.xml.XXXXXX, whose last six characters
    // mkstemp fills in place.
    std::string pattern = AppendPath(DirectoryOf(m_path), "." + GetFileName(m_path) + ".XXXXXX");
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Fail(error, DescribeErrno("cannot create a temporary file for", m_path));
    // Noted before fdopen, so the destructor removes the file even if that call fails.
    m_tempPath = pattern;
    m_file = ::fdopen(fd, "wb");
    if (!m_file) {
      ::close(fd);
      return Fail(error, DescribeErrno("cannot open", m_tempPath));
    }
    return true;
  }

  // Hands what was written to the file system and starts writing it to the
  // disk without waiting, so the syncs of several files overlap.
  bool StartSync(std::string* error) {
    // The stream's buffer must reach the kernel first, or the sync below would miss it. The result
    // of that sync is not looked at: the fsync in Commit waits for the data and reports its
    // errors.
    if (std::fflush(m_file) != 0) return Fail(error, DescribeErrno("write error on", m_path));
    ::sync_file_range(::fileno(m_file), 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
  }

  // fwrite may only fill the stream's buffer, so a full disk can show as late as the flush in
  // StartSync or Commit.
  bool Write(const char* data, size_t size, std::string* error) {
    if (size > 0 && std::fwrite(data, 1, size, m_file) != size)
      return Fail(error, DescribeErrno("write error on", m_path));
    return true;
  }

  // The times, when given, are the new file's before it takes the old one's
  // place, so a failure to set them leaves the old file too; that failure
  // has no text.
  bool Commit(std::string* error, const FileTimes* times = nullptr) {
    // The data is on the disk before the rename, so a crash cannot leave the final name on a
    // half-written file.
    const bool flushed = std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    // Closed even after a failed flush; clearing m_file then keeps the destructor from closing it
    // again.
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!flushed || !closed) return Fail(error, DescribeErrno("write error on", m_path));
    if (times) {
      struct utimbuf value {};
      // Set after the stream is closed, since a later write would change the modification time
      // again.
      value.actime = static_cast<time_t>(times->accessTime);
      value.modtime = static_cast<time_t>(times->modificationTime);
      if (::utime(m_tempPath.c_str(), &value) != 0) return false;
    }
    struct stat old {};
    // The new file inherits the permissions of the file it replaces, but not those of a link.
    const bool kept = ::lstat(m_path.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
    const mode_t mode = kept ? (old.st_mode & 07777) : DefaultMode();
    // mkstemp creates the file with mode 0600, so the mode is set before the rename; the final
    // name never shows the narrower one.
    if (::chmod(m_tempPath.c_str(), mode) != 0 || ::rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
      return Fail(error, DescribeErrno("cannot replace", m_path));
    }
    // The temporary name no longer exists, so the destructor has nothing to remove.
    m_tempPath.clear();
    return true;
  }

  const std::string& path() const { return m_path; }

 private:
  static std::string DirectoryOf(const std::string& path) {
    const std::string parent = GetParentPath(path);
    // A bare name such as a.txt has an empty parent and lies in the current directory.
    return parent.empty() ? "." : parent;
  }
  static mode_t DefaultMode() {
    // umask can be read only by setting it, so the old value goes straight back. A mask of 022
    // gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }
  static bool Fail(std::string* error, const std::string& text) {
    // Callers may pass null when they want no text.
    if (error) *error = text;
    return false;
  }

  std::string m_path;
  TargetLink m_links;
  // Set only while there is a temporary file to remove.
  std::string m_tempPath;
  FILE* m_file = nullptr;
};

// Both paths as the file system takes them; a link that is replaced, not
// followed, is never the same file as its source.
bool SameFile(const std::string& source, const std::string& target, TargetLink links) {
  if (links == TargetLink::kReplace && IsLink(target)) return false;
  std::error_code error;
  // An error, such as a target that does not exist yet, answers false, and the copy goes ahead.
  return std::filesystem::equivalent(source, target, error);
}

// Writes the source in full to the writer's temporary file; sameFile, and
// nothing written, when the target is the source itself.
bool WriteCopy(const std::string& source, const std::string& target, TargetLink links, AtomicFileWriter& writer,
               bool* sameFile, std::string* error) {
  // The source is opened first, so a missing one leaves no temporary file behind.
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    if (error) *error = DescribeErrno("cannot open", source);
    return false;
  }
  *sameFile = SameFile(source, target, links);
  // The writer is still unopened here and must not be committed; both callers test sameFile before
  // they do so.
  if (*sameFile) return true;
  if (!writer.Open(error)) return false;
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last, short read sets the end and fail flags, which is no error; gcount tells how much
    // came. A file of 70000 bytes arrives as 65536 and then 4464.
    if (in.bad()) {
      if (error) *error = DescribeErrno("read error on", source);
      return false;
    }
    if (!writer.Write(buffer, static_cast<size_t>(in.gcount()), error)) return false;
  }
  return true;
}

bool CopyFileContents(const std::string& sourcePath, const std::string& targetPath, std::string* error,
                      TargetLink links, const FileTimes* times) {
  const std::string source = FileSystemPath(sourcePath);
  const std::string target = FileSystemPath(targetPath);
  AtomicFileWriter writer(target, links);
  bool sameFile = false;
  // On failure the writer's destructor removes the partial copy and the target stays as it was.
  if (!WriteCopy(source, target, links, writer, &sameFile, error)) return false;
  return sameFile || writer.Commit(error, times);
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
  // A path without a separator comes back whole, where GetParentPath would give an empty text.
  return last == std::string::npos ? path : path.substr(0, last);
}

std::string GetPluginFilePath() { return GetModulePath(PluginModuleHandle()); }
std::string GetPluginDirectory() { return GetModuleDirectory(PluginModuleHandle()); }
// A null module stands for the program that started the process.
std::string GetHostDirectory() { return GetModuleDirectory(nullptr); }

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  // The tokenizer drops empty tokens, so a\b//c gives a, b, c, and a leading separator would
  // vanish without this part.
  if (!path.empty() && path[0] == kPathSeparator) parts.push_back(kRootPart);
  const boost::char_separator<char> separators("\\/");
  const boost::tokenizer<boost::char_separator<char>> tokens(path, separators);
  parts.insert(parts.end(), tokens.begin(), tokens.end());
  return parts;
}

std::string JoinPath(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator end) {
  std::string joined;
  for (auto it = first; it != end; ++it) {
    // The parts "/", "a", "b" join to /a/b: no separator follows the root part.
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
  // The root is its own parent. So /a/b gives /a, /a gives /, and a single name gives an empty
  // text.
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
  // The extension of a.tar.gz is gz; .profile and "name." have none.
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return std::string();
  return name.substr(dot + 1);
}

// Meant for a bare file name: separators are not looked at, so a.b/c would give a.
std::string RemoveFileExtension(const std::string& text) {
  const size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return text;
  return text.substr(0, dot);
}

std::string AppendPath(const std::string& directory, const std::string& name) {
  // Adding a separator to an empty directory would turn a relative name into an absolute path.
  if (directory.empty()) return name;
  if (IsPathSeparator(directory.back())) return directory + name;
  return directory + kPathSeparator + name;
}

std::string ExpandPathMacros(const std::string& path, const std::string& rootDir, const std::string& configDir) {
  std::vector<std::string> parts = SplitPath(path);
  // A macro counts only as the whole first part: with the configuration directory /etc/t,
  // $(TAV_CFG_OST)\x becomes /etc/t/Ostrel/x. Splitting and joining also collapses repeated
  // separators and drops a trailing one, macro or not.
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

// std::filesystem knows no access time, which a copy takes along.
bool GetFileTimes(const std::string& path, FileTimes* times) {
  struct stat status {};
  // stat follows links, so the times are those of the file a link names. With null times the call
  // only tells whether the file can be examined.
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

namespace {

// Size and modification time are included because a file rewritten in place keeps its device and
// inode; the nanoseconds tell apart two writes within one second.
FileIdentity IdentityOf(const struct stat& status) {
  FileIdentity identity;
  identity.device = static_cast<uint64_t>(status.st_dev);
  identity.inode = static_cast<uint64_t>(status.st_ino);
  identity.size = static_cast<int64_t>(status.st_size);
  identity.modifiedSeconds = static_cast<int64_t>(status.st_mtim.tv_sec);
  identity.modifiedNanoseconds = static_cast<int64_t>(status.st_mtim.tv_nsec);
  return identity;
}

}  // namespace

bool GetFileIdentityAsIs(const char* path, FileIdentity* identity) {
  struct stat status {};
  // The identity is left untouched on failure.
  if (::stat(path, &status) != 0) return false;
  *identity = IdentityOf(status);
  return true;
}

bool IsReadableFileAsIs(const char* path) {
  FILE* file = std::fopen(path, "r");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// Answers 0 with the compiled chunk on the stack, or a Lua error code with the message there; the
// chunk is not run.
int LoadScriptFileAsIs(lua_State* state, const char* path) { return luaL_loadfile(state, path); }

bool FileExists(const std::string& path) {
  // With an error code passed in, exists throws no file system error; a failed check counts as
  // absent.
  std::error_code error;
  return std::filesystem::exists(FileSystemPath(path), error);
}

bool CopyFileBinary(const std::string& source, const std::string& target, std::string* error, TargetLink links) {
  return CopyFileContents(source, target, error, links, nullptr);
}

bool CopyFileWithTimes(const std::string& source, const std::string& target, std::string* error, TargetLink links) {
  FileTimes times;
  // Taken before the copy, since reading the source can change its access time.
  if (!GetFileTimes(source, &times)) {
    if (error) *error = DescribeErrno("cannot open", FileSystemPath(source));
    return false;
  }
  return CopyFileContents(source, target, error, links, &times);
}

bool IsSymbolicLink(const std::string& path) { return IsLink(FileSystemPath(path)); }

// One copy of a batch: its temporary file, written in full, its times, and
// what its target named when it was added.
struct FileCopyBatch::Copy {
  Copy(const std::string& targetPath, TargetLink links, const FileTimes& copyTimes)
      : target(targetPath), times(copyTimes), writer(targetPath, links) {}
  // Kept as it was given, while the writer may move its own path to the end of a link.
  std::string target;
  FileTimes times;
  bool sameFile = false;
  // The device and inode below mean something only when this is true.
  bool targetExisted = false;
  dev_t targetDevice = 0;
  ino_t targetInode = 0;
  AtomicFileWriter writer;
};

FileCopyBatch::FileCopyBatch(TargetLink links) : m_links(links) {}
// Defined here because destroying the copies needs the complete Copy type. Copies that were not
// committed lose their temporary files.
FileCopyBatch::~FileCopyBatch() = default;

bool FileCopyBatch::Add(const std::string& sourcePath, const std::string& targetPath, const FileTimes& times,
                        std::string* error) {
  auto copy = std::make_unique<Copy>(FileSystemPath(targetPath), m_links, times);
  struct stat existing {};
  // Looked up before any commit, because the rename gives the target a new inode.
  if (::stat(copy->target.c_str(), &existing) == 0) {
    copy->targetExisted = true;
    copy->targetDevice = existing.st_dev;
    copy->targetInode = existing.st_ino;
  }
  // A failed copy is dropped with its temporary file; those added earlier stay in the batch.
  if (!WriteCopy(FileSystemPath(sourcePath), copy->target, m_links, copy->writer, &copy->sameFile, error)) return false;
  m_copies.push_back(std::move(copy));
  return true;
}

bool FileCopyBatch::IsTarget(const std::string& path) const {
  const std::string name = FileSystemPath(path);
  struct stat status {};
  const bool exists = ::stat(name.c_str(), &status) == 0;
  for (const auto& copy : m_copies) {
    // The name finds targets that do not exist yet; the device and inode find an existing one
    // under another name, such as a hard link.
    if (copy->target == name) return true;
    if (exists && copy->targetExisted && copy->targetDevice == status.st_dev && copy->targetInode == status.st_ino) {
      return true;
    }
  }
  return false;
}

std::vector<FileCopyBatch::Result> FileCopyBatch::Commit() {
  std::vector<Result> results(m_copies.size());
  std::vector<bool> started(m_copies.size(), false);
  // The first pass starts the disk writes of all files; the second waits for each in turn, when
  // much of the work may already be done.
  for (size_t i = 0; i < m_copies.size(); ++i) {
    if (!m_copies[i]->sameFile) started[i] = m_copies[i]->writer.StartSync(&results[i].error);
  }
  for (size_t i = 0; i < m_copies.size(); ++i) {
    Copy& copy = *m_copies[i];
    // The results follow the order of the successful Add calls. One failure does not stop the
    // rest, so a batch can end partly copied.
    results[i].copied = copy.sameFile || (started[i] && copy.writer.Commit(&results[i].error, &copy.times));
  }
  // Removes the temporary files of failed copies and leaves the batch empty for new ones.
  m_copies.clear();
  return results;
}

bool CopyFileTimes(const std::string& target, const std::string& source) {
  FileTimes times;
  if (!GetFileTimes(source, &times)) return false;
  // utime takes whole seconds, so a fraction in the source's times is lost.
  struct utimbuf value {};
  value.actime = static_cast<time_t>(times.accessTime);
  value.modtime = static_cast<time_t>(times.modificationTime);
  return ::utime(FileSystemPath(target).c_str(), &value) == 0;
}

bool ReplaceFileContents(const std::string& path, const std::string& content, std::string* error) {
  AtomicFileWriter writer(FileSystemPath(path), TargetLink::kFollow);
  // The first failing step ends the chain; the old file is then still in place and the temporary
  // one is removed.
  return writer.Open(error) && writer.Write(content.data(), content.size(), error) && writer.Commit(error);
}

bool ReadFileContents(const std::string& path, std::string* content, std::string* error) {
  const FileReadResult result = ReadWholeFile(path, content);
  if (result == FileReadResult::kRead) return true;
  // Relies on ReadWholeFile handing back the errno of the failure itself.
  if (error) *error = DescribeErrno(result == FileReadResult::kCannotOpen ? "cannot open" : "read error on", path);
  return false;
}

FileReadResult ReadWholeFile(const std::string& path, std::string* content, FileIdentity* identity) {
  const int fd = ::open(FileSystemPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileReadResult::kCannotOpen;
  struct stat status {};
  FileReadResult result = FileReadResult::kRead;
  // A directory can be opened for reading, so it has to be refused here. If fstat fails, the
  // zeroed status is no directory and errno keeps that failure.
  if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : errno;
    result = FileReadResult::kCannotOpen;
  }
  // Read straight into the text, sized as the file is; a file that grows
  // meanwhile is read to its end.
  std::string data;
  size_t length = 0;
  // The spare byte lets the read that meets the end happen without growing the text: for 100 bytes
  // the buffer has 101, the first read takes 100 and the second answers 0. It also keeps the size
  // above zero, which the doubling needs.
  if (result == FileReadResult::kRead) data.resize(static_cast<size_t>(std::max<off_t>(status.st_size, 0)) + 1);
  while (result == FileReadResult::kRead) {
    if (length == data.size()) data.resize(data.size() * 2);
    const ssize_t count = ::read(fd, &data[length], data.size() - length);
    if (count == 0) break;
    if (count < 0) {
      // An interrupted read is tried again; any other error ends the loop through its condition.
      if (errno != EINTR) result = FileReadResult::kReadError;
      continue;
    }
    length += static_cast<size_t>(count);
  }
  data.resize(length);
  // close may change errno, which the caller still needs for its error text.
  const int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  if (result == FileReadResult::kRead) {
    // The content and identity change only after a complete read. The identity comes from the open
    // file, so it fits the text even if the path has been given another file meanwhile.
    content->swap(data);
    if (identity) *identity = IdentityOf(status);
  }
  return result;
}

int LoadScriptFile(lua_State* state, const std::string& path) {
  // Unlike LoadScriptFileAsIs, this accepts backslashes in the path.
  return luaL_loadfile(state, FileSystemPath(path).c_str());
}
