/*
 * Fills a label and its picture together. The text goes through `Multilingual` as a phrase, so it
 * follows the language, and the picture's node is on only while there is a sprite.
 */
#include "shell/widgets/ImageText.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/widgets/Multilingual.h"

namespace Varnik {

// Not at waking, since a closed window is filled before that.
void ImageText::Describe(engine::Fields&) {
    Text = node().Require<Multilingual>("MultilingualTxt");
    Image = node().Find<engine::Image>("Image");
}

void ImageText::SetInfo(Phrase text, const engine::Picture* sprite, bool isSetNSize) {
    SetString(std::move(text));
    Image->node().SetActive(sprite != nullptr);
    // The former picture stays assigned, but its node is now off.
    if (!sprite) return;
    Image->picture = sprite;
    if (isSetNSize) Image->SetNativeSize();
}

void ImageText::SetString(Phrase text) { Text->SetKey(std::move(text)); }
void ImageText::SetColor(engine::Color color) { Text->GetText().color = color; }

}  // namespace Varnik
