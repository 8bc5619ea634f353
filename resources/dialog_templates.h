// The dialog templates of the plug-in's forms and dialogs, one function per
// template, and the ids of their controls. A template is written in UTF-8
// and held in CP932 once registered.
#pragma once

#include <tavwin/resources.h>

// Labels and group boxes that the code never addresses.
constexpr int IDC_STATIC = -1;

// Core form (IDD_CORE_VIEW)
constexpr int IDC_CORE_PREEMPTION = 6001;
constexpr int IDC_CORE_SYSTICK_NUMBER = 6002;
constexpr int IDC_CORE_SYSTICK_LEVEL = 6003;
constexpr int IDC_CORE_PREEMPTION_SPIN = 6014;
constexpr int IDC_CORE_EXCEPTIONS = 6015;
constexpr int IDC_CORE_SLEEP = 6016;
constexpr int IDC_CORE_SYSTICK_USE = 6017;
constexpr int IDC_CORE_SYSTICK_LEVEL_SPIN = 6018;
tavwin::DialogTemplate CoreViewTemplate();

// Exception editor (IDD_EXCEPTION_EDIT)
constexpr int IDC_EXCEPTION_NUMBER = 6001;
constexpr int IDC_EXCEPTION_TYPE = 6002;
constexpr int IDC_EXCEPTION_HANDLER = 6003;
tavwin::DialogTemplate ExceptionEditTemplate();

// Registers every template of the list with the module.
void RegisterPluginDialogs(HINSTANCE module);
