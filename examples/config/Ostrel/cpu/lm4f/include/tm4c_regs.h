/*
 * tm4c_regs.h: register addresses and bit fields of the TM4C123 and TM4C129
 * chips that the processor part of the kernel and its drivers use (system
 * control, GPIO, UART, Ethernet MAC and the Cortex-M4F core peripherals).
 * Values from the chips' data sheets (TM4C123GH6PM: SPMS376, TM4C1294NCPDT:
 * SPMS433). Names carry the prefix TM4C_ so that they do not collide with a
 * vendor library included beside them.
 */
#ifndef TM4C_REGS_H
#define TM4C_REGS_H

#include <stdint.h>

/* A 32-bit register, and a read-modify-write of some of its bits. */
#define TM4C_REG(address) (*(volatile uint32_t *)(address))
#define TM4C_REG_BYTE(address) (*(volatile uint8_t *)(address))
#define TM4C_REG_UPDATE(address, mask, value) \
    (TM4C_REG(address) = (TM4C_REG(address) & ~(uint32_t)(mask)) | (uint32_t)(value))

/* ---- System control ---------------------------------------------------- */

#define TM4C_SYSCTL_BASE 0x400FE000u

#define TM4C_SYSCTL_RIS       (TM4C_SYSCTL_BASE + 0x050u)
#define TM4C_SYSCTL_RIS_PLLLRIS    0x00000040u /* TM4C123: PLL locked */
#define TM4C_SYSCTL_RIS_MOSCPUPRIS 0x00000100u /* main oscillator powered up */

/* TM4C123: run-mode clock configuration */
#define TM4C_SYSCTL_RCC       (TM4C_SYSCTL_BASE + 0x060u)
#define TM4C_SYSCTL_RCC_MOSCDIS    0x00000001u
#define TM4C_SYSCTL_RCC_OSCSRC_M   0x00000030u
#define TM4C_SYSCTL_RCC_OSCSRC_S   4
#define TM4C_SYSCTL_RCC_XTAL_M     0x000007C0u
#define TM4C_SYSCTL_RCC_XTAL_S     6
#define TM4C_SYSCTL_RCC_BYPASS     0x00000800u
#define TM4C_SYSCTL_RCC_PWRDN      0x00002000u
#define TM4C_SYSCTL_RCC_USESYSDIV  0x00400000u
#define TM4C_SYSCTL_RCC_SYSDIV_M   0x07800000u
#define TM4C_SYSCTL_RCC_SYSDIV_S   23

/* TM4C123: run-mode clock configuration 2 (overrides RCC while USERCC2 is set) */
#define TM4C_SYSCTL_RCC2      (TM4C_SYSCTL_BASE + 0x070u)
#define TM4C_SYSCTL_RCC2_OSCSRC2_M  0x00000070u
#define TM4C_SYSCTL_RCC2_OSCSRC2_S  4
#define TM4C_SYSCTL_RCC2_BYPASS2    0x00000800u
#define TM4C_SYSCTL_RCC2_PWRDN2     0x00002000u
#define TM4C_SYSCTL_RCC2_SYSDIV2LSB 0x00400000u
#define TM4C_SYSCTL_RCC2_SYSDIV2_M  0x1F800000u
#define TM4C_SYSCTL_RCC2_SYSDIV2_S  23
#define TM4C_SYSCTL_RCC2_DIV400     0x40000000u
#define TM4C_SYSCTL_RCC2_USERCC2    0x80000000u

/* Main oscillator control */
#define TM4C_SYSCTL_MOSCCTL   (TM4C_SYSCTL_BASE + 0x07Cu)
#define TM4C_SYSCTL_MOSCCTL_CVAL   0x00000001u
#define TM4C_SYSCTL_MOSCCTL_MOSCIM 0x00000002u
#define TM4C_SYSCTL_MOSCCTL_NOXTAL 0x00000004u
#define TM4C_SYSCTL_MOSCCTL_PWRDN  0x00000008u /* TM4C129 */
#define TM4C_SYSCTL_MOSCCTL_OSCRNG 0x00000010u /* TM4C129: crystal above 10 MHz */

/* TM4C129: run and sleep mode clock configuration */
#define TM4C_SYSCTL_RSCLKCFG  (TM4C_SYSCTL_BASE + 0x0B0u)
#define TM4C_SYSCTL_RSCLKCFG_PSYSDIV_M 0x000003FFu
#define TM4C_SYSCTL_RSCLKCFG_PSYSDIV_S 0
#define TM4C_SYSCTL_RSCLKCFG_OSYSDIV_M 0x000FFC00u
#define TM4C_SYSCTL_RSCLKCFG_OSYSDIV_S 10
#define TM4C_SYSCTL_RSCLKCFG_OSCSRC_M  0x00F00000u
#define TM4C_SYSCTL_RSCLKCFG_OSCSRC_S  20
#define TM4C_SYSCTL_RSCLKCFG_PLLSRC_M  0x0F000000u
#define TM4C_SYSCTL_RSCLKCFG_PLLSRC_S  24
#define TM4C_SYSCTL_RSCLKCFG_USEPLL    0x10000000u
#define TM4C_SYSCTL_RSCLKCFG_ACG       0x20000000u
#define TM4C_SYSCTL_RSCLKCFG_NEWFREQ   0x40000000u
#define TM4C_SYSCTL_RSCLKCFG_MEMTIMU   0x80000000u

/* TM4C129: flash and EEPROM timing */
#define TM4C_SYSCTL_MEMTIM0   (TM4C_SYSCTL_BASE + 0x0C0u)
#define TM4C_SYSCTL_MEMTIM0_FWS_M   0x0000000Fu
#define TM4C_SYSCTL_MEMTIM0_FWS_S   0
#define TM4C_SYSCTL_MEMTIM0_FBCE    0x00000020u
#define TM4C_SYSCTL_MEMTIM0_FBCHT_M 0x000003C0u
#define TM4C_SYSCTL_MEMTIM0_FBCHT_S 6
#define TM4C_SYSCTL_MEMTIM0_EWS_M   0x000F0000u
#define TM4C_SYSCTL_MEMTIM0_EWS_S   16
#define TM4C_SYSCTL_MEMTIM0_EBCE    0x00200000u
#define TM4C_SYSCTL_MEMTIM0_EBCHT_M 0x03C00000u
#define TM4C_SYSCTL_MEMTIM0_EBCHT_S 22
#define TM4C_SYSCTL_MEMTIM0_M \
    (TM4C_SYSCTL_MEMTIM0_FWS_M | TM4C_SYSCTL_MEMTIM0_FBCE | TM4C_SYSCTL_MEMTIM0_FBCHT_M | \
     TM4C_SYSCTL_MEMTIM0_EWS_M | TM4C_SYSCTL_MEMTIM0_EBCE | TM4C_SYSCTL_MEMTIM0_EBCHT_M)

/* TM4C129: alternate clock source */
#define TM4C_SYSCTL_ALTCLKCFG (TM4C_SYSCTL_BASE + 0x138u)
#define TM4C_SYSCTL_ALTCLKCFG_ALTCLK_M 0x0000000Fu

/* TM4C129: PLL frequency; PLLSTAT on both families */
#define TM4C_SYSCTL_PLLFREQ0  (TM4C_SYSCTL_BASE + 0x160u)
#define TM4C_SYSCTL_PLLFREQ0_MINT_M  0x000003FFu
#define TM4C_SYSCTL_PLLFREQ0_MINT_S  0
#define TM4C_SYSCTL_PLLFREQ0_MFRAC_M 0x000FFC00u
#define TM4C_SYSCTL_PLLFREQ0_MFRAC_S 10
#define TM4C_SYSCTL_PLLFREQ0_PLLPWR  0x00800000u
#define TM4C_SYSCTL_PLLFREQ1  (TM4C_SYSCTL_BASE + 0x164u)
#define TM4C_SYSCTL_PLLFREQ1_N_M     0x0000001Fu
#define TM4C_SYSCTL_PLLFREQ1_N_S     0
#define TM4C_SYSCTL_PLLFREQ1_Q_M     0x00001F00u
#define TM4C_SYSCTL_PLLFREQ1_Q_S     8
#define TM4C_SYSCTL_PLLSTAT   (TM4C_SYSCTL_BASE + 0x168u)
#define TM4C_SYSCTL_PLLSTAT_LOCK     0x00000001u

/* Run-mode clock gating and peripheral ready: one bit per instance. GPIO
   ports count A..H, J..N, P.. (the letters I and O are not used). */
#define TM4C_SYSCTL_RCGCGPIO  (TM4C_SYSCTL_BASE + 0x608u)
#define TM4C_SYSCTL_RCGCUART  (TM4C_SYSCTL_BASE + 0x618u)
#define TM4C_SYSCTL_RCGCEPHY  (TM4C_SYSCTL_BASE + 0x630u)
#define TM4C_SYSCTL_RCGCEMAC  (TM4C_SYSCTL_BASE + 0x69Cu)
#define TM4C_SYSCTL_PRGPIO    (TM4C_SYSCTL_BASE + 0xA08u)
#define TM4C_SYSCTL_PRUART    (TM4C_SYSCTL_BASE + 0xA18u)
#define TM4C_SYSCTL_PREPHY    (TM4C_SYSCTL_BASE + 0xA30u)
#define TM4C_SYSCTL_PREMAC    (TM4C_SYSCTL_BASE + 0xA9Cu)

/* ---- GPIO: offsets from a port's base address ---------------------------- */

#define TM4C_GPIO_O_DATA  0x3FCu /* data through the mask of all eight pins */
#define TM4C_GPIO_O_DIR   0x400u
#define TM4C_GPIO_O_IS    0x404u
#define TM4C_GPIO_O_IBE   0x408u
#define TM4C_GPIO_O_IEV   0x40Cu
#define TM4C_GPIO_O_IM    0x410u
#define TM4C_GPIO_O_RIS   0x414u
#define TM4C_GPIO_O_MIS   0x418u
#define TM4C_GPIO_O_ICR   0x41Cu
#define TM4C_GPIO_O_AFSEL 0x420u
#define TM4C_GPIO_O_DR2R  0x500u
#define TM4C_GPIO_O_DR4R  0x504u
#define TM4C_GPIO_O_DR8R  0x508u
#define TM4C_GPIO_O_ODR   0x50Cu
#define TM4C_GPIO_O_PUR   0x510u
#define TM4C_GPIO_O_PDR   0x514u
#define TM4C_GPIO_O_SLR   0x518u
#define TM4C_GPIO_O_DEN   0x51Cu
#define TM4C_GPIO_O_LOCK  0x520u
#define TM4C_GPIO_O_CR    0x524u
#define TM4C_GPIO_O_AMSEL 0x528u
#define TM4C_GPIO_O_PCTL  0x52Cu
#define TM4C_GPIO_O_DR12R 0x53Cu /* TM4C129 */
#define TM4C_GPIO_O_PC    0xFC4u /* TM4C129: extended drive modes */

/* Writing the key to LOCK opens CR, which guards the JTAG and NMI pins. */
#define TM4C_GPIO_LOCK_KEY 0x4C4F434Bu

/* ---- UART ----------------------------------------------------------------- */

/* UART0..UART7, at the same addresses on both families */
#define TM4C_UART_BASE(number) (0x4000C000u + (uint32_t)(number) * 0x1000u)

#define TM4C_UART_O_DR   0x000u
#define TM4C_UART_O_RSR  0x004u
#define TM4C_UART_O_FR   0x018u
#define TM4C_UART_O_IBRD 0x024u
#define TM4C_UART_O_FBRD 0x028u
#define TM4C_UART_O_LCRH 0x02Cu
#define TM4C_UART_O_CTL  0x030u
#define TM4C_UART_O_IFLS 0x034u
#define TM4C_UART_O_IM   0x038u
#define TM4C_UART_O_RIS  0x03Cu
#define TM4C_UART_O_MIS  0x040u
#define TM4C_UART_O_ICR  0x044u
#define TM4C_UART_O_CC   0xFC8u

#define TM4C_UART_FR_BUSY 0x00000008u
#define TM4C_UART_FR_RXFE 0x00000010u
#define TM4C_UART_FR_TXFF 0x00000020u
#define TM4C_UART_FR_RXFF 0x00000040u
#define TM4C_UART_FR_TXFE 0x00000080u

#define TM4C_UART_LCRH_PEN    0x00000002u
#define TM4C_UART_LCRH_EPS    0x00000004u
#define TM4C_UART_LCRH_STP2   0x00000008u
#define TM4C_UART_LCRH_FEN    0x00000010u
#define TM4C_UART_LCRH_WLEN_7 0x00000040u
#define TM4C_UART_LCRH_WLEN_8 0x00000060u

#define TM4C_UART_CTL_UARTEN 0x00000001u
#define TM4C_UART_CTL_HSE    0x00000020u
#define TM4C_UART_CTL_TXE    0x00000100u
#define TM4C_UART_CTL_RXE    0x00000200u
#define TM4C_UART_CTL_RTSEN  0x00004000u
#define TM4C_UART_CTL_CTSEN  0x00008000u

/* FIFO trigger levels: 1/8, 1/4, 1/2, 3/4 and 7/8 of the 16 entries */
#define TM4C_UART_IFLS_RX_S 3
#define TM4C_UART_IFLS_TX_S 0

#define TM4C_UART_INT_RX 0x00000010u
#define TM4C_UART_INT_TX 0x00000020u
#define TM4C_UART_INT_RT 0x00000040u
#define TM4C_UART_INT_FE 0x00000080u
#define TM4C_UART_INT_PE 0x00000100u
#define TM4C_UART_INT_BE 0x00000200u
#define TM4C_UART_INT_OE 0x00000400u

/* Baud clock: the system clock, or PIOSC (TM4C123) / ALTCLK (TM4C129) */
#define TM4C_UART_CC_SYSCLK 0x0u
#define TM4C_UART_CC_ALTCLK 0x5u

/* ---- Ethernet (TM4C129) --------------------------------------------------- */

#define TM4C_EMAC0_BASE 0x400EC000u

/* ---- Cortex-M4F core peripherals ------------------------------------------ */

#define TM4C_NVIC_ST_CTRL    0xE000E010u
#define TM4C_NVIC_ST_CTRL_ENABLE  0x00000001u
#define TM4C_NVIC_ST_CTRL_INTEN   0x00000002u
#define TM4C_NVIC_ST_CTRL_CLK_SRC 0x00000004u
#define TM4C_NVIC_ST_CTRL_COUNT   0x00010000u
#define TM4C_NVIC_ST_RELOAD  0xE000E014u
#define TM4C_NVIC_ST_RELOAD_M     0x00FFFFFFu
#define TM4C_NVIC_ST_CURRENT 0xE000E018u

/* Interrupt enable and disable registers, 32 interrupts each */
#define TM4C_NVIC_EN(irq)  (0xE000E100u + ((uint32_t)(irq) / 32u) * 4u)
#define TM4C_NVIC_DIS(irq) (0xE000E180u + ((uint32_t)(irq) / 32u) * 4u)
#define TM4C_NVIC_BIT(irq) (1u << ((uint32_t)(irq) % 32u))
/* The priority byte of an interrupt (irq = exception number - 16) */
#define TM4C_NVIC_PRI_BYTE(irq) TM4C_REG_BYTE(0xE000E400u + (uint32_t)(irq))
/* The priority byte of a system exception (4 to 15) */
#define TM4C_NVIC_SYS_PRI_BYTE(exception) TM4C_REG_BYTE(0xE000ED14u + (uint32_t)(exception))

#define TM4C_NVIC_VTABLE       0xE000ED08u
#define TM4C_NVIC_APINT        0xE000ED0Cu
#define TM4C_NVIC_APINT_VECTKEY    0x05FA0000u
#define TM4C_NVIC_APINT_PRIGROUP_M 0x00000700u
#define TM4C_NVIC_APINT_PRIGROUP_S 8
#define TM4C_NVIC_SYS_CTRL     0xE000ED10u
#define TM4C_NVIC_SYS_CTRL_SLEEPDEEP 0x00000004u
#define TM4C_NVIC_SYS_HND_CTRL 0xE000ED24u
#define TM4C_NVIC_SYS_HND_CTRL_MEM   0x00010000u
#define TM4C_NVIC_SYS_HND_CTRL_BUS   0x00020000u
#define TM4C_NVIC_SYS_HND_CTRL_USAGE 0x00040000u
#define TM4C_NVIC_CPAC         0xE000ED88u
#define TM4C_NVIC_CPAC_FPU_FULL      0x00F00000u /* CP10 and CP11 full access */

/* The chips implement the upper three bits of every 8-bit priority. */
#define TM4C_PRIORITY_BITS 3

#endif /* TM4C_REGS_H */
