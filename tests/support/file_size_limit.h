// A limit on the size of the files this process writes, for making a write
// fail the way a full disk does: beyond the limit a write fails (SIGXFSZ is
// ignored meanwhile). The previous limit and signal action come back when the
// object goes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tavtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previousHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_saved{};
  void (*m_previousHandler)(int) = SIG_DFL;
};

}  // namespace tavtest
