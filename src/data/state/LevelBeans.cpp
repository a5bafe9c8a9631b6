#include "data/state/LevelBeans.h"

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
    Announce();
}

void AdornBean::Adorn::Announce() const {
    GameEvents::OnDataModify(Bean::Adorn, GroupLevel{AdornGroup, adornLeve}.Text());
}

HairBean::HairBean(int group, int level) {
    HairEntity.HairGroup = group;
    HairEntity.SetHairLevel(level);
}

void HairBean::Hair::SetHairLevel(int level) {
    hairLevel = level;
    Announce();
}

void HairBean::Hair::Announce() const { GameEvents::OnDataModify(Bean::Hair, GroupLevel{HairGroup, hairLevel}.Text()); }

EmployeeBean::EmployeeBean(int group, int level, bool showLock) {
    EmployeeEntity.EmployeeGroup = group;
    EmployeeEntity.SetEmployeeLevel(level);
    EmployeeEntity.SetShowADLock(showLock);
}

void EmployeeBean::Employee::SetEmployeeLevel(int level) {
    employeeLevel = level;
    AnnounceLevel();
}

void EmployeeBean::Employee::SetShowADLock(bool locked) {
    showADLock = locked;
    AnnounceLock();
}

void EmployeeBean::Employee::Announce() const {
    AnnounceLock();
    AnnounceLevel();
}

void EmployeeBean::Employee::AnnounceLock() const {
    GameEvents::OnDataModify(Bean::EmployeeADLock, std::to_string(EmployeeGroup) + "," + saved::FlagText(showADLock));
}

void EmployeeBean::Employee::AnnounceLevel() const {
    GameEvents::OnDataModify(Bean::Employee, GroupLevel{EmployeeGroup, employeeLevel}.Text());
}

void AdvertiseBean::SetAdvertiseLv(int level) {
    advertiseLv = level;
    GameEvents::OnDataModify(Bean::Advertise, std::to_string(level));
}

}  // namespace Varnik
