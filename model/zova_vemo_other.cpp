/*
 * Supplies the empty Read that makes this element type concrete.
 */
#include "model/zova_vemo_other.h"

namespace VEMO {

void CZOVAVemoOther::Read(const PTree&, CZOVAVemoElement*) {}

}  // namespace VEMO
