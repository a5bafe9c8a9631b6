#pragma once

#include <string>
#include <string_view>

#include "data/SystemLanguage.h"
#include "data/json/JsonMembers.h"

// The rows of the tables of texts, sounds and pictures.

/// A text in all nine languages.
struct Language {
    int ID = 0;
    std::string Key;
    std::string ChineseSimplified;
    std::string English;
    std::string ChineseTraditional;
    std::string French;
    std::string German;
    std::string Spanish;
    std::string Turkish;
    std::string Portuguese;
    std::string Russian;

    std::string_view In(SystemLanguage language) const;

    JSON_MEMBERS(ID, Key, ChineseSimplified, English, ChineseTraditional, French, German, Spanish, Turkish, Portuguese,
                 Russian)
};

/// A sound by the name that the game plays it under.
struct Sound {
    int ID = 0;  // Its position in `Res::AudioClips`.
    std::string Key;
    std::string Path;
    std::string Info;

    JSON_MEMBERS(ID, Key, Path, Info)
};

/// A picture by a short name.
struct Resource {
    int ID = 0;
    std::string Key;
    std::string Path;

    JSON_MEMBERS(ID, Key, Path)
};

/// Three scrolling comments on one subject.
struct BulletBubble {
    int ID = 0;
    int Odds = 0;  // The id of the comment group.
    int TargetGroup = 0;
    std::string Description;
    std::string Dailog1;
    std::string Dailog2;
    std::string Dailog3;

    JSON_MEMBERS(ID, Odds, TargetGroup, Description, Dailog1, Dailog2, Dailog3)
};

/// A line that a customer may say.
struct NPCBubble {
    int ID = 0;
    int Group = 0;
    std::string Dialog;
    int Odds = 0;  // The situation.
    int Probability = 0;

    JSON_MEMBERS(ID, Group, Dialog, Odds, Probability)
};

/// A line that a member of staff may say.
struct EmployeeBubble {
    int ID = 0;
    int Group = 0;
    std::string Dialog;
    int Odds = 0;  // The situation.
    int Probability = 0;
    int CDTime = 0;

    JSON_MEMBERS(ID, Group, Dialog, Odds, Probability, CDTime)
};
