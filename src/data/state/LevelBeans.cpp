#include "data/state/LevelBeans.h"

#include "data/BoolText.h"
#include "data/GameEvents.h"
#include "data/GroupLevel.h"
#include "data/state/Saved.h"

namespace Varnik {

AdornBean::AdornBean(int group, int level) {
    AdornEntity.AdornGroup = group;
    AdornEntity.SetAdornLevel(level);
}

void AdornBean::Adorn::SetAdornLevel(int level) {
    adornLeve = level;
    GameEvents::OnDataModify(Bean::Adorn, GroupLevel{AdornGroup, adornLeve}.Text());
}

HairBean::HairBean(int group, int level) {
    HairEntity.HairGroup = group;
    HairEntity.SetHairLevel(level);
}

void HairBean::Hair::SetHairLevel(int level) {
    hairLevel = level;
    GameEvents::OnDataModify(Bean::Hair, GroupLevel{HairGroup, hairLevel}.Text());
}

EmployeeBean::EmployeeBean(int group, int level, bool showLock) {
    EmployeeEntity.EmployeeGroup = group;
    EmployeeEntity.SetEmployeeLevel(level);
    EmployeeEntity.SetShowADLock(showLock);
}

void EmployeeBean::Employee::SetEmployeeLevel(int level) {
    employeeLevel = level;
    GameEvents::OnDataModify(Bean::Employee, GroupLevel{EmployeeGroup, employeeLevel}.Text());
}

void EmployeeBean::Employee::SetShowADLock(bool locked) {
    showADLock = locked;
    GameEvents::OnDataModify(Bean::EmployeeADLock, std::to_string(EmployeeGroup) + "," + BoolText(showADLock));
}

void AdvertiseBean::SetAdvertiseLv(int level) {
    advertiseLv = level;
    GameEvents::OnDataModify(Bean::Advertise, std::to_string(level));
}

}  // namespace Varnik
