#pragma once

/// What the bake tool writes and the game reads.
///
/// The index is text, a line for each picture: its quoted path, box and ink (as left, bottom, right, top), four slice
/// borders, whether it tiles, its width and height in texels, and its bytes in the pixel file. That file holds a block
/// of LZ4-packed straight-alpha RGBA for each picture, so that any one of them can be fetched in the middle of a frame.
namespace engine::atlas {

inline constexpr const char* kIndexFile = "atlas.index";
inline constexpr const char* kPixelFile = "atlas.texels";

/// The texture that holds the pictures and glyphs in use: 60 MiB with its half-size level.
inline constexpr int kWidth = 4096;
inline constexpr int kHeight = 3072;
inline constexpr int kBytesPerTexel = 4;
/// It is filled and emptied in pages of this size, which no picture may exceed.
inline constexpr int kPageWidth = 1360;
inline constexpr int kPageHeight = 1536;

/// The texels on each side of a picture that filtering may reach into: one of the half-size level. For the sake of
/// that level, all sizes and places are even.
inline constexpr int kPadding = 2;

/// Ends the path of a grey twin.
inline constexpr const char* kGreySuffix = "#grey";
/// A plain white picture that is always there.
inline constexpr const char* kWhite = "#white";

}  // namespace engine::atlas
