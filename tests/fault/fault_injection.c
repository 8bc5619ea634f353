/* A preload library that fails one call of the file functions a save or a
 * copy makes: armed with n, the n-th call of any of them from then on fails
 * as the system would report it, and every call is counted until the
 * library is disarmed. Unarmed, every call goes through unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <utime.h>

static int armed;
static long failing_call;
static long calls;

void tav_fault_arm(long n) {
  calls = 0;
  failing_call = n;
  armed = 1;
}

/* Answers how many calls were counted since tav_fault_arm. */
long tav_fault_disarm(void) {
  armed = 0;
  return calls;
}

/* True when this call is the one to fail; errno is then set. */
static int fails(int error) {
  if (!armed) return 0;
  if (++calls != failing_call) return 0;
  errno = error;
  return 1;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static mode_t mode_argument(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(arguments, int) : 0;
}

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  if (fails(EIO)) return -1;
  return NEXT(open)(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  if (fails(EIO)) return -1;
  return NEXT(open64)(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  if (fails(EIO)) return -1;
  return NEXT(openat)(directory, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) { return fails(EIO) ? NULL : NEXT(fopen)(path, mode); }
FILE* fopen64(const char* path, const char* mode) { return fails(EIO) ? NULL : NEXT(fopen64)(path, mode); }
FILE* fdopen(int fd, const char* mode) { return fails(ENOMEM) ? NULL : NEXT(fdopen)(fd, mode); }
int mkstemp(char* pattern) { return fails(ENOSPC) ? -1 : NEXT(mkstemp)(pattern); }
int mkstemp64(char* pattern) { return fails(ENOSPC) ? -1 : NEXT(mkstemp64)(pattern); }
int mkostemp(char* pattern, int flags) { return fails(ENOSPC) ? -1 : NEXT(mkostemp)(pattern, flags); }

ssize_t write(int fd, const void* data, size_t size) { return fails(ENOSPC) ? -1 : NEXT(write)(fd, data, size); }

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
  return fails(ENOSPC) ? 0 : NEXT(fwrite)(data, size, count, stream);
}

int fflush(FILE* stream) { return fails(EIO) ? EOF : NEXT(fflush)(stream); }
int fsync(int fd) { return fails(EIO) ? -1 : NEXT(fsync)(fd); }
int fdatasync(int fd) { return fails(EIO) ? -1 : NEXT(fdatasync)(fd); }

/* A failed close has closed the file all the same, as on Linux. */
int close(int fd) {
  const int failed = fails(EIO);
  const int result = NEXT(close)(fd);
  return failed ? -1 : result;
}

int fclose(FILE* stream) {
  const int failed = fails(EIO);
  const int result = NEXT(fclose)(stream);
  return failed ? EOF : result;
}

int chmod(const char* path, mode_t mode) { return fails(EPERM) ? -1 : NEXT(chmod)(path, mode); }
int fchmod(int fd, mode_t mode) { return fails(EPERM) ? -1 : NEXT(fchmod)(fd, mode); }
int rename(const char* from, const char* to) { return fails(EIO) ? -1 : NEXT(rename)(from, to); }
int utime(const char* path, const struct utimbuf* times) { return fails(EPERM) ? -1 : NEXT(utime)(path, times); }
int utimes(const char* path, const struct timeval times[2]) { return fails(EPERM) ? -1 : NEXT(utimes)(path, times); }
int utimensat(int directory, const char* path, const struct timespec times[2], int flags) {
  return fails(EPERM) ? -1 : NEXT(utimensat)(directory, path, times, flags);
}
int futimens(int fd, const struct timespec times[2]) { return fails(EPERM) ? -1 : NEXT(futimens)(fd, times); }
