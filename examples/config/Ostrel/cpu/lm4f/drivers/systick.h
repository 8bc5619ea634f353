/*
 * systick.h: the SysTick driver that gives the kernel its tick. The generated
 * systick.c sets the timer up from the project's system clock and kernel
 * tick period and defines the initialisation function and the interrupt
 * handler under the names the definitions give them (declared here with
 * their usual names).
 */
#ifndef SYSTICK_H
#define SYSTICK_H

#include <stdint.h>

#include "tm4c_regs.h"

/* Starts the timer: reload value, interrupt priority, system clock source. */
void _ddr_m4_systick_init(void);
/* The SysTick exception: one kernel tick. */
void _ddr_m4_systick(void);

/* System clock cycles per kernel tick, and the tick period in microseconds. */
extern const uint32_t systick_cycles_per_tick;
extern const uint32_t systick_tick_period_us;

/* Cycles of the current tick that have passed, for time stamps finer than a
   tick. The counter runs down from cycles_per_tick - 1 to 0. */
static inline uint32_t systick_cycles_into_tick(void)
{
    return systick_cycles_per_tick - 1u - TM4C_REG(TM4C_NVIC_ST_CURRENT);
}

#endif /* SYSTICK_H */
