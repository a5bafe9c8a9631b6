#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace Varnik {
struct ProductBean;
}

/// A saved product on the shelf, and the node that draws it.
struct SceneProduct {
    engine::Ref<engine::Node> product;
    std::shared_ptr<const Varnik::ProductBean> bean;
    /// It has left the shelf, and its node is destroyed.
    bool isFinished = false;
};
