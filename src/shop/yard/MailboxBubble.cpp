/*
 * Lets one bubble serve two purposes, as Show swaps its picture and its click action together.
 * Collecting a parcel pays the letter's rewards, empties the pocket and turns the bubble back into
 * the offer of a trip.
 */
#include "shop/yard/MailboxBubble.h"

#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/CanvasM.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void MailboxBubble::Describe(engine::Fields& fields) {
    FloorMarker::Describe(fields);
    fields.Require("image", image);
    fields.Require("cargo", cargo);
    fields.Require("letter", letter);
}

void MailboxBubble::ShowLetter() {
    Show(letter, {this, [] { UIManagers::Instance->ShowPostManPanel(); }});
}

void MailboxBubble::ShowCargo() { Show(cargo, {this, &MailboxBubble::CollectParcel}); }

void MailboxBubble::Show(const engine::Picture* picture, engine::Action click) {
    image->picture = picture;
    image->SetNativeSize();
    OnClick = std::move(click);
}

void MailboxBubble::CollectParcel() {
    BeanManager& beans = *BeanManager::Instance;
    // With no letter to be had, the pocket and the bubble stay as they are.
    const Letter* mail = beans.RandomLetter(beans.GetPostManPocket());
    if (!mail) return;
    engine::log::Debug("信件：{0}", mail->Name);

    Pay(CurrencyCode::Prestige, mail->AwardPrestige);
    // A currency type other than gold is paid as silver.
    Pay(mail->CurrencyType == CurrencyCode::Gold ? CurrencyCode::Gold : CurrencyCode::Silver, mail->AwardCurrency);
    // A delivery only pays; other letters are also recorded as received and shown.
    if (mail->Type != LetterType::Delivery) {
        beans.SetHadLetter(mail->ID);
        UIManagers::Instance->ShowOverCurrent("MailInfoPanel", mail);
    }
    // Has to follow the draw above, which reads the pocket.
    beans.ClearPostManPocket();
    engine::log::Debug("领取物资");
    ShowLetter();
}

void MailboxBubble::Pay(int currency, int amount) {
    if (amount == 0) return;
    BeanManager::Instance->AddPlayerCurrency(currency, amount);
    CanvasM::Instance->FlyReward(currency, node(), amount);
}
