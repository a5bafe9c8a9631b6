#pragma once

/// What the bake tool writes and the game reads. The texture's top rows are left to glyphs; the pictures follow.
///
/// The index is text: the number of picture rows, then a line for each picture with its quoted path, box, ink and uv
/// (each as left, bottom, right, top), its four slice borders and whether it tiles. The page is those rows as raw
/// straight-alpha RGBA, which loads far quicker than any packed form.
namespace engine::atlas {

inline constexpr const char* kIndexFile = "atlas.index";
inline constexpr const char* kPageFile = "atlas.rgba";

inline constexpr int kWidth = 4096;
inline constexpr int kGlyphRows = 384;

/// Ends the path of a grey twin.
inline constexpr const char* kGreySuffix = "#grey";
/// A plain white picture that is always there.
inline constexpr const char* kWhite = "#white";

}  // namespace engine::atlas
