#include "shell/widgets/ImageText.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/widgets/Multilingual.h"

namespace Varnik {

Multilingual& ImageText::Label() const { return node().Require<Multilingual>("MultilingualTxt"); }

void ImageText::SetInfo(Phrase text, const engine::Picture* sprite, bool isSetNSize) {
    SetString(std::move(text));
    auto& image = node().Require<engine::Image>("Image");
    image.node().SetActive(sprite != nullptr);
    if (!sprite) return;
    image.picture = sprite;
    if (isSetNSize) image.SetNativeSize();
}

void ImageText::SetString(Phrase text) { Label().SetKey(std::move(text)); }
void ImageText::SetColor(engine::Color color) { Label().GetText().color = color; }

}  // namespace Varnik
