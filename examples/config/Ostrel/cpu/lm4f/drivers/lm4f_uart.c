/*
 * lm4f_uart.c: interrupt-driven UART driver of the LM4F / TM4C chips. Tasks
 * fill and drain ring buffers with the interrupt of the channel locked out
 * (loc_cpu); the interrupt moves bytes between the buffers and the UART and
 * signals the channel's semaphores so that waiting tasks retry.
 */
#include "lm4f_uart.h"

#include "tm4c_regs.h"

/* Needs a variable or expression of type pointer to lm4f_uart_channel_t; the result is a volatile
   lvalue, so the same macro serves reads, writes and read-modify-write. */
#define UART_REG(channel, offset) TM4C_REG((channel)->base + (offset))

#define FLOW_XON  0x11u
#define FLOW_XOFF 0x13u

#define UART_INT_ALL 0x000007F0u
/* The receive time-out is included because bytes below the FIFO trigger level would otherwise stay
   in the FIFO when the peer pauses. */
#define UART_INT_RECEIVE (TM4C_UART_INT_RX | TM4C_UART_INT_RT | TM4C_UART_INT_OE)

/* The transmit FIFO refills at half, so an interrupt moves up to 8 bytes. */
#define UART_IFLS_TX_HALF (2u << TM4C_UART_IFLS_TX_S)

/* Only the pointer is kept, so the table must outlive the driver. Until lm4f_uart_setup runs the
   count is 0 and the operations answer E_ID. */
static const lm4f_uart_channel_t *uart_channels;
static uint32_t uart_channel_count;

/* Searches by UART number, not by table index, so a table holding only UART0 and UART3 works;
   answers 0 for a number that is not in it. */
static const lm4f_uart_channel_t *find_channel(ID number)
{
    uint32_t i;
    for (i = 0; i < uart_channel_count; ++i) {
        if (uart_channels[i].number == number) {
            return &uart_channels[i];
        }
    }
    return 0;
}

ER lm4f_uart_setup(const lm4f_uart_channel_t *channels, uint32_t count)
{
    uint32_t gates = 0;
    uint32_t i;

    uart_channels = channels;
    uart_channel_count = count;
    for (i = 0; i < count; ++i) {
        gates |= channels[i].gate;
    }
    TM4C_REG(TM4C_SYSCTL_RCGCUART) |= gates;
    /* Registers of a gated UART must not be touched before the ready bits show, or the access
       faults. With no channels gates is 0 and the loop ends at once. */
    while ((TM4C_REG(TM4C_SYSCTL_PRUART) & gates) != gates) {
    }
    for (i = 0; i < count; ++i) {
        const lm4f_uart_channel_t *channel = &channels[i];
        /* Control and interrupt mask are zeroed before the NVIC enable below, so no UART interrupt
           is raised until the channel is opened. */
        UART_REG(channel, TM4C_UART_O_CTL) = 0;
        UART_REG(channel, TM4C_UART_O_IM) = 0;
        UART_REG(channel, TM4C_UART_O_CC) = channel->clock_source;
        TM4C_NVIC_PRI_BYTE(channel->irq) = channel->priority;
        /* A plain write is enough: zero bits written to an NVIC enable register leave the other
           interrupts as they are. */
        TM4C_REG(TM4C_NVIC_EN(channel->irq)) = TM4C_NVIC_BIT(channel->irq);
    }
    return E_OK;
}

/* Line control of a frame format. */
static uint32_t line_control(const lm4f_uart_channel_t *channel, uint32_t format)
{
    uint32_t lcrh = (format & LM4F_UART_DATA_7) ? TM4C_UART_LCRH_WLEN_7 : TM4C_UART_LCRH_WLEN_8;
    /* Even parity wins if both parity flags are set. Example: DATA_7, PARITY_EVEN and STOP_2 give
       0x40 + 0x06 + 0x08 = 0x4E, or 0x5E with the FIFOs enabled. */
    if (format & LM4F_UART_PARITY_EVEN) {
        lcrh |= TM4C_UART_LCRH_PEN | TM4C_UART_LCRH_EPS;
    } else if (format & LM4F_UART_PARITY_ODD) {
        lcrh |= TM4C_UART_LCRH_PEN;
    }
    if (format & LM4F_UART_STOP_2) {
        lcrh |= TM4C_UART_LCRH_STP2;
    }
    /* One enable serves both FIFOs; a channel without its transmit FIFO
       writes one byte at a time, see transmit_bytes. */
    if (channel->flags & (LM4F_UART_TX_FIFO | LM4F_UART_RX_FIFO)) {
        lcrh |= TM4C_UART_LCRH_FEN;
    }
    return lcrh;
}

/* Reprograms the UART while it is disabled and enables it with the last write. Opening again
   discards whatever the ring buffers held. */
ER _ddr_lm4f_uart_open(ID number, uint32_t baudrate, uint32_t format)
{
    const lm4f_uart_channel_t *channel = find_channel(number);
    lm4f_uart_state_t *state;
    uint32_t divider;
    uint32_t control = TM4C_UART_CTL_UARTEN | TM4C_UART_CTL_TXE | TM4C_UART_CTL_RXE;

    if (channel == 0) {
        return E_ID;
    }
    /* The UART samples each bit 16 times. This bound also keeps the divider at 64 or more, so its
       integer part is at least 1. */
    if (baudrate == 0 || baudrate > channel->clock_hz / 16u) {
        return E_PAR;
    }
    /* The divider in 1/64 steps: clock / (16 * baudrate), rounded; eight
       times the clock fits 32 bits up to the chips' 120 MHz. */
    divider = (channel->clock_hz * 8u / baudrate + 1u) / 2u;

    state = channel->state;
    UART_REG(channel, TM4C_UART_O_CTL) &= ~TM4C_UART_CTL_UARTEN;
    while (UART_REG(channel, TM4C_UART_O_FR) & TM4C_UART_FR_BUSY) {
    }
    /* Masked before the ring indices are reset, because the interrupt handler changes the same
       fields. */
    UART_REG(channel, TM4C_UART_O_IM) = 0;
    state->tx_head = state->tx_tail = state->tx_count = 0;
    state->rx_head = state->rx_tail = state->rx_count = 0;
    state->format = (uint8_t)format;
    state->peer_stopped = state->xoff_sent = state->flow_char = 0;

    /* Integer part, then the 6-bit fraction. Example: 16 MHz at 115200 baud gives 128000000 /
       115200 = 1111, (1111 + 1) / 2 = 556, so IBRD is 8 and FBRD is 44. */
    UART_REG(channel, TM4C_UART_O_IBRD) = divider >> 6;
    UART_REG(channel, TM4C_UART_O_FBRD) = divider & 0x3Fu;
    /* Writing the line control latches the divider. */
    UART_REG(channel, TM4C_UART_O_LCRH) = line_control(channel, format);
    UART_REG(channel, TM4C_UART_O_IFLS) = UART_IFLS_TX_HALF |
        ((uint32_t)channel->rx_fifo_level << TM4C_UART_IFLS_RX_S);
    UART_REG(channel, TM4C_UART_O_ICR) = UART_INT_ALL;
    /* The transmit interrupt stays masked here; transmit_bytes unmasks it once something is left
       to send. */
    UART_REG(channel, TM4C_UART_O_IM) = UART_INT_RECEIVE;
    if (channel->flags & LM4F_UART_HARDFLOW) {
        control |= TM4C_UART_CTL_RTSEN | TM4C_UART_CTL_CTSEN;
    }
    state->open = 1;
    UART_REG(channel, TM4C_UART_O_CTL) = control;
    return E_OK;
}

/* Bytes still in the transmit buffer are not sent; the next open clears both rings. */
ER _ddr_lm4f_uart_close(ID number)
{
    const lm4f_uart_channel_t *channel = find_channel(number);
    if (channel == 0) {
        return E_ID;
    }
    loc_cpu();
    UART_REG(channel, TM4C_UART_O_IM) = 0;
    UART_REG(channel, TM4C_UART_O_CTL) = 0;
    channel->state->open = 0;
    unl_cpu();
    return E_OK;
}

/* Moves bytes from the transmit buffer into the UART; answers whether
   buffer space was freed. Called with the channel's interrupt locked out. */
static int transmit_bytes(const lm4f_uart_channel_t *channel)
{
    lm4f_uart_state_t *state = channel->state;
    int freed = 0;

    /* A pending XON or XOFF goes ahead of buffered data and ignores peer_stopped, so flow control
       still works while the peer holds our data back. If the FIFO is full it stays pending. */
    if (state->flow_char != 0 && !(UART_REG(channel, TM4C_UART_O_FR) & TM4C_UART_FR_TXFF)) {
        UART_REG(channel, TM4C_UART_O_DR) = state->flow_char;
        state->flow_char = 0;
    }
    while (state->tx_count > 0 && !state->peer_stopped &&
           !(UART_REG(channel, TM4C_UART_O_FR) & TM4C_UART_FR_TXFF)) {
        /* The FIFOs may be on just for the receive side, so without LM4F_UART_TX_FIFO the next
           byte waits until the transmitter's FIFO is empty. */
        if (!(channel->flags & LM4F_UART_TX_FIFO) && !(UART_REG(channel, TM4C_UART_O_FR) & TM4C_UART_FR_TXFE)) {
            break;
        }
        UART_REG(channel, TM4C_UART_O_DR) = channel->tx_buffer[state->tx_tail];
        /* With tx_size 4, index 3 wraps to (3 + 1) % 4 = 0. Head equals tail both when the ring is
           empty and when it is full; tx_count tells the two apart. */
        state->tx_tail = (uint16_t)((state->tx_tail + 1u) % channel->tx_size);
        --state->tx_count;
        freed = 1;
    }
    /* The mask is a read-modify-write shared by tasks and the interrupt, one reason callers must
       hold the lock. */
    if (state->tx_count > 0 || state->flow_char != 0) {
        UART_REG(channel, TM4C_UART_O_IM) |= TM4C_UART_INT_TX;
    } else {
        UART_REG(channel, TM4C_UART_O_IM) &= ~TM4C_UART_INT_TX;
    }
    return freed;
}

/* Moves received bytes into the receive buffer; answers whether any arrived.
   Bytes that find the buffer full are lost. */
static int receive_bytes(const lm4f_uart_channel_t *channel)
{
    lm4f_uart_state_t *state = channel->state;
    int arrived = 0;

    while (!(UART_REG(channel, TM4C_UART_O_FR) & TM4C_UART_FR_RXFE)) {
        uint8_t byte = (uint8_t)UART_REG(channel, TM4C_UART_O_DR);
        if (state->format & LM4F_UART_XONXOFF) {
            /* Flow control bytes are consumed here and never reach the reader, so with XONXOFF set
               the data itself cannot carry 0x11 or 0x13. */
            if (byte == FLOW_XOFF || byte == FLOW_XON) {
                state->peer_stopped = (byte == FLOW_XOFF);
                continue;
            }
        }
        if (state->rx_count < channel->rx_size) {
            channel->rx_buffer[state->rx_head] = byte;
            state->rx_head = (uint16_t)((state->rx_head + 1u) % channel->rx_size);
            ++state->rx_count;
            arrived = 1;
        }
        /* xoff_sent limits this to one XOFF until the reader has drained the ring to xon_level.
           With levels 48 and 16, XOFF is queued at 48 bytes and XON at 16. rx_count never exceeds
           rx_size, so a higher xoff_level would never trigger. */
        if ((state->format & LM4F_UART_XONXOFF) && !state->xoff_sent && state->rx_count >= channel->xoff_level) {
            state->xoff_sent = 1;
            state->flow_char = FLOW_XOFF;
        }
    }
    return arrived;
}

void lm4f_uart_isr(const lm4f_uart_channel_t *channel)
{
    uint32_t status = UART_REG(channel, TM4C_UART_O_MIS);
    /* Cleared before the FIFOs are served, so an event that arrives meanwhile raises the interrupt
       again instead of being lost. */
    UART_REG(channel, TM4C_UART_O_ICR) = status;
    /* Receiving comes first so that an XON or XOFF from the peer, or an XOFF queued for it, takes
       effect in the transmit_bytes call below. The semaphore is signalled once per interrupt, not
       once per byte. */
    if (receive_bytes(channel)) {
        isig_sem(*channel->rx_semaphore);
    }
    if (transmit_bytes(channel)) {
        isig_sem(*channel->tx_semaphore);
    }
}

/* Copies into the ring and returns once all bytes are buffered, which may be before they are on
   the line. A size of 0 returns 0 without waiting. */
ER_UINT _ddr_lm4f_uart_send(ID number, const void *data, uint32_t size, TMO tmout)
{
    const lm4f_uart_channel_t *channel = find_channel(number);
    const uint8_t *bytes = (const uint8_t *)data;
    lm4f_uart_state_t *state;
    uint32_t sent = 0;

    if (channel == 0) {
        return E_ID;
    }
    state = channel->state;
    if (!state->open) {
        return E_OBJ;
    }
    for (;;) {
        ER result;
        loc_cpu();
        while (sent < size && state->tx_count < channel->tx_size) {
            channel->tx_buffer[state->tx_head] = bytes[sent++];
            state->tx_head = (uint16_t)((state->tx_head + 1u) % channel->tx_size);
            ++state->tx_count;
        }
        (void)transmit_bytes(channel);
        unl_cpu();
        if (sent == size) {
            return (ER_UINT)sent;
        }
        /* Waits with the CPU unlocked, as the kernel requires of a blocking call. A signal is only
           a hint to retry: a leftover one costs another pass through the loop. tmout applies to
           each wait, not to the whole call. */
        result = twai_sem(*channel->tx_semaphore, tmout);
        if (result != E_OK) {
            /* On a time-out the caller gets the count already buffered and must resend only the
               rest. */
            return sent > 0 ? (ER_UINT)sent : result;
        }
    }
}

/* Returns as soon as at least one byte is available, so the result may be less than size; it waits
   only while the ring is empty. */
ER_UINT _ddr_lm4f_uart_receive(ID number, void *data, uint32_t size, TMO tmout)
{
    const lm4f_uart_channel_t *channel = find_channel(number);
    uint8_t *bytes = (uint8_t *)data;
    lm4f_uart_state_t *state;
    uint32_t received = 0;

    if (channel == 0) {
        return E_ID;
    }
    state = channel->state;
    if (!state->open) {
        return E_OBJ;
    }
    for (;;) {
        ER result;
        loc_cpu();
        while (received < size && state->rx_count > 0) {
            bytes[received++] = channel->rx_buffer[state->rx_tail];
            state->rx_tail = (uint16_t)((state->rx_tail + 1u) % channel->rx_size);
            --state->rx_count;
        }
        /* The XON is pushed out from the task, since a stopped peer sends nothing that would raise
           a receive interrupt to do it. */
        if (state->xoff_sent && state->rx_count <= channel->xon_level) {
            state->xoff_sent = 0;
            state->flow_char = FLOW_XON;
            (void)transmit_bytes(channel);
        }
        unl_cpu();
        if (received > 0 || size == 0) {
            return (ER_UINT)received;
        }
        result = twai_sem(*channel->rx_semaphore, tmout);
        if (result != E_OK) {
            /* Nothing has been copied at this point, so the error hides no received data. */
            return result;
        }
    }
}
