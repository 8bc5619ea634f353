// Everything of the Win32/MFC stand-in in one include.
#pragma once

#include "tavwin/babel.h"
#include "tavwin/control_messages.h"
#include "tavwin/cstring.h"
#include "tavwin/exception.h"
#include "tavwin/frame_wnd.h"
#include "tavwin/message_box.h"
#include "tavwin/module.h"
#include "tavwin/module_state.h"
#include "tavwin/object.h"
#include "tavwin/resources.h"
#include "tavwin/win_types.h"
#include "tavwin/window_table.h"
#include "tavwin/wnd.h"
