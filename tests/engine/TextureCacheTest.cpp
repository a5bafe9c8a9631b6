#include "engine/gfx/TextureCache.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <utility>

namespace engine {
namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    /// Draws a frame of these pictures, in this order; answers how many were uploaded.
    size_t Frame(const std::vector<const Picture*>& drawn) {
        do {
            cache.BeginPass();
            isComplete = true;
            for (const Picture* picture : drawn) isComplete &= cache.Place(*picture).has_value();
        } while (cache.MakeRoom());
        return std::exchange(cache.uploads, {}).size();
    }

    /// Of pictures of which four fill a page, and so 24 the texture: the first `steady` and the one numbered `passing`.
    size_t Frame(size_t steady, size_t passing = 0) {
        std::vector<const Picture*> drawn;
        for (size_t i = 0; i < steady; ++i) drawn.push_back(&Quarter(i));
        drawn.push_back(&Quarter(passing));
        return Frame(drawn);
    }

    const Picture& Quarter(size_t number) {
        while (quarters_.size() <= number)
            quarters_.push_back({.number = quarters_.size(), .texelWidth = 680, .texelHeight = 768});
        return quarters_[number];
    }

    /// Pictures live as long as the game, so that the cache may keep them.
    const Picture& Make(int width, int height) {
        return pictures_.emplace_back(
            Picture{.number = 1000 + pictures_.size(), .texelWidth = width, .texelHeight = height});
    }

    TextureCache cache;
    bool isComplete = false;

private:
    std::deque<Picture> quarters_, pictures_;
};

TEST_F(TextureCacheTest, WhatStaysOnScreenIsNotUploadedAgainAsOtherPicturesPassThrough) {
    EXPECT_EQ(Frame(16), 16u);
    for (size_t passing = 16; passing < 100; ++passing) {
        EXPECT_EQ(Frame(16, passing), 1u);
        EXPECT_TRUE(isComplete);
    }
}

TEST_F(TextureCacheTest, AFrameThatCannotFitDoesNotRefillTheTextureOverAndOver) {
    Frame(30);
    for (int frame = 0; frame < 60; ++frame) EXPECT_EQ(Frame(30), 0u);
    for (int frame = 0; frame < 120; ++frame) Frame(0, 40);
    EXPECT_TRUE(isComplete);
}

// A floor of many small pictures that is always drawn, under windows of large ones that come and go.
TEST_F(TextureCacheTest, AWindowThatOpensOverAFullTextureEmptiesAPageOrTwoAndShowsWhole) {
    std::mt19937 random(7);
    const auto side = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random) & ~1; };
    std::vector<const Picture*> floor;
    for (int i = 0; i < 260; ++i) floor.push_back(&Make(side(30, 260), side(20, 280)));
    for (int window = 0; window < 12; ++window) {
        std::vector<const Picture*> drawn = floor;
        for (int i = 0; i < 12; ++i) drawn.push_back(&Make(side(500, 600), side(360, 440)));
        const int64_t emptiedBefore = cache.PagesEmptied();
        Frame(drawn);
        EXPECT_TRUE(isComplete) << window;
        EXPECT_LE(cache.PagesEmptied() - emptiedBefore, 2) << window;
        EXPECT_EQ(Frame(drawn), 0u) << window;
    }
}

}  // namespace
}  // namespace engine
