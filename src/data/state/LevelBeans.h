#pragma once

#include "data/json/Json.h"
#include "data/json/JsonMembers.h"
#include "engine/time/Clock.h"

// The saved records that hold a level. Each setter raises the data-changed event, even for the same value.
namespace Varnik {

/// A member that anyone reads as `member()` and only `Owner` sets, so that the owner's setter can announce each
/// change. It is saved as its value.
template <class T, class Owner>
class Announced {
public:
    const T& operator()() const { return value_; }

private:
    friend Owner;
    friend void Read(const json::Value& stored, Announced& member) { json::Read(stored, member.value_); }
    friend void Write(json::Value& stored, const Announced& member) { json::Write(stored, member.value_); }

    T value_{};
};

/// Builds the record that a new save starts with.
struct AdornBean {
    /// The state of one decoration. Level 0 is not bought.
    struct Adorn {
        void SetAdornLevel(int level);

        int AdornGroup = 0;
        Announced<int, Adorn> AdornLevel;
        int UsedCount = 0;             // The wishing well's free prayers used today.
        engine::DateTime ProductTime;  // When a machine's production ends.
        // The rest of the wishing well's day.
        int ParyAdCount = 0;
        bool ParyFreeCd = false;
        engine::DateTime ParyTime;

        JSON_MEMBERS(AdornGroup, AdornLevel, UsedCount, ProductTime, ParyAdCount, ParyFreeCd, ParyTime)
    };

    AdornBean(int group, int level);

    Adorn AdornEntity;
};

/// Builds the record that a new save starts with.
struct HairBean {
    /// The state of one hair style. Level 0 is not researched.
    struct Hair {
        void SetHairLevel(int level);

        int HairGroup = 0;
        Announced<int, Hair> HairLevel;

        JSON_MEMBERS(HairGroup, HairLevel)
    };

    HairBean(int group, int level);

    Hair HairEntity;
};

/// Builds the record that a new save starts with.
struct EmployeeBean {
    /// The state of one member of staff. Level 0 is not hired.
    struct Employee {
        void SetEmployeeLevel(int level);
        void SetShowADLock(bool locked);

        int EmployeeGroup = 0;
        Announced<bool, Employee> ShowADLock;  // A reward video must be watched before hiring.
        Announced<int, Employee> EmployeeLevel;
        engine::DateTime CDTime;   // When the next upgrade can be bought.
        int workState = 0;         // 1 working, 0 resting.
        engine::DateTime dueTime;  // When that ends.

        JSON_MEMBERS(EmployeeGroup, ShowADLock, EmployeeLevel, CDTime, workState, dueTime)
    };

    EmployeeBean(int group, int level, bool showLock);

    Employee EmployeeEntity;
};

/// The state of the street promotion.
class AdvertiseBean {
public:
    int AdvertiseLv() const { return advertiseLv; }
    void SetAdvertiseLv(int level);

    engine::DateTime CDTime;

private:
    int advertiseLv = 0;
};

}  // namespace Varnik
