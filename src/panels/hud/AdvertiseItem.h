#pragma once

#include <vector>

#include "engine/scene/Component.h"

struct Advertise;

namespace engine {
class Image;
struct Picture;
}  // namespace engine

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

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
    engine::Ref<Varnik::Multilingual> Name, description;
    engine::Ref<Varnik::ImageText> UnlcokInf;
    engine::Ref<engine::Node> Used, Finished;
    engine::Ref<engine::Image> Icon;
    std::vector<engine::Ref<Varnik::Multilingual>> Information;
};
