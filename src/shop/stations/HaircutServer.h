#pragma once

#include <span>
#include <unordered_map>

#include "engine/time/Signal.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/stations/Server.h"

struct AppointmentTask;
class EmployeeHairstylist;
class WatchArea;

/// The haircut chairs, each with its stylist. Every customer starts in this station's queue.
class HaircutServer : public Server {
public:
    /// The argument of the reservation windows.
    struct AppointmentTaskContext {
        const AppointmentTask* task = nullptr;
        /// Run after the window's confirm button.
        engine::Action OnTaskConfirm;
    };

    /// The shop's haircut station, which is the scene context's barber station.
    static HaircutServer& Main();

    void SetLevel(Service& chair, int level) override;

    /// The style bubbles that wait for a tap, oldest first.
    const std::vector<ChoosehairBubble::Record>& OpenBubbles();
    /// Makes every open bubble confirm itself shortly: the apprentice has come to work.
    void OnAutoConfirmStart();
    /// Whether a stylist is going to, or stands at, a spot that crowds `spot`.
    bool IsStylistGoingTo(engine::Vec2 spot) const;
    /// Somewhere to stroll to, as far as the corners allow from where the other stylists and the shift workers stand
    /// or are going, from whoever stands aside by an arch meanwhile, and from the places `alsoTaken`.
    engine::Vec2 StrollPlaceFor(const EmployeeHairstylist& stylist, std::span<const engine::Vec2> alsoTaken = {}) const;
    /// Sends the chair's stylist to stroll at `dest`, where she may dance. On the way she looks again every half
    /// second, and strolls elsewhere where someone has come to stand there meanwhile.
    void HairstylistWander(Service& chair, engine::Vec2 dest);

private:
    /// One customer's turn in a chair.
    struct Haircut {
        engine::Ref<Service> chair;
        engine::Ref<Tourist> guest;
        engine::Ref<EmployeeHairstylist> stylist;
        const engine::Picture* hair;
        const engine::Picture* icon;
        float duration;
    };

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    // A haircut, step by step.
    engine::Routine BringToChair(Haircut cut);
    engine::Signal<int> HairstylistReturnAsync(Service& chair);
    engine::Signal<int> GuestArriveAsync(Tourist& guest, Service& idleService);
    void WaitPlayerChooseHairstyle(const Haircut& cut);
    void CreateHairstyleBubble(const Haircut& cut);
    engine::Action GetServiceFunc(const Haircut& cut);
    void CreateHaircutProgressbar(Tourist& t, float duration);
    engine::Action GetCompleteServiceFunc(const Haircut& cut);
    engine::Action GetFinishSessionFunc(const Haircut& cut);
    /// What a stylist whose place lies in the aisle before a row keeps off on her ways to and from her strolls: the
    /// floor before the row beyond her place from its nearer end, so that she goes round that end and along the way
    /// behind the row rather than before the other chairs of her row. Nothing for a stylist of the back row.
    std::vector<engine::Box> BeyondTheNearerEnd(const Service& chair) const;

    engine::Routine LetIdleStylistsChat();
    engine::Routine PointAtForgottenBubbles();
    EmployeeHairstylist& StylistOf(const Service& chair) const;

    engine::Prefab hairstylistPrefab, ChoosehairBubblePrefab, haircutProgressbarPrefab;
    /// One for each chair.
    std::vector<std::string> hairstylistSkins;
    std::vector<engine::Ref<WatchArea>> hairstylistWanderAreas;
    /// The stylists, by their chair's `serviceId`.
    std::unordered_map<std::string, engine::Ref<EmployeeHairstylist>> workTables;
    /// Every bubble shown, with the time it was shown, while it lasts. A confirmed bubble is destroyed.
    std::vector<ChoosehairBubble::Record> bubbleRecordDic;
};
