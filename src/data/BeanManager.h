#pragma once

#include <optional>
#include <string>

#include "data/BeanBaseManager.h"
#include "data/state/ParyContext.h"

struct Letter;

namespace Varnik {

/// All that the game remembers between launches: the shop of the base class, and the back yard with its postman.
class BeanManager final : public BeanBaseManager {
public:
    /// The decoration that is the wishing well.
    static constexpr int PARYGROUP = 2500;
    /// The postman's pocket text while no parcel is due.
    static constexpr std::string_view kEmptyPocket = "empty";

    static inline engine::Ref<BeanManager> Instance;

    /// Loads the state, completes it from the tables and saves it. Needs the `DataManager`.
    BeanManager();

    void LoadBean() override;
    void SaveBean() override;

    // The wishing well.
    /// Nothing until the well is bought. Free prayers come first.
    std::optional<ParyContext> GetPrayContext() const;
    void SetParyContext(const ParyContext& context);
    /// Whether a free prayer was used today, so that the countdown runs.
    bool GetFreeTime() const { return GetAdornBean(PARYGROUP).ParyFreeCd; }
    void SetFreeTime();
    /// When the prayers come back; setting makes that the coming midnight.
    DateTime GetParyTime() const { return GetAdornBean(PARYGROUP).ParyTime; }
    void SetParyTime();
    void ResetParyBean();

    // The back yard's lock.
    bool GetUnlockTherapeuticCentre() const { return UnlockTherapeuticCentre; }
    void SetUnlockTherapeuticCentre(bool unlocked);

    // Letters.
    std::vector<int> GetHadLetterID() const { return LetterIds(true); }
    std::vector<int> GetNotHadLetterID() const { return LetterIds(false); }
    bool GetHadLetter(int id) const;
    void SetHadLetter(int id);
    /// What the postman brings back for the pocket text `takeItem`; null for nothing.
    const Letter* RandomLetter(std::string_view takeItem) const;

    // The postman.
    DateTime GetPostManWorkTime() const { return postManWork; }
    void SetPostManWorkTime(DateTime time);
    /// The text that letters are matched to: the products' groups as the postman's bag writes them.
    const std::string& GetPostManPocket() const { return postManPocket; }
    /// The products themselves, in slot order.
    const std::vector<PocketBean>& GetPostManLoad() const { return postManLoad; }
    void SetPostManPocket(std::string pocket, std::vector<PocketBean> load);
    void ClearPostManPocket();
    /// Puts what the postman carries back into the bag and empties his pocket. False when he carried nothing.
    bool ReturnPostManPocket();

    // The hint on the first piece of garbage.
    bool GetFinishJunkGuide() const { return finishCreateJunk; }
    void SetFinishJunkGuide();

    // Perfumes and spices. Taking more than there are is refused with false.
    bool AddPerfumeNum(int id, int num);
    bool AddOnePerfume(int id) { return AddPerfumeNum(id, 1); }
    bool SubOnePerfume(int id) { return AddPerfumeNum(id, -1); }
    bool AddSpicesNum(int id, int num);
    bool AddOneSpices(int id) { return AddSpicesNum(id, 1); }
    bool SubOneSpices(int id) { return AddSpicesNum(id, -1); }

private:
    /// Also those that the postman carries.
    int UnitsAway(int group, int lv) const override;

    void LoadUnlockTherapeuticCentre();
    void SaveUnlockTherapeuticCentre();
    void LoadLetterBean();
    void SaveLetterBean();
    void LoadPostManBean();
    void SavePostManBean();
    void LoadJunkGuide();
    void SaveJunkGuide();
    void LoadPerfumeBean();
    void SavePerfumeBean();
    void LoadSpicesBean();
    void SaveSpicesBean();

    const Adorn& WellRow() const;
    std::vector<int> LetterIds(bool received) const;

    bool UnlockTherapeuticCentre = false;
    OrderedMap<LetterBean> letterBeans;
    DateTime postManWork;
    std::string postManPocket;
    std::vector<PocketBean> postManLoad;
    bool finishCreateJunk = false;
    OrderedMap<PerfumeBean> perfumeBean;
    OrderedMap<SpicesBean> spicesBean;
};

}  // namespace Varnik
