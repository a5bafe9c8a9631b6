#pragma once

#include <vector>

#include "engine/scene/Component.h"

struct Advertise;

namespace engine {
struct Picture;
}

namespace Varnik {
class Multilingual;
}

/// One level in the list of promotions: what it is, whom it draws, and the prestige that it takes.
class AdvertiseItem : public engine::Component {
public:
    void SetData(const Advertise& row);

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void ShowInformation(const Advertise& row);

    /// By level: its picture, and the one that is shown, greyed, until it is reached.
    std::vector<const engine::Picture*> Icons, DesIcons;
    std::vector<engine::Ref<Varnik::Multilingual>> Information;
};
