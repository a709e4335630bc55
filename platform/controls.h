#pragma once
//! \brief All neutral controls in one include.

#include "platform/controls/basic.h"
#include "platform/controls/control.h"
#include "platform/controls/list_view.h"
#include "platform/controls/lists.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/tree_view.h"
#include "platform/status_bar.h"
