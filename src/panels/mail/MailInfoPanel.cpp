/*
 * Shows one letter in full. Init looks up the widgets once, and UpdateUI fills them from the row
 * given as the argument: the type selects the paper, the ID the picture, and ShowAward the award's
 * icon and number.
 */
#include "panels/mail/MailInfoPanel.h"

#include "data/Codes.h"
#include "data/Res.h"
#include "data/config/TaskRecords.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "shell/widgets/Multilingual.h"

namespace Varnik {
namespace {

// The values of `Letter::Type`.

void ShowPicture(engine::Image& image, const engine::Picture* picture) {
    image.picture = picture;
    // Sizes the image to its new picture; otherwise the picture would be stretched into the size
    // of the one before.
    image.SetNativeSize();
}

}  // namespace

void MailInfoPanel::Describe(engine::Fields& fields) {
    fields.Require("miji", miji);
    fields.Require("xinjian", xinjian);
}

void MailInfoPanel::Init() {
    background = node().Require<engine::Image>();
    icon = node().Require<engine::Image>("Icon");
    description = node().Require<Multilingual>("Description");
    awardIcon = node().Require<engine::Image>("PrestigeInfo/Icon");
    awardNum = node().Require<Multilingual>("PrestigeInfo/Number");
}

void MailInfoPanel::UpdateUI() {
    const Letter& letter = RowArgument<Letter>();
    // A letter of neither type keeps the background that is already there.
    if (letter.Type == LetterType::Story) ShowPicture(*background, xinjian);
    if (letter.Type == LetterType::SecretBook) ShowPicture(*background, miji);
    ShowPicture(*icon, Res::Instance->GetLetterSprite(letter.ID));
    description->SetKey(letter.Description);
    ShowAward(letter);
}

void MailInfoPanel::ShowAward(const Letter& letter) {
    // Prestige takes precedence over currency: a row with 5 prestige and 100 silver shows the
    // prestige picture and the number 5.
    const bool isPrestige = letter.AwardPrestige != 0;
    if (isPrestige) {
        ShowPicture(*awardIcon, Currencies::Picture(CurrencyCode::Prestige));
    } else if (letter.CurrencyType == CurrencyCode::Silver || letter.CurrencyType == CurrencyCode::Gold) {
        ShowPicture(*awardIcon, Currencies::Picture(letter.CurrencyType));
    }
    awardNum->SetKey(isPrestige ? letter.AwardPrestige : letter.AwardCurrency);
}

}  // namespace Varnik
