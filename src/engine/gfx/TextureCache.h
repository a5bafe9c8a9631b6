#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Picture.h"
#include "engine/text/Fonts.h"

namespace engine {

/// Gives pictures and glyphs their room in the one texture as they are first drawn, and lists the newcomers for the
/// renderer. What finds no room is left out and makes the cache full; `App::Draw` then has it empty one page of the
/// texture, the one that is quickest to restore, and draws again. The pictures left out get their room first, so that
/// what comes back of the emptied page cannot crowd them out once more. Pictures that the atlas expects are given room
/// before they are drawn, and while they stay expected, the page that holds them is kept as if they were drawn.
class TextureCache {
public:
    /// `box` is in ems around the pen, `uv` in texels.
    struct Glyph {
        Box box, uv;
    };

    /// What belongs in this area of the texture, padding included: a picture, or else a glyph's coverage.
    struct Upload {
        int x, y, width, height;
        const Picture* picture;
        std::vector<uint8_t> coverage;
        /// A picture that has room before it is drawn: its prepared texels are copied, as its page may be emptied
        /// before it is drawn.
        bool isAhead = false;
    };

    TextureCache();
    ~TextureCache();

    /// The texels of the picture's ink, from its bottom left to its top right.
    std::optional<Box> Place(const Picture& picture);
    /// `outline` is in ems.
    std::optional<Glyph> Place(GlyphId glyph, int rasterSize, float outline);

    /// The size at which to rasterise text that shows at `pixelsPerEm`: the next of a few steps, well above it. So
    /// glyphs are sharp between pixels, and a text that grows or shrinks meets only a handful of sizes.
    static int RasterSize(float pixelsPerEm);

    /// Before a frame is drawn: gives what `atlas` expects, once it is prepared, its room before it is first drawn, in
    /// free room or in a page that the last frame hardly drew from, and adds the texels of a few of them a frame to
    /// `uploads`. Has the atlas forget what was placed ahead and has been drawn since.
    void PlaceAhead(Atlas& atlas);

    /// Starts a new count of what is in use.
    void BeginPass();
    /// After a pass that left something out, empties a page and answers true: the frame is then to be drawn again.
    bool MakeRoom();

    /// The share of the texture that the last pass drew from.
    float ShareInUse() const;
    int64_t PagesEmptied() const { return pagesEmptied_; }

    /// The renderer takes these.
    std::vector<Upload> uploads;

private:
    struct Page;

    /// Where something lies in the texture.
    struct Lot {
        /// Within the padding.
        Box uv;
        Page* page;
        int texels;
        /// About how long it takes to bring back, in texels of a picture.
        int cost;
        int64_t lastPass = 0;
        /// Placed ahead, and not drawn since.
        bool isAhead = false;
    };

    struct PlacedGlyph {
        Box box;
        Lot lot;
    };

    /// Adds an upload of that size.
    std::optional<Lot> Reserve(int width, int height, int costPerTexel);
    const Box& Use(Lot& lot) const;
    void Empty(Page& page);

    std::vector<Page> pages_;
    std::vector<std::optional<Lot>> pictures_;
    std::unordered_map<uint64_t, PlacedGlyph> glyphs_;
    /// The pictures of the present pass that found no room.
    std::vector<const Picture*> leftOut_;
    /// What the atlas expects, as it last listed it, and what has been drawn since of what was placed ahead.
    std::vector<const Picture*> expected_, drawnAhead_;
    /// Of what is placed ahead, the texels still to be filled, a few a frame.
    std::vector<Upload> waiting_;
    int64_t pass_ = 1, pagesEmptied_ = 0;
    /// No page is emptied before this pass.
    int64_t restUntil_ = 0;
    bool isFull_ = false;
};

}  // namespace engine
