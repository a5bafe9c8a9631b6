/*
 * Joins the sides of an ordinary customer: a member of a queue, a walking figure that the stations
 * pose, and the bearer of its group's skill. The skill calls look up the group's row in the
 * customer table and hand it to CustomerSkills, so no rule is kept here. FinishSPA and
 * FinishMeiRong belong after the Play call of the same name, since they undo what it has set up.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/floor/SortingGroup.h"
#include "engine/floor/Sprite.h"
#include "shop/guests/AbstractGuest.h"
#include "shop/guests/CustomerSkills.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/IQueueUp.h"
#include "shop/stations/ServiceType.h"

/// An ordinary customer. The stations walk and pose it; its group gives it a look and one skill.
class Tourist : public AbstractGuest, public IQueueUp {
public:
    enum class State { ENTER, LEAVE, VISIT, None };

    /// The values of `GetSkillType`.
    static constexpr int kMultiplePay = 0, kSpeedUp = 1, kExtraPrestige = 2, kExtraGold = 3;

    // To be called once after the template is instantiated: it moves the state from ENTER to None
    // and empties the list of services.
    void Init();

    // Remembers the queue, so that a customer who is driven off can be taken out of it; OnDequeue
    // forgets it again.
    void OnEnqueue(GuestQueue& queue) override;
    void SetQueuePosition(engine::Vec2 pos) override { character->SetDestination(pos); }
    // True when closer to pos than 0.2 floor units, so a customer need not stop exactly on the
    // spot.
    bool IsInPosition(engine::Vec2 pos) const override;
    void OnDequeue() override { currentQueue = nullptr; }

    // At the haircut chair.
    void PlaySitDown();
    void PlayCutHair();
    void SetHair(const engine::Picture* sp);

    // At the treatment stations.
    void PlayNailArt();
    // The seated pose of PlayNailArt, with the figure tilted by 30 degrees until AutoIdlWalk sets
    // it upright.
    void PlayZuliao();
    // The customer does not walk to InPos but fades out, is moved and fades in there.
    void PlaySPA(engine::Vec2 InPos);
    void FinishSPA(engine::Vec2 OutPos);
    void PlayMeiRong(engine::Vec2 InPos);
    void FinishMeiRong(engine::Vec2 OutPos);

    /// Gets up from a seat.
    void AutoIdlWalk();
    /// Of the figure and its hair together.
    float Alpha() const { return Avatar().skAnim->Alpha(); }
    void SetAlpha(float alpha);
    void FadeOut(engine::Action OnOut, float duration) { FadeTo(0, std::move(OnOut), duration); }
    void FadeIn(engine::Action OnIn, float duration) { FadeTo(1, std::move(OnIn), duration); }

    // Tells which of the four skills the group has. The Skill calls below do not check it, so the
    // caller has to choose the matching one.
    int GetSkillType() const;
    int64_t Skill0_Multiple(int64_t baseReward) const { return CustomerSkills::Multiple(Type(), baseReward); }
    std::pair<int, float> Skill1_RepeatAndSpeedUp(float baseDuration) const {
        return CustomerSkills::RepeatAndSpeedUp(Type(), baseDuration);
    }
    int Skill2_ExtraPrestige() const { return CustomerSkills::ExtraPrestige(Type()); }
    int Skill3_ExtraRareCurrency() const { return CustomerSkills::ExtraRareCurrency(Type()); }
    int ChooseHairstyle() const { return CustomerSkills::ChooseHairstyle(Type()); }

    engine::Ref<AbstractCharacter> character;
    bool IsHairChanged = false;
    State CurrentState = State::ENTER;
    /// The kinds of station that have served the customer or been turned down.
    std::vector<ServiceType> completedServices;
    engine::Ref<GuestQueue> currentQueue;

private:
    static constexpr std::string_view effLifa = "lifa", effZhanshi = "zhanshi";

    void Describe(engine::Fields& fields) override;
    void Start() override { HideEffect(); }

    const Customer& Type() const;
    // Follows both references unchecked, so the figure must exist before any pose or fade is asked
    // for.
    SpineCharacter& Avatar() const { return *character->avatar; }
    void ShowWorkEffect() { ShowEffect(effLifa); }
    void ShowFinishEffect() { ShowEffect(effZhanshi); }
    void ShowEffect(std::string_view clip);
    void HideEffect() { hairEffect->node().SetActive(false); }
    void FadeTo(float alpha, engine::Action then, float duration);
    // Runs settle once the figure is at InPos and still invisible.
    void VanishInto(engine::Vec2 InPos, std::string_view clip, engine::Action settle);
    void ReappearAt(engine::Vec2 OutPos);

    engine::Ref<engine::Sprite> hairRenderer;
    engine::Ref<engine::Rig> hairEffect;
    engine::Ref<engine::SortingGroup> sortingGroup;
};
