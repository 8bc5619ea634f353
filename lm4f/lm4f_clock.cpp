/*
 * Resets or copies whole clock records, the computed SYSCLK and ALTCLK_V included.
 */
#include "lm4f/lm4f_clock.h"

void SetClockDefaults(CLM4FClock& clock) { clock = CLM4FClock(); }

void CopyClock(CLM4FClock& target, const CLM4FClock& source) { target = source; }
