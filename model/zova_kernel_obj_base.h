// CZOVAKernelObjBase: the base of the kernel object values (interrupt
// service routines, tasks, semaphores, event flags, mailboxes) that the
// plug-in reads from definition files and lends to the host with messages
// 0x8003 and 0x8004. The host reads a lent object through this declaration:
// its fields directly and its operations only through the table of virtual
// operations (it cannot reach any other function of the module), so every
// operation here is virtual and keeps its place in that table.
#pragma once

#include <tavwin/cstring.h>
#include <boost/property_tree/ptree_fwd.hpp>

namespace Kernel {

class CZOVAKernelObjBase {
 public:
  CZOVAKernelObjBase() = default;
  CZOVAKernelObjBase(const CZOVAKernelObjBase&) = default;
  CZOVAKernelObjBase& operator=(const CZOVAKernelObjBase&) = default;
  virtual ~CZOVAKernelObjBase();

  // Every field back to its default.
  virtual void Reset();
  // Puts the attributes name, externaluse ("true"/"false") and objname on
  // the node, in either form.
  virtual void Write(boost::property_tree::ptree& node, bool definitionForm) const;
  // Reads the object from a VEMO element (definitionForm false) or from the
  // definition form. The base reads the name attributes of the VEMO form and
  // answers false only for a reserved object of the definition form.
  virtual bool Read(const boost::property_tree::ptree& node, bool definitionForm);
  // True when none of the children net_use, devuse and system_use holds a
  // non-zero whole decimal number.
  virtual bool IsNotReserved(const boost::property_tree::ptree& node) const;
  // Copies the base fields from an object of any kind.
  virtual void CopyBase(const CZOVAKernelObjBase& other);

  bool flag1 = true;
  bool flag2 = true;
  bool externaluse = false;
  CString name;
  CString objname;
};

}  // namespace Kernel
