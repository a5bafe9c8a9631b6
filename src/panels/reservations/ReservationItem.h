#pragma once

#include "data/Utils.h"
#include "engine/scene/Component.h"

struct AppointmentTask;

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnik {
struct AppointmentTaskBean;
class ImageText;
class Multilingual;
}  // namespace Varnik

/// A row of the task window that counts a reservation down, and lets a video skip its last minutes.
class ReservationItem : public engine::Component {
public:
    void SetData(const Varnik::AppointmentTaskBean& bean);
    void VidwAdForSpeed();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void ShowCountdown();

    // Only a video that was watched to the end changes anything.
    static void ReservationAdStartHandler() {}
    static void ReservationAdFailedHandler() {}
    static void ReservationAdCompletehandler(int id);

    engine::Ref<Varnik::Multilingual> title, taskInfo;
    engine::Ref<engine::Image> icon;
    engine::Ref<Varnik::ImageText> awardPrestige, awardCurrency;
    engine::Ref<engine::Image> progressFC;
    engine::Ref<Varnik::Multilingual> progressTxt;
    /// Covers the video button until it may be pressed.
    engine::Ref<engine::Image> viewADDisable;
    engine::Ref<engine::Button> viewADEnable;
    const Varnik::AppointmentTaskBean* appointmentBean = nullptr;
    const AppointmentTask* appointmentData = nullptr;
    Varnik::Utils::SecondBeat delta{true};
    engine::Ref<engine::Node> finishedMark;
};
