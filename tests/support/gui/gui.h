/// All that a test of widgets needs. Declare it with `tollvik_tests(<library> MAIN support_gui_main)`: it then runs
/// with the program's look and texts and with empty settings, and a modal dialog that it did not expect fails it.
#pragma once

#include "support/common/environment.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/menus.h"
#include "support/gui/screen.h"
