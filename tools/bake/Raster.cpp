/*
 * Turns SVG text into a trimmed, padded bitmap with its measurements, and stores such results as
 * raw bytes. FromSvg parses the XML, adjusts its root, has librsvg draw the whole picture, then
 * cuts out the inked part and converts pixel positions back into SVG units. Load and Save must
 * agree on the order: facts, size, pixels.
 */
#include "bake/Raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "engine/gfx/AtlasFormat.h"

namespace bake {
namespace {

using engine::atlas::kPadding;

constexpr float kDefaultScale = 2;
constexpr int kBleedReach = 3;

// Splits at whitespace only, so "0,0,10,10" is refused, and so is a missing attribute, which
// pugixml reads as empty text.
std::array<float, 4> FourNumbers(pugi::xml_node root, const char* attribute) {
    std::array<float, 4> numbers{};
    std::istringstream text(root.attribute(attribute).value());
    if (!(text >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
        throw std::runtime_error(fmt::format("{} needs four numbers", attribute));
    return numbers;
}

Bitmap Render(const std::string& svg, int width, int height) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        // The text is copied first because g_error_free releases it.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }

    // Cairo may still hold pending drawing, which has to reach memory before the pixels are read.
    cairo_surface_flush(surface.get());
    // ARGB32 rows take four bytes a pixel with no gap between rows, so one pointer can walk the
    // whole surface.
    const auto* premultiplied = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    Bitmap bitmap(width, height);
    for (Pixel& pixel : bitmap.pixels) {
        const uint32_t argb = *premultiplied++;
        const uint32_t alpha = argb >> 24;
        if (alpha == 0) continue;
        // Undoes the premultiplication: a stored 64 at alpha 128 becomes 64 * 255 / 128 = 127.
        // Alpha 0 is skipped above, since it would divide by zero.
        const auto channel = [&](int shift) { return static_cast<uint8_t>((argb >> shift & 255) * 255 / alpha); };
        pixel = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    }
    return bitmap;
}

}  // namespace

Raster Raster::FromSvg(const std::string& svg) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
        const auto line = 1 + std::count(svg.begin(), svg.begin() + std::min<size_t>(parsed.offset, svg.size()), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
    }
    pugi::xml_node root = document.document_element();
    const auto [left, top, width, height] = FourNumbers(root, "viewBox");
    const float scale = root.attribute("data-scale").as_float(kDefaultScale);
    if (!(std::min({width, height, scale}) > 0) || width * scale + 2 * kPadding > engine::atlas::kPageWidth ||
        height * scale + 2 * kPadding > engine::atlas::kPageHeight)
        throw std::runtime_error("the viewBox is empty or too large");

    // Sizes are even, so that the half-size level is exact; the drawing is stretched to fill them to the edge.
    const auto pixels = [scale](float units) { return 2 * static_cast<int>(std::ceil(units * scale / 2)); };
    for (const char* name : {"width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
    root.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream stretched;
    document.save(stretched);
    // A width of 7.5 units at scale 2 asks for 15 pixels and gets 16.
    const Bitmap whole = Render(stretched.str(), pixels(width), pixels(height));

    Raster raster;
    Facts& facts = raster.facts;
    facts.tiles = root.attribute("data-tile").as_bool();
    facts.hasGreyTwin = root.attribute("data-grey").as_bool();
    if (root.attribute("data-slice")) facts.slice = FourNumbers(root, "data-slice");

    const Area ink = whole.Ink();
    // Taken from the rounded size, so these can differ from 1 / scale and from each other.
    const float unitsAcross = width / whole.width, unitsDown = height / whole.height;
    // Flips y: a viewBox of "-5 -20 10 20" gives left -5, bottom 0, right 5, top 20.
    facts.box = {left, -top - height, left + width, -top};
    facts.ink = {left + ink.left * unitsAcross, -top - ink.bottom * unitsDown, left + ink.right * unitsAcross,
                 -top - ink.top * unitsDown};

    // A border or a strip tiles along one axis only, so only a picture without blank edges wraps.
    const bool wraps = facts.tiles && ink.right - ink.left == whole.width && ink.bottom - ink.top == whole.height;
    raster.bitmap =
        whole.Cut({ink.left - kPadding, ink.top - kPadding, ink.right + kPadding, ink.bottom + kPadding}, wraps);
    // Runs after the cut so that the blank padding gets colour too.
    raster.bitmap.Bleed(kBleedReach);
    return raster;
}

// Facts is read as raw bytes, so changing its fields changes the format: raise kCacheVersion with
// it, or old files are misread.
std::optional<Raster> Raster::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto read = [&](auto* data, size_t count) {
        return in.read(reinterpret_cast<char*>(data), count * sizeof *data).good();
    };
    Raster raster;
    std::array<int, 2> size{};
    if (!read(&raster.facts, 1) || !read(&size, 1)) return std::nullopt;
    raster.bitmap = Bitmap(size[0], size[1]);
    // Reading exactly to the last byte still counts as good; one byte short does not.
    if (!read(raster.bitmap.pixels.data(), raster.bitmap.pixels.size())) return std::nullopt;
    return raster;
}

void Raster::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto write = [&](const auto* data, size_t count) {
        out.write(reinterpret_cast<const char*>(data), count * sizeof *data);
    };
    const std::array size{bitmap.width, bitmap.height};
    write(&facts, 1);
    write(&size, 1);
    write(bitmap.pixels.data(), bitmap.pixels.size());
}

}  // namespace bake
