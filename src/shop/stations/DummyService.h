#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The dashed spot where a seat could be. A tap offers the seat for sale.
class DummyService : public engine::Component {
public:
    void Init(std::string id) { groupId = std::move(id); }

    std::string groupId;

private:
    void OnPointerUp() override;
};
