#include "shop/stations/HaircutServer.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/core/Log.h"
#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/DialogManager.h"
#include "shell/startup/GameManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/markers/HaircutProgressbar.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Reach.h"
#include "shop/people/Room.h"
#include "shop/people/WatchArea.h"
#include "shop/staff/EmployeeHairstylist.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/IEmpolyee.h"
#include "shop/stations/OfferRate.h"

using namespace Varnik;
using namespace std::chrono_literals;

namespace {

/// A customer who ends up further than this from the chair is sent to it once more.
constexpr float kFurthestFromChair = 2;
/// A stylist called back from no further than this goes at once, whoever passes.
constexpr float kBesideHerChair = 1;
constexpr int kDancesInTen = 4;
/// How often a stylist on her way to stroll looks again at the place she is going to.
constexpr float kLookAtStrollInterval = 0.5f;
constexpr std::string_view kLookAtStroll = "LookAtStroll";
constexpr float kChatInterval = 7;
constexpr float kBubbleCheckInterval = 5;
constexpr auto kBubblePatience = 18s;

float DurationOf(const Hair& style, const Tourist& guest) {
    auto duration = static_cast<float>(style.UseTime);
    if (const EmployeeManager& staff = *EmployeeManager::Instance; staff.IsZongjianWorking()) {
        duration = duration * 100 / (staff.zongjian->CurrentRow().SkillVal1 + 100);
    }
    if (guest.GetSkillType() == Tourist::kSpeedUp) duration = guest.Skill1_RepeatAndSpeedUp(duration).second;
    return duration;
}

int64_t PriceOf(const Hair& style, const Tourist& guest) {
    int64_t price = style.Output;
    if (guest.GetSkillType() == Tourist::kMultiplePay) price = guest.Skill0_Multiple(price);
    if (BeanManager::Instance->GetAdvertisingEarningsHair(OfferGroup::GaoFeng)) price *= OfferRate(OfferGroup::GaoFeng);
    return price;
}

/// A style's picture from a list indexed by its group / 100, or null where the list has none.
const engine::Picture* PictureOf(const std::vector<const engine::Picture*>& pictures, int group) {
    const auto index = static_cast<size_t>(group / 100);
    return group >= 0 && index < pictures.size() ? pictures[index] : nullptr;
}

/// The unlocked styles that can be drawn: one without its head or its icon could be shown neither in the bubble nor
/// on the customer, and is left out rather than take a customer from the queue and fail.
std::vector<const HairBean::Hair*> DrawableStyles() {
    std::vector<const HairBean::Hair*> styles = BeanManager::Instance->GetUnlockedHair();
    std::erase_if(styles, [](const HairBean::Hair* style) {
        return !PictureOf(GameManager::Instance->Hair, style->HairGroup) ||
               !PictureOf(Res::Instance->Hairs, style->HairGroup);
    });
    return styles;
}

void ThrowExtras(const Tourist& guest, bool toRight) {
    const engine::Vec2 at = guest.node().Position();
    if (guest.GetSkillType() == Tourist::kExtraPrestige) {
        if (const int n = guest.Skill2_ExtraPrestige(); n > 0) CoinThrower::Instance->ThrowPrestige(n, at, toRight);
    } else if (guest.GetSkillType() == Tourist::kExtraGold) {
        if (const int n = guest.Skill3_ExtraRareCurrency(); n > 0)
            CoinThrower::Instance->ThrowRareCurrency(n, at, toRight);
    }
}

void Say(EmployeeHairstylist& stylist, StaffSpeech condition) {
    DialogManager::Instance->EmployeeDialogTrigger(stylist.node(), DialogManager::kAnyone, condition);
}

}  // namespace

void HaircutServer::Describe(engine::Fields& fields) {
    Server::Describe(fields);
    fields.Require("hairstylistPrefab", hairstylistPrefab);
    fields.Require("hairstylistSkins", hairstylistSkins);
    fields.Require("ChoosehairBubblePrefab", ChoosehairBubblePrefab);
    fields.Require("haircutProgressbarPrefab", haircutProgressbarPrefab);
    fields.Require("hairstylistWanderAreas", hairstylistWanderAreas);
    if (hairstylistSkins.size() != services.size()) fields.Fail("each chair needs one of hairstylistSkins");
}

void HaircutServer::Start() {
    InitServices();
    StartRoutine(LetIdleStylistsChat());
    StartRoutine(PointAtForgottenBubbles());
}

void HaircutServer::SetLevel(Service& chair, int level) {
    Server::SetLevel(chair, level);
    if (level <= 0 || workTables.contains(chair.serviceId)) return;

    auto& stylist = hairstylistPrefab.Instantiate<EmployeeHairstylist>(node());
    const size_t place = std::ranges::find(services, engine::Ref(chair)) - services.begin();
    stylist.character->avatar->skAnim->SetSkin(hairstylistSkins.at(place));
    stylist.node().SetPosition(chair.workerPosition->Position());
    stylist.character->SetDestination(chair.workerPosition->Position());
    workTables[chair.serviceId] = stylist;
}

EmployeeHairstylist& HaircutServer::StylistOf(const Service& chair) const { return *workTables.at(chair.serviceId); }

void HaircutServer::Update() {
    if (!CanTakeGuest()) return;
    const auto* drawn = CollectionExtensions::Random(DrawableStyles());
    const Hair* style = drawn ? DataManager::Instance->GetHair(drawn->HairGroup, drawn->HairLevel()) : nullptr;
    const std::optional<Booking> booking = style ? TakeNextGuest() : std::nullopt;
    if (!booking) return;

    const auto& [chair, guest] = *booking;
    const Haircut cut{.chair = chair,
                      .guest = guest,
                      .stylist = StylistOf(chair),
                      .hair = PictureOf(GameManager::Instance->Hair, style->Group),
                      .icon = PictureOf(Res::Instance->Hairs, style->Group),
                      .duration = DurationOf(*style, guest)};
    chair.RegisterWork(guest, cut.duration, GetServiceFunc(cut), GetCompleteServiceFunc(cut), PriceOf(*style, guest),
                       GetFinishSessionFunc(cut));
    StartRoutine(BringToChair(cut));
}

engine::Routine HaircutServer::BringToChair(Haircut cut) {
    const engine::Signal<int> stylistIsBack = HairstylistReturnAsync(*cut.chair);
    const engine::Signal<int> guestIsThere = GuestArriveAsync(*cut.guest, *cut.chair);
    co_await stylistIsBack;
    co_await guestIsThere;
    WaitPlayerChooseHairstyle(cut);
}

engine::Signal<int> HaircutServer::HairstylistReturnAsync(Service& chair) {
    engine::Signal<int> arrived;
    AbstractCharacter& stylist = *StylistOf(chair).character;
    stylist.avatar->autoSwitchIdleWalk = true;  // Cuts a dance short.
    const engine::Vec2 place = chair.workerPosition->Position();
    const auto goBack = [this, &chair, &stylist, place, arrived] {
        stylist.SetDestination(place, {this, [arrived] { arrived.Complete(1); }}, BeyondTheNearerEnd(chair));
    };
    // Called back from afar while someone close by walks or sets out her way, as another stylist called back at the
    // same moment, she stops and lets them go first, rather than walk round the row's end in step with one face
    // behind the other.
    if (engine::Distance(stylist.node().Position(), place) > kBesideHerChair) {
        if (!stylist.IsReachedEndofCurrentPath()) stylist.SetDestination(stylist.node().Position());
        stylist.SetOutAfterPassers(place, {this, goBack});
    } else {
        goBack();
    }
    return arrived;
}

engine::Signal<int> HaircutServer::GuestArriveAsync(Tourist& guest, Service& idleService) {
    engine::Signal<int> arrived;
    const engine::Vec2 seat = idleService.guestPsotion->Position();
    const engine::Action finish{this, [arrived] { arrived.Complete(1); }};
    const auto checkArrival = [&guest, seat, finish] {
        if (engine::Distance(guest.node().Position(), seat) <= kFurthestFromChair) return finish();
        guest.character->SetDestination(seat, finish);
        engine::log::Debug("内部寻路错误,重试一次");
    };
    guest.character->SetDestination(seat, {&guest, checkArrival});
    return arrived;
}

void HaircutServer::WaitPlayerChooseHairstyle(const Haircut& cut) {
    cut.guest->PlaySitDown();
    cut.stylist->character->avatar->ForceFlipX(1);

    const AppointmentTask* task = DataManager::Instance->PickAppointmentTask(cut.guest->groupId);
    if (!task) {
        CreateHairstyleBubble(cut);
        Say(*cut.stylist, StaffSpeech::AwaitingChoice);
        return;
    }

    engine::log::Debug("触发预约任务");
    const auto goOn = [this, cut] {
        cut.guest->HideFingerTip();
        CreateHairstyleBubble(cut);
    };
    const auto offer = [context = AppointmentTaskContext{task, {this, goOn}}] {
        UIManagers::Instance->ShowWindow("", "ReservationTaskPanel", context);
    };
    cut.guest->ShowFingerTip(FingerStyle::Bang, {this, offer});
}

void HaircutServer::CreateHairstyleBubble(const Haircut& cut) {
    auto& bubble = ChoosehairBubblePrefab.Instantiate<ChoosehairBubble>();
    bubbleRecordDic.push_back({bubble, engine::Clock::Now()});
    bubble.Init(*cut.guest, cut.icon, {cut.chair.Get(), &Service::StartWork});
}

HaircutServer& HaircutServer::Main() { return GameContext::ctx->barberServer->node().Require<HaircutServer>(); }

const std::vector<ChoosehairBubble::Record>& HaircutServer::OpenBubbles() {
    std::erase_if(bubbleRecordDic, [](const ChoosehairBubble::Record& open) { return !open.bubble; });
    return bubbleRecordDic;
}

void HaircutServer::OnAutoConfirmStart() {
    for (const auto& open : OpenBubbles()) open.bubble->StartAutoConfirm();
}

engine::Action HaircutServer::GetServiceFunc(const Haircut& cut) {
    const auto begin = [this, cut] {
        cut.guest->PlayCutHair();
        cut.stylist->PlayCutHair();
        CreateHaircutProgressbar(*cut.guest, cut.duration);
    };
    return {this, begin};
}

void HaircutServer::CreateHaircutProgressbar(Tourist& t, float duration) {
    haircutProgressbarPrefab.Instantiate<HaircutProgressbar>().Init(t.node(), duration);
}

engine::Action HaircutServer::GetCompleteServiceFunc(const Haircut& cut) {
    const auto reveal = [cut] {
        cut.guest->SetHair(cut.hair);
        ThrowExtras(*cut.guest, cut.chair->isMoneyJumpToRight);
        cut.stylist->StopWork();
        Say(*cut.stylist, StaffSpeech::CutFinished);
        DialogManager::Instance->BarberServiceCompleteTrigger(*cut.guest);
    };
    return {this, reveal};
}

engine::Action HaircutServer::GetFinishSessionFunc(const Haircut& cut) {
    const auto getUp = [this, cut] {
        cut.guest->character->CarryOn();
        cut.guest->AutoIdlWalk();
        if (queue->QueueCount() > 0) return;
        // She stays by her chair until her customer, who gets up now, and whoever else walks close by have gone on,
        // rather than walk off among them and make a knot before the chairs. The place is chosen as she sets out,
        // clear of where any who set out meanwhile are going; called back to the chair before then, she goes at once.
        const auto setOut = [this, cut] { HairstylistWander(*cut.chair, StrollPlaceFor(*cut.stylist)); };
        cut.stylist->character->SetOutWhenQuiet({this, setOut});
    };
    return {this, getUp};
}

bool HaircutServer::IsStylistGoingTo(engine::Vec2 spot) const {
    return std::ranges::any_of(workTables, [spot](const auto& table) {
        const EmployeeHairstylist* stylist = table.second.Get();
        return stylist && stylist->node().IsActive() && Crowds(spot, stylist->character->navAgent->destination);
    });
}

engine::Vec2 HaircutServer::StrollPlaceFor(const EmployeeHairstylist& stylist,
                                           std::span<const engine::Vec2> alsoTaken) const {
    std::vector<engine::Vec2> taken(alsoTaken.begin(), alsoTaken.end());
    for (const auto& [id, other] : workTables) {
        if (other && other.Get() != &stylist) taken.push_back(other->character->navAgent->destination);
    }
    // The shift workers too, as the cashier at a coin in front of the corner, and whoever stands aside by the mouth of
    // the right arch, at the top of the right aisle, while someone comes down it.
    const auto heed = [&taken](const AbstractCharacter& walker) {
        taken.push_back(walker.navAgent->StandsAsideAt().value_or(walker.navAgent->destination));
    };
    if (EmployeeManager::Instance) {
        for (const auto& worker : EmployeeManager::Instance->employees) {
            const auto* walker =
                worker && worker->node().IsActive() ? worker->node().Get<AbstractCharacter>() : nullptr;
            if (walker) heed(*walker);
        }
    }
    if (TouristsManager::Instance) {
        for (const auto& customer : *TouristsManager::Instance) {
            if (customer && customer->character->navAgent->StandsAsideAt()) heed(*customer->character);
        }
    }
    return WatchArea::RoomiestPosIn(hairstylistWanderAreas, taken);
}

// On the way she looks again every half second: where someone has come to stand on her place since she set out, as a
// customer who stands aside by the right arch's mouth for whoever comes down it, she strolls elsewhere rather than
// onto them. Sent anywhere else meanwhile, as back to her chair, she stops looking.
void HaircutServer::HairstylistWander(Service& chair, engine::Vec2 dest) {
    EmployeeHairstylist& stylist = StylistOf(chair);
    const auto maybeDance = [&stylist] {
        if (engine::Random::Int(0, 9) < kDancesInTen) stylist.Dance();
    };
    stylist.character->SetDestination(dest, {&stylist, maybeDance}, BeyondTheNearerEnd(chair));
    const auto lookAgain = [this, &chair, &stylist, dest] {
        const PathAgent& legs = *stylist.character->navAgent;
        if (legs.destination != dest || legs.IsReachedEndofCurrentPath()) return stylist.CancelInvoke(kLookAtStroll);
        if (!SomeoneStandsAt(dest, legs)) return;
        if (const engine::Vec2 elsewhere = StrollPlaceFor(stylist, std::span(&dest, 1)); !Crowds(elsewhere, dest))
            HairstylistWander(chair, elsewhere);
    };
    stylist.CancelInvoke(kLookAtStroll);
    stylist.InvokeRepeating(kLookAtStroll, kLookAtStrollInterval, kLookAtStrollInterval, {&stylist, lookAgain});
}

std::vector<engine::Box> HaircutServer::BeyondTheNearerEnd(const Service& chair) const {
    const engine::Vec2 place = chair.workerPosition->Position();
    for (const engine::Aisle* aisle : engine::World::Get().Scene().GetAll<engine::Aisle>()) {
        const engine::Box before = aisle->Bounds();
        if (!before.Contains(place)) continue;
        // The floor before the row, from a step beyond her place on to the far end and down to the street.
        constexpr float kStep = 0.45f, kFar = 1000;
        if (place.x < before.Center().x) return {{{place.x + kStep, -kFar}, {kFar, before.max.y}}};
        return {{{-kFar, -kFar}, {place.x - kStep, before.max.y}}};
    }
    return {};
}

engine::Routine HaircutServer::LetIdleStylistsChat() {
    while (true) {
        co_await engine::Seconds{kChatInterval};
        if (const Service* chair = GetAvaliableService()) Say(StylistOf(*chair), StaffSpeech::Idle);
    }
}

engine::Routine HaircutServer::PointAtForgottenBubbles() {
    while (true) {
        co_await engine::Seconds{kBubbleCheckInterval};
        // The tutorial has a finger of its own.
        if (ChoosehairBubble::IsFingerTipShowing() || GuideManager::Instance->RunGuide) continue;
        for (const auto& [bubble, shownAt] : OpenBubbles()) {
            if (engine::Clock::Now() - shownAt < kBubblePatience) continue;
            ChoosehairBubble::ShowFingerTip(*bubble);
            break;
        }
    }
}
