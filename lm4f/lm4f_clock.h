// CLM4FClock: the clock settings of both chip families. The TM4C123 group is
// used for chips of the TM4C123 lists, the TM4C129 group for TM4C129 chips.
#pragma once

#include <cstdint>

#include <tavwin/cstring.h>

class CLM4FClock {
 public:
  CLM4FClock() = default;
  CLM4FClock(const CLM4FClock&) = default;
  CLM4FClock& operator=(const CLM4FClock&) = default;
  virtual ~CLM4FClock() = default;

  // Takes one argument and does nothing; nothing calls it.
  virtual void Reserved(int32_t) {}

  uint32_t MOSC = 4000000;  // main oscillator, Hz
  CString PLLCFG_M = "195.3125";
  uint32_t PLLCFG_N = 0;
  int32_t RSC = 0;
  int32_t BYPASS = 0;
  int32_t USEDIV = 1;
  int32_t MINT = 0;
  int32_t MFRAC = 0;
  int32_t N = 0;
  int32_t Q = 0;
  int32_t MINT2 = 0;
  int32_t MFRAC2 = 0;
  int32_t N2 = 0;
  int32_t Q2 = 0;
  int32_t PLLSRC = 0;
  int32_t USEPLL = 0;
  int32_t ALTCLK = 0;
  int32_t PLLVCO = 0;
  uint32_t ALTCLK_V = 0;  // computed by the clock form, never stored
  int32_t PSYSDIV = 4;
  int32_t OSYSDIV = 1;
  CString SYSDIV = "5";
  CString SYSDIV2 = "5.5";
  uint32_t SYSCLK = 0;  // computed by the clock forms, never stored
};

inline void SetClockDefaults(CLM4FClock& clock) { clock = CLM4FClock(); }
inline void CopyClock(CLM4FClock& target, const CLM4FClock& source) { target = source; }
