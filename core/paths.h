// Path texts and file access. Both "\" and "/" separate the parts of a path
// the module reads; paths it builds use "/". A path that begins with "/" is
// absolute and keeps its root ("/" is then its first part) through splitting,
// joining, macro expansion and taking the parent. Every file-system access of
// the module goes through the functions here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tavwin/win_types.h>

struct lua_State;

constexpr char kPathSeparator = '/';

bool IsPathSeparator(char ch);

// The module's full file name; empty when it cannot be found.
std::string GetModulePath(HINSTANCE module);
// The module's file name cut before its last separator.
std::string GetModuleDirectory(HINSTANCE module);
std::string GetPluginFilePath();
std::string GetPluginDirectory();
// The directory of the host's executable (the process's main module).
std::string GetHostDirectory();

std::vector<std::string> SplitPath(const std::string& path);
std::string JoinPath(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator end);
std::string JoinPath(const std::vector<std::string>& parts);
std::string GetParentPath(const std::string& path);
std::string GetFileName(const std::string& path);
std::string GetFileExtension(const std::string& path);
std::string RemoveFileExtension(const std::string& text);
// Joins a directory and a name with one separator.
std::string AppendPath(const std::string& directory, const std::string& name);

// Replaces a path macro that is the whole first part of the path
// ($(TAV_ROOT), $(TAV_CFG), $(TAV_CFG_OST), $(TAV_CFG_PLN)) with its directory,
// taken from the application object.
std::string ExpandPathMacros(const std::string& path);
// The same with the two directories given.
std::string ExpandPathMacros(const std::string& path, const std::string& rootDir, const std::string& configDir);

// The path as the file system takes it: every "\\" becomes "/". Every file
// access below goes through it, so paths written with backslashes work.
std::string FileSystemPath(const std::string& path);

// File status in whole seconds.
struct FileTimes {
  int64_t accessTime = 0;
  int64_t modificationTime = 0;
};
bool GetFileTimes(const std::string& path, FileTimes* times);

// What tells one version of a file from another: device, inode, size and the
// modification time to the nanosecond. A save replaces a file by a rename,
// so a new version has a new inode.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
  }
};
bool GetFileIdentity(const std::string& path, FileIdentity* identity);
// What Lua's package library does with a path: taken as it is ("\\" is a
// character of a name), a file that opens for reading counts as found, and
// a script is loaded with luaL_loadfile. None raises a Lua error but the
// load, which reports through its status.
bool GetFileIdentityAsIs(const char* path, FileIdentity* identity);
bool IsReadableFileAsIs(const char* path);
int LoadScriptFileAsIs(lua_State* state, const char* path);
bool FileExists(const std::string& path);

// What a write does with a symbolic link at its target: follow it and
// replace the file it names (the link stays a link), or replace the link
// itself, so nothing is written where the link points.
enum class TargetLink { kFollow, kReplace };

// Copies the source byte for byte over the target: the copy is written to a
// temporary file beside the target and renamed over it, so a failed copy
// leaves the old target; copying a file onto itself leaves it intact.
bool CopyFileBinary(const std::string& source, const std::string& target, std::string* error,
                    TargetLink links = TargetLink::kReplace);
// The same, the copy given the source's access and modification times before
// it replaces the target, so a failure to set them leaves the old target as
// well (with the error text untouched).
bool CopyFileWithTimes(const std::string& source, const std::string& target, std::string* error,
                       TargetLink links = TargetLink::kReplace);

// Several copies made as CopyFileWithTimes makes one, synced together: each
// copy is written to its temporary file as it is added; Commit starts the
// writeback of all of them, then syncs each, gives it its times and renames
// it over its target, in the order added. A failed copy leaves its target as
// it was and stops no other; a copy that is not committed leaves no
// temporary file.
class FileCopyBatch {
 public:
  struct Result {
    bool copied = false;
    std::string error;
  };

  explicit FileCopyBatch(TargetLink links = TargetLink::kReplace);
  ~FileCopyBatch();
  FileCopyBatch(const FileCopyBatch&) = delete;
  FileCopyBatch& operator=(const FileCopyBatch&) = delete;

  // Writes the copy's temporary file, to be given the times; false with the
  // error text when that fails. A copy of a file onto itself has nothing to
  // write.
  bool Add(const std::string& source, const std::string& target, const FileTimes& times, std::string* error);
  // Whether the path names the target of an added copy (by its text, or by
  // the file it named when the copy was added).
  bool IsTarget(const std::string& path) const;
  bool IsEmpty() const { return m_copies.empty(); }
  // One result per added copy, in the order added; the batch is empty after.
  std::vector<Result> Commit();

 private:
  struct Copy;
  TargetLink m_links;
  std::vector<std::unique_ptr<Copy>> m_copies;
};
// Gives the target the source's access and modification times.
bool CopyFileTimes(const std::string& target, const std::string& source);
bool IsSymbolicLink(const std::string& path);

// Writes the whole content to the file the same way: temporary file, flush
// and check, rename over the old file keeping its permissions. A link at the
// path is followed: the file it names is replaced, beside itself.
bool ReplaceFileContents(const std::string& path, const std::string& content, std::string* error);
bool ReadFileContents(const std::string& path, std::string* content, std::string* error);

// What reading a whole file came to. A directory is a file that cannot be
// opened.
enum class FileReadResult { kRead, kCannotOpen, kReadError };
// With an identity, it takes that of the file that was read, when it is read.
FileReadResult ReadWholeFile(const std::string& path, std::string* content, FileIdentity* identity = nullptr);

// Loads a Lua script file as luaL_loadfile does (chunk name "@" and the
// path): answers Lua's load status and leaves the chunk or Lua's error
// message on the stack.
int LoadScriptFile(lua_State* state, const std::string& path);
