/*
 * Reads a main task's kind from its numeric text, parsed anew on each call.
 */
#include "data/config/TaskRecords.h"

#include "engine/core/Strings.h"

MainTaskType MainTask::Kind() const { return static_cast<MainTaskType>(engine::ParseInt(FinishedType)); }
