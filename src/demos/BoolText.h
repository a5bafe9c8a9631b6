#pragma once

/// A flag as the demos log it.
constexpr const char* BoolText(bool flag) { return flag ? "True" : "False"; }
