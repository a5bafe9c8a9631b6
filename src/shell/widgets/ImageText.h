#pragma once

#include "engine/scene/Component.h"
#include "shell/widgets/Phrase.h"

namespace engine {
class Image;
struct Picture;
}  // namespace engine

namespace Varnik {

class Multilingual;

/// A localised text ("MultilingualTxt") with an optional picture ("Image"), such as a price with its coin.
class ImageText : public engine::Component {
public:
    void SetInfo(Phrase text, const engine::Picture* sprite, bool isSetNSize = false);
    void SetString(Phrase text);
    void SetColor(engine::Color color);

private:
    void Describe(engine::Fields& fields) override;

    engine::Ref<Multilingual> Text;
    engine::Ref<engine::Image> Image;
};

}  // namespace Varnik
