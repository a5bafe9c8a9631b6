#pragma once

/// The prayers that the wishing well still allows today.
struct ParyContext {
    static constexpr int kFree = 0;
    static constexpr int kVideo = 1;

    int Type = kFree;
    int Count = 0;
    int MaxCount = 0;
};
