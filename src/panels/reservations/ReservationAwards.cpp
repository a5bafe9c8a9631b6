/*
 * Fills both award labels from one configuration row; the prestige picture is fixed, while the
 * money's follows the row's CurrencyType.
 */
#include "panels/reservations/ReservationAwards.h"

#include "data/config/TaskRecords.h"
#include "panels/common/Currencies.h"
#include "shell/widgets/ImageText.h"

using Varnik::ImageText;

void ShowReservationAwards(const AppointmentTask& task, ImageText& prestige, ImageText& money) {
    prestige.SetInfo(task.AwardPrestige, Currencies::Picture(CurrencyCode::Prestige));
    money.SetInfo(task.AwardCurrency, Currencies::Picture(task.CurrencyType));
}
