/*
 * lm4f_uart.h: interrupt-driven UART driver of the LM4F / TM4C chips with
 * ring buffers, the hardware FIFOs, CTS/RTS and XON/XOFF flow control. The
 * generated uart_config.c describes the channels in use (lm4f_uart_channels),
 * defines their interrupt handlers and the driver's initialisation function.
 */
#ifndef LM4F_UART_H
#define LM4F_UART_H

#include <stdint.h>

#include "tm4c_cpu.h"

/* Flags of a channel */
#define LM4F_UART_TX_FIFO  0x01u
#define LM4F_UART_RX_FIFO  0x02u
#define LM4F_UART_HARDFLOW 0x04u /* CTS/RTS */

/* Frame format of _ddr_lm4f_uart_open; 0 is 8 data bits, no parity, 1 stop bit. */
#define LM4F_UART_DATA_7      0x01u
#define LM4F_UART_PARITY_EVEN 0x02u
#define LM4F_UART_PARITY_ODD  0x04u
#define LM4F_UART_STOP_2      0x08u
#define LM4F_UART_XONXOFF     0x10u /* software flow control at the channel's levels */

/* Run-time state of a channel; the ring buffers are shared with its interrupt. */
typedef struct {
    volatile uint16_t tx_head, tx_tail, tx_count;
    volatile uint16_t rx_head, rx_tail, rx_count;
    volatile uint8_t open;
    volatile uint8_t format;
    volatile uint8_t peer_stopped; /* the peer sent XOFF */
    volatile uint8_t xoff_sent;    /* we sent XOFF and owe the peer an XON */
    volatile uint8_t flow_char;    /* XON or XOFF waiting to go out, or 0 */
} lm4f_uart_state_t;

/* One UART channel in use. */
typedef struct {
    uint32_t base;          /* register base address */
    uint32_t gate;          /* its RCGCUART bit */
    uint32_t clock_hz;      /* the baud clock */
    uint8_t number;         /* UART number, the channel's name in the operations */
    uint8_t irq;            /* interrupt number (exception number - 16) */
    uint8_t priority;       /* NVIC priority byte */
    uint8_t clock_source;   /* UARTCC: TM4C_UART_CC_SYSCLK or TM4C_UART_CC_ALTCLK */
    uint8_t rx_fifo_level;  /* receive FIFO trigger, 0 (1/8) to 4 (7/8) */
    uint8_t flags;          /* LM4F_UART_TX_FIFO, LM4F_UART_RX_FIFO, LM4F_UART_HARDFLOW */
    uint16_t xoff_level;    /* buffered bytes at which XOFF is sent */
    uint16_t xon_level;     /* buffered bytes at which XON is sent again */
    uint16_t tx_size, rx_size;
    uint8_t *tx_buffer, *rx_buffer;
    const ID *device_id;    /* the kernel device id, or 0 */
    const ID *tx_semaphore; /* signalled when transmit buffer space frees up */
    const ID *rx_semaphore; /* signalled when bytes arrive */
    lm4f_uart_state_t *state;
} lm4f_uart_channel_t;

extern const lm4f_uart_channel_t lm4f_uart_channels[];
extern const uint32_t lm4f_uart_channel_count;

/* Gates the channels' clocks, sets their baud clock source, interrupt
   priority and enables their interrupts; the UARTs stay closed. */
ER lm4f_uart_setup(const lm4f_uart_channel_t *channels, uint32_t count);
/* The interrupt of one channel. */
void lm4f_uart_isr(const lm4f_uart_channel_t *channel);

/* Driver operations, under the names of the definitions. */
ER _ddr_lm4f_uart_init(void);
ER _ddr_lm4f_uart_open(ID number, uint32_t baudrate, uint32_t format);
ER _ddr_lm4f_uart_close(ID number);
/* Both return the number of bytes moved, or an error when none moved. */
ER_UINT _ddr_lm4f_uart_send(ID number, const void *data, uint32_t size, TMO tmout);
ER_UINT _ddr_lm4f_uart_receive(ID number, void *data, uint32_t size, TMO tmout);

/* Interrupt handlers; uart_config.c defines those of the channels in use. */
void _ddr_lm4f_uart_isr0(void);
void _ddr_lm4f_uart_isr1(void);
void _ddr_lm4f_uart_isr2(void);
void _ddr_lm4f_uart_isr3(void);
void _ddr_lm4f_uart_isr4(void);
void _ddr_lm4f_uart_isr5(void);
void _ddr_lm4f_uart_isr6(void);
void _ddr_lm4f_uart_isr7(void);

#endif /* LM4F_UART_H */
