#pragma once

#include <vector>

#include "data/Utils.h"
#include "engine/scene/Component.h"

struct OfferBuff;

namespace Varnik {
class Multilingual;
}

/// Lists the offer buffs that are running, each with its countdown, and ends them when their time is up.
class BufferPanel : public engine::Component {
private:
    struct Row {
        const OfferBuff& buff;
        engine::Ref<engine::Node> gameObject;
        engine::Ref<Varnik::Multilingual> time;
    };

    void Start() override;
    void Update() override;
    static void Refresh(const Row& row);

    /// The first refresh is due at once.
    Varnik::Utils::SecondBeat delay{true};
    std::vector<Row> rows;
};
