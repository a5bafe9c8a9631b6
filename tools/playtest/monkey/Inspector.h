#pragma once

#include <map>
#include <set>

#include "engine/scene/Component.h"

class AbstractCharacter;

namespace playtest {

/// Looks the shop over once a second, and logs an error for whatever has been stuck for too long or should never be.
/// Waiting for the player's tap is not being stuck.
class Inspector : public engine::Component {
public:
    /// Puts one in the scene, unless one is there; it stays until the game ends.
    static Inspector& OnDuty();

    /// The special visitors who have come since then, by class, and the thief and the gangster also as "BadGuy".
    const std::map<std::string, int>& Visits() const { return visits_; }

private:
    void Start() override { InvokeRepeating("Inspect", 1, 1, {this, &Inspector::Inspect}); }
    void Inspect();
    void InspectPeople();
    void InspectPerson(const AbstractCharacter& person, bool hasMoved);
    void InspectStations();
    void InspectScreen();
    /// Notes a state that is fine for a while, and complains once it has been seen for `seconds` on end.
    void Tolerate(const engine::Component& subject, std::string_view state, int seconds);

    static inline engine::Ref<Inspector> instance;

    /// For how many seconds each component, by serial, has been in a state: as of this look and of the last.
    std::map<std::pair<uint64_t, std::string_view>, int> durations_, lastDurations_;
    std::map<uint64_t, engine::Vec2> places_;
    std::map<std::string, int> visits_;
    /// The first visitor of a kind stays for as long as the player leaves him alone.
    std::set<uint64_t> firstMeetings_;
    int looks_ = 0;
    bool isScreenSuspect_ = false;
};

}  // namespace playtest
