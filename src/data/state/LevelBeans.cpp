/*
 * Sets the levels and flags of the saved records and announces each change as text through the
 * data-changed event. The constructors go through the same setters, so building a record raises
 * its events too, before the caller has the record.
 */
#include "data/state/LevelBeans.h"

#include "data/BoolText.h"
#include "data/GameEvents.h"
#include "data/GroupLevel.h"
#include "data/state/Saved.h"

namespace Varnik {

AdornBean::AdornBean(int group, int level) {
    // The group has to be set before the level, because the setter puts it in the event's text;
    // the other way round, the event would name group 0.
    AdornEntity.AdornGroup = group;
    AdornEntity.SetAdornLevel(level);
}

void AdornBean::Adorn::SetAdornLevel(int level) {
    AdornLevel.value_ = level;
    GameEvents::OnDataModify(Bean::Adorn, GroupLevel{AdornGroup, level}.Text());
}

HairBean::HairBean(int group, int level) {
    HairEntity.HairGroup = group;
    HairEntity.SetHairLevel(level);
}

void HairBean::Hair::SetHairLevel(int level) {
    HairLevel.value_ = level;
    GameEvents::OnDataModify(Bean::Hair, GroupLevel{HairGroup, level}.Text());
}

EmployeeBean::EmployeeBean(int group, int level, bool showLock) {
    EmployeeEntity.EmployeeGroup = group;
    EmployeeEntity.SetEmployeeLevel(level);
    EmployeeEntity.SetShowADLock(showLock);
}

void EmployeeBean::Employee::SetEmployeeLevel(int level) {
    EmployeeLevel.value_ = level;
    GameEvents::OnDataModify(Bean::Employee, GroupLevel{EmployeeGroup, level}.Text());
}

void EmployeeBean::Employee::SetShowADLock(bool locked) {
    ShowADLock.value_ = locked;
    GameEvents::OnDataModify(Bean::EmployeeADLock, std::to_string(EmployeeGroup) + "," + BoolText(locked));
}

void AdvertiseBean::SetAdvertiseLv(int level) {
    advertiseLv = level;
    GameEvents::OnDataModify(Bean::Advertise, std::to_string(level));
}

}  // namespace Varnik
