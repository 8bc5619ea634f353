/*
 * tm4c_cpu.h: what the processor part of the kernel for the TM4C chips shares
 * with the kernel: the kernel types and the services its drivers call, the
 * kernel's entry points that the vector table names, the symbols of the
 * memory layout, and the set-up functions of the generated sources, which
 * the kernel's start-up calls in this order before it starts the first task:
 * tm4c_clock_init, tm4c_core_init, tm4c_pinmux_init, then the initialisation
 * functions of the drivers.
 *
 * Kernel object ids are constants that the kernel configuration defines
 * under the names the definitions give them (for example ID_UART0_TX_SEM);
 * the generated tables refer to them by address, so they compile without the
 * kernel configuration's headers.
 */
#ifndef TM4C_CPU_H
#define TM4C_CPU_H

#include <stdint.h>

/* ---- Kernel types and error codes ------------------------------------ */

typedef int32_t ER;       /* error code, E_OK or negative */
typedef int32_t ER_UINT;  /* a count, or a negative error code */
typedef int32_t ID;       /* kernel object id */
typedef int32_t TMO;      /* time-out in ticks, or TMO_POL / TMO_FEVR */
typedef uint32_t FLGPTN;  /* event flag pattern */

#define E_OK     0
#define E_SYS    (-5)
#define E_NOSPT  (-9)
#define E_PAR    (-17)
#define E_ID     (-18)
#define E_CTX    (-25)
#define E_OBJ    (-41)
#define E_NOEXS  (-42)
#define E_QOVR   (-43)
#define E_TMOUT  (-50)

#define TMO_POL  0
#define TMO_FEVR (-1)

/* ---- Kernel services used by the processor part ------------------------ */

ER isig_tim(void);
ER twai_sem(ID semid, TMO tmout);
ER isig_sem(ID semid);
ER iset_flg(ID flgid, FLGPTN setptn);
ER loc_cpu(void);
ER unl_cpu(void);

/* ---- Kernel entry points in the vector table --------------------------- */

void _kernel_reset(void);
void _kernel_svc_handler(void);
void _kernel_pendsv_handler(void);

/* ---- Memory layout (cpu_memory.ld) -------------------------------------- */

extern uint32_t _cpu_stack_top;

/* ---- The generated processor part ---------------------------------------- */

/* One vector table entry: the initial stack pointer in entry 0, handlers
   (or 0 for a reserved entry) after it. */
typedef union {
    void (*handler)(void);
    void *stack;
} tm4c_vector_t;

extern const tm4c_vector_t tm4c_vector_table[];

/* Clock tree and flash timing (cpu_clock.c). */
void tm4c_clock_init(void);
/* Vector table base, priority grouping, fault exceptions, FPU (cpu_vectors.c). */
void tm4c_core_init(void);
/* Pin-mux and pads of the GPIO ports in use (cpu_pinmux.c). */
void tm4c_pinmux_init(void);
/* Default handler of every exception and interrupt without one of its own. */
void tm4c_unhandled_exception(void);

#endif /* TM4C_CPU_H */
