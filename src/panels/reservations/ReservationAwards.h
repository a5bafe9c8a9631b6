#pragma once

#include "engine/scene/Node.h"

struct AppointmentTask;

/// Shows a reservation's prestige and money in the children "Award_1" and "Award_2" of `group`.
void ShowReservationAwards(const engine::Node& group, const AppointmentTask& task);
