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
constexpr int kStory = 1;
constexpr int kSecretBook = 2;

}  // namespace

void MailInfoPanel::Describe(engine::Fields& fields) {
    fields.Require("miji", miji);
    fields.Require("xinjian", xinjian);
}

void MailInfoPanel::UpdateUI() {
    const Letter& letter = RowArgument<Letter>();
    if (letter.Type == kStory) ShowPicture(".", xinjian);
    if (letter.Type == kSecretBook) ShowPicture(".", miji);
    ShowPicture("Icon", Res::Instance->GetLetterSprite(letter.ID));
    node().Require<Multilingual>("Description").SetKey(letter.Description);
    ShowAward(letter);
}

void MailInfoPanel::ShowPicture(std::string_view path, const engine::Picture* picture) {
    auto& image = node().Require<engine::Image>(path);
    image.picture = picture;
    image.SetNativeSize();
}

void MailInfoPanel::ShowAward(const Letter& letter) {
    const bool isPrestige = letter.AwardPrestige != 0;
    if (isPrestige) {
        ShowPicture("PrestigeInfo/Icon", Currencies::Picture(CurrencyCode::Prestige));
    } else if (letter.CurrencyType == CurrencyCode::Silver || letter.CurrencyType == CurrencyCode::Gold) {
        ShowPicture("PrestigeInfo/Icon", Currencies::Picture(letter.CurrencyType));
    }
    node()
        .Require<Multilingual>("PrestigeInfo/Number")
        .SetKey(isPrestige ? letter.AwardPrestige : letter.AwardCurrency);
}

}  // namespace Varnik
