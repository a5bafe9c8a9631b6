#pragma once

#include "shell/windows/Windows.h"

/// The window of cheats, which exists only for the debug flag. Its rows, each a `DebugItem`, do all the work.
class DebugPanel : public Varnik::Windows {};
