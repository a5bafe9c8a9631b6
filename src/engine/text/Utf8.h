#pragma once

namespace engine {

/// False for the second and later bytes of a character in UTF-8.
constexpr bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace engine
