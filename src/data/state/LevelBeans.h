#pragma once

#include "engine/time/Clock.h"

// The saved records that hold a level. Each setter raises the data-changed event, even for the same value.
namespace Varnik {

/// Builds the record that a new save starts with.
struct AdornBean {
    /// The state of one decoration. Level 0 is not bought.
    class Adorn {
    public:
        int AdornLevel() const { return adornLeve; }
        void SetAdornLevel(int level);

        int AdornGroup = 0;
        engine::DateTime ProductTime;  // When a machine's production ends.
        // The wishing well's day.
        int UsedCount = 0;
        int ParyAdCount = 0;
        bool ParyFreeCd = false;
        engine::DateTime ParyTime;

        template <class Visitor>
        void VisitMembers(Visitor&& visit) {
            visit("AdornGroup", AdornGroup);
            visit("AdornLevel", adornLeve);
            visit("UsedCount", UsedCount);
            visit("ProductTime", ProductTime);
            visit("ParyAdCount", ParyAdCount);
            visit("ParyFreeCd", ParyFreeCd);
            visit("ParyTime", ParyTime);
        }

    private:
        int adornLeve = 0;
    };

    AdornBean(int group, int level);

    Adorn AdornEntity;
};

/// Builds the record that a new save starts with.
struct HairBean {
    /// The state of one hair style. Level 0 is not researched.
    class Hair {
    public:
        int HairLevel() const { return hairLevel; }
        void SetHairLevel(int level);

        int HairGroup = 0;

        template <class Visitor>
        void VisitMembers(Visitor&& visit) {
            visit("HairGroup", HairGroup);
            visit("HairLevel", hairLevel);
        }

    private:
        int hairLevel = 0;
    };

    HairBean(int group, int level);

    Hair HairEntity;
};

/// Builds the record that a new save starts with.
struct EmployeeBean {
    /// The state of one member of staff. Level 0 is not hired.
    class Employee {
    public:
        int EmployeeLevel() const { return employeeLevel; }
        void SetEmployeeLevel(int level);
        /// Whether a reward video must be watched before hiring.
        bool ShowADLock() const { return showADLock; }
        void SetShowADLock(bool locked);

        int EmployeeGroup = 0;
        engine::DateTime CDTime;   // When the next upgrade can be bought.
        int workState = 0;         // 1 working, 0 resting.
        engine::DateTime dueTime;  // When that ends.

        template <class Visitor>
        void VisitMembers(Visitor&& visit) {
            visit("EmployeeGroup", EmployeeGroup);
            visit("ShowADLock", showADLock);
            visit("EmployeeLevel", employeeLevel);
            visit("CDTime", CDTime);
            visit("workState", workState);
            visit("dueTime", dueTime);
        }

    private:
        bool showADLock = false;
        int employeeLevel = 0;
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
