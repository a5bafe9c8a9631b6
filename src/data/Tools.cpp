/*
 * Tells whether the pointer is over the interface and switches groups of nodes on and off, passing
 * over null references.
 */
#include "data/Tools.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace Tools {

bool IsPointerOverUI() {
    if (IsMobile() && engine::Input::Touches().empty()) return false;
    return engine::Pointer::IsPointerOverUI();
}

void Switch(Nodes on, Nodes off) {
    for (const auto& node : on) {
        if (node) node->SetActive(true);
    }
    // With no node to spare, this switches the whole group off.
    ShowOnly(nullptr, off);
}

void ShowOnly(const engine::Ref<engine::Node>& shown, Nodes all) {
    if (shown) shown->SetActive(true);
    for (const auto& node : all) {
        if (node && node != shown) node->SetActive(false);
    }
}

}  // namespace Tools
