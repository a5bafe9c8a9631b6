#pragma once

/// A flag as the save, the data events and the log spell it.
constexpr const char* BoolText(bool flag) { return flag ? "True" : "False"; }
