#pragma once

#include <span>

#include "data/CollectionExtensions.h"
#include "engine/Device.h"
#include "engine/scene/Node.h"

/// Questions about the platform and the pointer, and switching groups of nodes.
namespace Tools {

inline bool IsAndroid() { return engine::Device::Get().platform == engine::Platform::Android; }
inline bool IsiOS() { return engine::Device::Get().platform == engine::Platform::iOS; }
inline bool IsMobile() { return IsAndroid() || IsiOS(); }

/// Whether the mouse, or on a phone the first finger, is over the interface.
bool IsPointerOverUI();

using Nodes = std::span<const engine::Ref<engine::Node>>;

/// Switches the first group on, then the second off.
void Switch(Nodes on, Nodes off);
/// Switches one node on and the others off.
void ShowOnly(const engine::Ref<engine::Node>& shown, Nodes all);

template <class List>
void KnuthDurstenfeldShuffle(List& list) {
    CollectionExtensions::Shuffle(list);
}

}  // namespace Tools
