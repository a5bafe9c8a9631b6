#pragma once

struct AppointmentTask;

namespace Varnik {
class ImageText;
}

/// Shows a reservation's prestige and money, each beside its currency's picture.
void ShowReservationAwards(const AppointmentTask& task, Varnik::ImageText& prestige, Varnik::ImageText& money);
