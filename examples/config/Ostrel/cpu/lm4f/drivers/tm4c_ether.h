/*
 * tm4c_ether.h: interface of the Ethernet driver of the TM4C129 chips (the
 * MAC with its integrated 10/100 PHY). The generated ether_config.c
 * describes the channels in use (tm4c_ether_channels) with their DMA
 * descriptors and frame buffers, the driver's operation table of each
 * channel, and the MAC interrupt handler; the driver itself comes with the
 * network stack.
 */
#ifndef TM4C_ETHER_H
#define TM4C_ETHER_H

#include <stdint.h>

#include "tm4c_cpu.h"

/* One frame buffer: the longest tagged frame (1522 bytes) in whole words. */
#define TM4C_ETHER_FRAME_SIZE 1536u

/* MII modes */
#define TM4C_ETHER_MII          0u
#define TM4C_ETHER_RMII         1u
#define TM4C_ETHER_INTERNAL_PHY 2u

/* PHY clock: the internal PHY's own clock or an external one */
#define TM4C_ETHER_PHYCLK_EXTERNAL 0u
#define TM4C_ETHER_PHYCLK_INTERNAL 1u

/* PHY modes */
#define TM4C_ETHER_PHY_AUTONEG 0u
#define TM4C_ETHER_PHY_100_FULL 1u
#define TM4C_ETHER_PHY_100_HALF 2u
#define TM4C_ETHER_PHY_10_FULL  3u
#define TM4C_ETHER_PHY_10_HALF  4u

/* Receive filters */
#define TM4C_ETHER_FILTER_OWN         0u /* own address and broadcast */
#define TM4C_ETHER_FILTER_MULTICAST   1u /* and every multicast */
#define TM4C_ETHER_FILTER_PROMISCUOUS 2u

/* Checksum offload, one bit per direction */
#define TM4C_ETHER_CHECKSUM_TX 0x1u
#define TM4C_ETHER_CHECKSUM_RX 0x2u

/* An enhanced DMA descriptor of the MAC: eight words, word aligned. */
typedef struct tm4c_ether_descriptor {
    volatile uint32_t status;  /* DES0 */
    volatile uint32_t control; /* DES1: buffer size */
    void *volatile buffer;     /* DES2 */
    struct tm4c_ether_descriptor *volatile next; /* DES3: the ring */
    volatile uint32_t extended[4]; /* DES4-7: extended status, time stamp */
} tm4c_ether_descriptor_t;

typedef struct tm4c_ether_channel tm4c_ether_channel_t;

/* The driver's operations on one channel. */
typedef struct {
    ER (*open)(const tm4c_ether_channel_t *channel);
    ER (*close)(const tm4c_ether_channel_t *channel);
    ER_UINT (*send)(const tm4c_ether_channel_t *channel, const void *frame, uint32_t size);
    ER_UINT (*receive)(const tm4c_ether_channel_t *channel, void *frame, uint32_t size);
    ER (*ioctl)(const tm4c_ether_channel_t *channel, uint32_t request, void *argument);
} tm4c_ether_ops_t;

/* One Ethernet channel in use. */
struct tm4c_ether_channel {
    const char *name;       /* "Ethernet0" */
    uint32_t base;          /* MAC register base address */
    uint8_t irq;            /* interrupt number (exception number - 16) */
    uint8_t priority;       /* NVIC priority byte */
    uint8_t phy_address;
    uint8_t mii_mode;       /* TM4C_ETHER_MII ... */
    uint8_t phy_clock;      /* TM4C_ETHER_PHYCLK_... */
    uint8_t phy_mode;       /* TM4C_ETHER_PHY_... */
    uint8_t filter_mode;    /* TM4C_ETHER_FILTER_... */
    uint8_t checksum;       /* TM4C_ETHER_CHECKSUM_... */
    uint8_t vlan;           /* VLAN tagging supported */
    uint8_t snmp;           /* statistics counters for SNMP */
    int32_t vlan_id;        /* the interface's VLAN id, or -1 */
    uint16_t tx_count, rx_count;
    tm4c_ether_descriptor_t *tx_descriptors, *rx_descriptors;
    uint8_t (*tx_buffers)[TM4C_ETHER_FRAME_SIZE];
    uint8_t (*rx_buffers)[TM4C_ETHER_FRAME_SIZE];
    const tm4c_ether_ops_t *ops;
};

extern const tm4c_ether_channel_t tm4c_ether_channels[];
extern const uint32_t tm4c_ether_channel_count;

/* The driver, under the names of the definitions. */
ER _ddr_tm4c_ether_init(void);
ER _ddr_tm4c_ether_open(const tm4c_ether_channel_t *channel);
ER _ddr_tm4c_ether_close(const tm4c_ether_channel_t *channel);
ER_UINT _ddr_tm4c_ether_send(const tm4c_ether_channel_t *channel, const void *frame, uint32_t size);
ER_UINT _ddr_tm4c_ether_receive(const tm4c_ether_channel_t *channel, void *frame, uint32_t size);
ER _ddr_tm4c_ether_ioctl(const tm4c_ether_channel_t *channel, uint32_t request, void *argument);

/* The MAC interrupt of a channel, and the handler in the vector table
   (ether_config.c) that calls it for the channel in use. */
void tm4c_ether_isr(const tm4c_ether_channel_t *channel);
void _ddr_tm4c_ether_isr(void);

#endif /* TM4C_ETHER_H */
