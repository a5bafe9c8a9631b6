#include "engine/gfx/TextureCache.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

/// Pictures of which four fill a page, and so 24 the texture.
class TextureCacheTest : public ::testing::Test {
protected:
    /// Draws a frame of the first `steady` pictures and the one numbered `passing`; answers how many were uploaded.
    size_t Frame(size_t steady, size_t passing = 0) {
        do {
            cache.BeginPass();
            isComplete = true;
            for (size_t i = 0; i <= steady; ++i) {
                const Picture picture{.number = i < steady ? i : passing, .texelWidth = 680, .texelHeight = 768};
                isComplete &= cache.Place(picture).has_value();
            }
        } while (cache.MakeRoom());
        return std::exchange(cache.uploads, {}).size();
    }

    TextureCache cache;
    bool isComplete = false;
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

}  // namespace
}  // namespace engine
