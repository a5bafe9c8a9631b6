#pragma once

#include "shell/windows/Windows.h"

struct AppointmentTask;

namespace Varnik {
struct AppointmentTaskBean;
class ImageText;
class Multilingual;
}  // namespace Varnik

/// A customer speaks about a reservation, which the button accepts or, once it has finished, claims.
/// The argument is a `HaircutServer::AppointmentTaskContext`.
class ReservationWindow : public Varnik::Windows {
public:
    void OnConfirm();

private:
    enum class Stage { Idle, Running, Finished };

    void Init() final;
    void UpdateUI() final;
    /// Whether prestige icons fly even when the award holds no prestige.
    virtual bool AlwaysFliesPrestige() const = 0;

    Stage CurrentStage() const;
    void Accept();
    void Claim();

    engine::Ref<Varnik::Multilingual> title, taskInfo, npcName;
    engine::Ref<Varnik::ImageText> awardPrestige, awardCurrency;
    engine::Ref<Varnik::Multilingual> finishTime;
    engine::Ref<engine::Button> confirm;
    engine::Ref<Varnik::Multilingual> confirmTxt;
    Varnik::AppointmentTaskBean* bean = nullptr;
    const AppointmentTask* task = nullptr;
    engine::Action appointmentTaskConfirm;
    engine::Ref<engine::Image> portrait;
};

/// Opened by a tap on a customer in the chair who has a reservation to offer.
class ReservationTaskPanel : public ReservationWindow {
    bool AlwaysFliesPrestige() const override { return false; }
};

/// Opens by itself when a reservation has finished.
class ReservationGetPanel : public ReservationWindow {
    bool AlwaysFliesPrestige() const override { return true; }
};
