#include "panels/reservations/ReservationAwards.h"

#include "data/config/TaskRecords.h"
#include "panels/common/Currencies.h"
#include "shell/widgets/ImageText.h"

using Varnik::ImageText;

void ShowReservationAwards(const engine::Node& group, const AppointmentTask& task) {
    group.Require<ImageText>("Award_1").SetInfo(task.AwardPrestige, Currencies::Picture(CurrencyCode::Prestige));
    group.Require<ImageText>("Award_2").SetInfo(task.AwardCurrency, Currencies::Picture(task.CurrencyType));
}
