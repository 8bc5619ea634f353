// No exception may leave the module: the host calls it through a C table,
// command codes and window procedures. Each road in runs its body under a
// guard that reports what escapes the way that operation reports its
// failures and answers the operation's failure value.
#pragma once

#include <string>

#include <tavwin/exception.h>

// Reports the exception being handled with report(text); call it only in a
// catch block. Nothing escapes, not even from the report.
template <typename Report>
void ReportEscapedException(Report report) noexcept {
  try {
    report(tavwin::TakeHandledExceptionText());
  } catch (...) {
  }
}

template <typename Result, typename Report, typename Body>
Result CallGuarded(Result failure, Report report, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    ReportEscapedException(report);
    return failure;
  }
}

template <typename Report, typename Body>
void CallGuarded(Report report, Body body) noexcept {
  try {
    body();
  } catch (...) {
    ReportEscapedException(report);
  }
}
