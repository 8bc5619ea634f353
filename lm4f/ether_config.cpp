/*
 * Gives a new channel record its member defaults: unused, INTLVL 240.
 */
#include "lm4f/ether_config.h"

EtherConfig InitEtherConfig() { return EtherConfig(); }
